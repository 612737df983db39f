// A graphic screen on the Graphic tab: the previous rows released, one row
// per item, the breadcrumbs, the session parameters and the input panel.
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

#include "apps/terminal/windows/PhoneUSSD.h"
#include "apps/terminal/windows/UssdRows.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/logic/DialogProvider.h"
#include "ui_PhoneUSSD.h"

namespace zr::apps::terminal {
namespace {

// Turns the text of a graphic reply into widgets. RenderGraphic parses it, drops what the previous
// screen left, then hands each built row to AddRow, which places it on the screen or in the input
// panel, or applies it to the breadcrumbs or the session. DataRepeaterUssdList_ is the shared
// state: its slots follow the row index, and a row without a widget leaves its slot null.
// SubmitInputs later walks the same list to gather the typed values into one reply, while activity
// rows get their content from a background task.
constexpr int kGraphicTab = 1;
// The panel height without input rows. AddRow adds the size hint of each input row, so two rows of
// 40 give 75 + 40 + 40 = 155, and ActionRelease sets it back.
constexpr int kInputsHeight = 75;
constexpr int kUserPicture = 2;

// Rows go after the existing rows, before the input panel and the stretch.
void InsertBefore(QWidget* anchor, QWidget* row) {
  auto* layout = static_cast<QVBoxLayout*>(anchor->parentWidget()->layout());
  // Inserting at the anchor's own index pushes the anchor down, so successive rows keep their
  // order above it. The anchor must sit directly in its parent's vertical box layout.
  layout->insertWidget(layout->indexOf(anchor), row);
}

}  // namespace

void TPhoneUSSD::RenderGraphic(const QString& text, int opType) {
  const TGraphicScreen screen = ReadGraphicScreen(text);
  // An incomplete screen is reported but still drawn, with whatever was read.
  if (!screen.Complete)
    core::windows::DialogProvider()->ShowPlainMessage(
        QStringLiteral("error data received structure"));
  ui_->TabControlUssd->setCurrentIndex(kGraphicTab);
  ActionRelease();
  ActionReleaseNavigate();
  // One slot more than Count, so that index Count itself is valid: a Count of 3 gives slots 0 to
  // 3. The release above has emptied the list, so the slots all start null.
  DataRepeaterUssdList_.resize(size_t(screen.Count) + 1);
  const TScreenRows built = BuildScreenRows(screen, ActiveSessionParameters);
  ui_->VertScrollBoxGUI->setUpdatesEnabled(false);
  // Only the row at which building stopped gets false here; for a session row this means that the
  // profile picture is not loaded.
  for (const TScreenRow& row : built.Rows) AddRow(row, built.StoppedAt != row.Index);
  ui_->VertScrollBoxGUI->setUpdatesEnabled(true);
  NBCount_ = screen.Count;
  if (opType == kOpStart) ui_->LayoutStart->hide();
}

void TPhoneUSSD::AddRow(const TScreenRow& row, bool sessionComplete) {
  std::unique_ptr<TDataRepeaterUssd> made;
  QWidget* screenList = ui_->ScreenContent;
  switch (row.Kind) {
    case TRowKind::Display:
      made = std::make_unique<TDataRepeaterUssd>(*this, screenList, row.Display, options_.BlinkMs);
      InsertBefore(ui_->RectangleInputs, made->Layer());
      break;
    case TRowKind::Input:
      made = std::make_unique<TDataRepeaterUssd>(*this, ui_->RectangleInputs, row.Input);
      InsertBefore(ui_->BInputSend, made->Layer());
      ui_->RectangleInputs->setFixedHeight(ui_->RectangleInputs->height() +
                                           made->Layer()->sizeHint().height());
      ui_->RectangleInputs->show();
      if (!row.Input.ButtonCaption.isEmpty()) ui_->BInputSend->setText(row.Input.ButtonCaption);
      break;
    case TRowKind::Social:
      made = std::make_unique<TDataRepeaterUssd>(*this, screenList, row.Social);
      InsertBefore(ui_->RectangleInputs, made->Layer());
      ShowRating(row.Social);
      break;
    case TRowKind::Activity:
      made = std::make_unique<TDataRepeaterUssd>(*this, screenList, row.ActivityID,
                                                 row.CommentsOnly, row.Index);
      InsertBefore(ui_->RectangleInputs, made->Layer());
      // The task is given the raw row before the list owns it. Moving the unique_ptr below does
      // not move the object, so the pointer stays good.
      GetActivitiesList(made.get());
      break;
    case TRowKind::Breadcrumbs:
      ShowBreadcrumbs(row.Crumbs);
      return;
    case TRowKind::Session:
      ApplySession(row.Session, sessionComplete);
      return;
    case TRowKind::None:
      return;
  }
  DataRepeaterUssdList_[size_t(row.Index)] = std::move(made);
}

void TPhoneUSSD::ShowRating(const TSocialRow& social) {
  ui_->MemoRateText->setPlainText(social.RateText);
  const std::array<QRadioButton*, 5> stars{ui_->RadioRate1, ui_->RadioRate2, ui_->RadioRate3,
                                           ui_->RadioRate4, ui_->RadioRate5};
  for (size_t i = 0; i < stars.size(); ++i) {
    // Unchecking one of an exclusive group needs the group's rule off for a moment.
    stars[i]->setAutoExclusive(false);
    // Stars counts from 1 and i from 0: a value of 3 checks RadioRate3, and 0 leaves all five
    // unchecked.
    stars[i]->setChecked(int(i) + 1 == social.Stars);
    stars[i]->setAutoExclusive(true);
  }
}

void TPhoneUSSD::ShowBreadcrumbs(const std::vector<TBreadcrumb>& crumbs) {
  ActionReleaseNavigate();
  // A single crumb leads nowhere else, so the strip stays hidden.
  if (crumbs.size() < 2) return;
  ui_->LayoutNavigate->show();
  auto* layout = static_cast<QHBoxLayout*>(ui_->HorzScrollBoxNavigate->layout());
  for (const TBreadcrumb& crumb : crumbs) {
    auto item =
        std::make_unique<TDataRepeaterNavigateItem>(*this, ui_->HorzScrollBoxNavigate, crumb);
    // Keeps the layout's last item behind the crumbs.
    layout->insertWidget(layout->count() - 1, item->Layer());
    DataRepeaterNavigateItemList_.push_back(std::move(item));
  }
}

void TPhoneUSSD::ApplySession(const TSessionParameters& session, bool complete) {
  ActiveSessionParameters = session;
  if (!complete) return;
  LoadPicture(ui_->RectangleImageProfile, {session.UserID, kUserPicture, 1, session.ProfileImageID,
                                           false, false, session.UserGender});
}

void TPhoneUSSD::LoadPicture(QLabel* image, const core::home::TPictureAsk& ask) {
  if (options_.Pictures) options_.Pictures(image, ask);
}

void TPhoneUSSD::ActionRelease() {
  while (!DataRepeaterUssdList_.empty()) {
    DataRepeaterUssdList_.back().reset();
    DataRepeaterUssdList_.pop_back();
  }
  NBCount_ = 0;
  ui_->RectangleInputs->setFixedHeight(kInputsHeight);
  ui_->RectangleInputs->hide();
  ui_->BInputSend->setText(QStringLiteral("Send"));
  ui_->LayoutLoading->hide();
}

void TPhoneUSSD::ActionReleaseNavigate() {
  while (!DataRepeaterNavigateItemList_.empty()) DataRepeaterNavigateItemList_.pop_back();
  ui_->LayoutNavigate->hide();
}

void TPhoneUSSD::SubmitInputs() {
  QStringList values;
  for (const auto& row : DataRepeaterUssdList_) {
    // Skips the null slots and the rows that take no input.
    if (!row || !row->InputType) continue;
    // One row that returns false stops the whole reply, and nothing is sent.
    if (!row->InputValues(values)) return;
  }
  // Values follow the row order: "12" and "5" become "12*5".
  const QString joined = values.join(u'*');
  if (joined.isEmpty()) return;
  ui_->EditUssdString->setText(joined);
  Send(QStringLiteral("Sending..."), kOpReply, 0);
}

void TPhoneUSSD::GetActivitiesList(TDataRepeaterUssd* row) {
  // The identity and session values are copied here, before the task starts. A session row earlier
  // on the same screen has already been applied by then; a later one has no effect on this
  // request.
  const core::TSessionIdentity id = core::Login().Identity.Get();
  std::shared_ptr<neighbours::IActivityFeed> feed = options_.Feed;
  core::StartRequestTask(
      row,
      [account = ActiveSessionParameters.AccountID, user = ActiveSessionParameters.UserID, id,
       activity = row->ActivityID](core::TServerObject& server) {
        return LoadActivityColumns(server, account, user, id.UserIDRoot, activity, id.AccountID);
      },
      [feed](TDataRepeaterUssd& target, std::optional<neighbours::TActivityColumns> columns) {
        if (columns) target.ShowActivity(*columns, *feed);
      },
      [](TDataRepeaterUssd&) {});
}

}  // namespace zr::apps::terminal
