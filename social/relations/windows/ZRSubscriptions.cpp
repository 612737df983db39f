// The subscriptions list: one page load at a time, rows alternating
// between the two columns, each row's button by the pair of account kinds.
#include "social/relations/windows/ZRSubscriptions.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include "apps/common/windows/PagerBinding.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/neighbours/ISocialWindows.h"
#include "core/neighbours/MessengerWindows.h"
#include "core/neighbours/Neighbours.h"
#include "core/threads/SocialRecordsThread.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/OnClick.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "social/page/neighbours/RelationsServices.h"
#include "social/relations/windows/RelationsChatOpener.h"
#include "social/relations/windows/SearchPager.h"
#include "ui_ZRSubscriptions.h"
#include "ui_ZRSubscriptionsRow.h"

namespace zr::social::relations {
namespace {

// Shows an account's members page by page and lets the user act on each row. Prepare fills ask_
// and starts the pager, whose callback ActionLoadMembers clears the old rows and asks for one
// block; the reply goes to ShowPage, which builds the rows and connects their buttons. The windows
// a row leads to are reached through openers_, so they can be replaced by the caller. The busy
// state lets one load run at a time, and the session's identity is read afresh for each load and
// action.
constexpr int kSubscriptionAlertID = 4;
constexpr int kUserPicture = 2;
constexpr int kRowThumbnail = 1;
constexpr int kListWidth = 606;
constexpr int kListHeight = 725;

// Every mark but Orange gets the second colour, Hidden included, which does not matter as the row
// then hides the shape.
QString MarkStyle(TMemberMark mark) {
  const char* colour = mark == TMemberMark::Orange ? "#f2c828" : "#11e921";
  return QStringLiteral("background: %1; border-radius: 5px;").arg(QLatin1String(colour));
}

// Fills only the openers the caller left empty, so the rows can call them without testing each
// one. The default Invite and SocialPage look up their window at each call, so it need not be
// registered when the list is created.
TSubscriptionsOpeners WithDefaults(TSubscriptionsOpeners o) {
  if (!o.Invite) {
    o.Invite = [](qint64 UserIDRight, qint64 AccountIDRight) {
      const auto& services = page::PageNeighbours().Relations;
      // -1 is also what the request dialog gives when left without an answer; RowAction then keeps
      // the button.
      if (!services) return -1;
      return services->LoadRequest(
          0, core::Login().Identity.Get().UserID, UserIDRight, AccountIDRight,
          QStringLiteral("Please, accept my zandorel friendship request.\nYours Sincerely."),
          false);
    };
  }
  if (!o.Message) o.Message = MessengerChat();
  if (!o.Pictures) o.Pictures = core::home::ImageServicePictures();
  if (!o.SocialPage) {
    o.SocialPage = [](qint64 AccountID) {
      core::neighbours::TSocialPageTarget target;
      target.AccountID = AccountID;
      if (const auto& social = core::neighbours::Neighbours().Social)
        social->LoadSocialPage(target);
    };
  }
  return o;
}

}  // namespace

TZRSubscriptionsRow::TZRSubscriptionsRow(TMemberRecord record, const TMemberLook& look,
                                         QWidget* parent)
    : QFrame(parent), ui_(std::make_unique<Ui::ZRSubscriptionsRow>()), record_(std::move(record)) {
  ui_->setupUi(this);
  // From here on the record is read through the member, as the parameter has been moved from.
  ui_->TextMemberName->setText(record_.HolderName);
  ui_->TextTitle->setText(record_.Title);
  ui_->ShapePending->setStyleSheet(MarkStyle(look.Mark));
  ui_->ShapePending->setVisible(look.Mark != TMemberMark::Hidden);
  ui_->BMessage->setVisible(look.MessageShown);
  ui_->BAction->setText(look.ActionText);
  // An empty action text means there is nothing to do for this member, so the button goes rather
  // than standing blank.
  ui_->BAction->setVisible(!look.ActionText.isEmpty());
  // Each row is built from the same form, so the GUID keeps the pictures' object names distinct.
  ui_->ImageLeft->setObjectName(QStringLiteral("ImageLeft") + core::Login().CreateGuid());
  ui_->ImageLeft->setProperty("tag", record_.AccountID);
  core::windows::OnClick(ui_->ImageLeft, [this] { emit ImageClicked(); });
}

TZRSubscriptionsRow::~TZRSubscriptionsRow() = default;

TZRSubscriptions::TZRSubscriptions(TSubscriptionsOpeners openers, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TZRSubscriptions>()),
      openers_(WithDefaults(std::move(openers))) {
  ui_->setupUi(this);
  setFixedSize(kListWidth, kListHeight);
  busy_ = core::windows::TBusyState(ui_->ImageLoading);
  core::windows::PrepareDialogWindow(this);
  // Both paging and searching come back through this callback with the block to load.
  pager_ = BindSearchPager(
      ui_->ListBoxBlocks, ui_->BSearch, ui_->EditSearch,
      [this](int block) { ActionLoadMembers(block); }, this);
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
  // Switched off, it closes the window and stays off.
  connect(ui_->SwitchClose, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) reject();
  });
}

TZRSubscriptions::~TZRSubscriptions() = default;

bool TZRSubscriptions::LoadMembers(qint64 AccountID, qint64 UserID, int OpenType,
                                   const QString& UsersListDirect) {
  // Read before Prepare and used after it: a dialog already on screen is in its modal loop and
  // must not enter a second one.
  const bool shown = isVisible();
  Prepare(AccountID, UserID, OpenType, UsersListDirect);
  if (!shown) exec();
  return false;
}

void TZRSubscriptions::Prepare(qint64 AccountID, qint64 UserID, int OpenType,
                               const QString& UsersListDirect) {
  // An open type without a header keeps the title that is already there.
  if (const auto header = MembersHeader(OpenType, UsersListDirect))
    ui_->TextZrText->setText(*header);
  ask_.AccountID = AccountID;
  ask_.UserID = UserID;
  ask_.OpenType = OpenType;
  ask_.UsersListDirect = UsersListDirect;
  // Last, because ActionLoadMembers copies ask_ and would otherwise load the previous account's
  // list.
  pager_->FirstLoad();
}

void TZRSubscriptions::ClearRows() {
  // Deleted later rather than at once, since a row may still be handling an event of its own;
  // rows_ is emptied now, so nobody reaches a row on its way out.
  for (TZRSubscriptionsRow* row : rows_) row->deleteLater();
  rows_.clear();
}

void TZRSubscriptions::ActionLoadMembers(int block) {
  // Tested before the rows are cleared, so a load that is turned away leaves the list as it was.
  if (!busy_.TryBegin()) return;
  ClearRows();
  const core::TSessionIdentity id = core::Login().Identity.Get();
  TMembersAsk ask = ask_;
  ask.UserIDRoot = id.UserIDRoot;
  ask.SessionAccountID = id.AccountID;
  ask.SessionAccountType = id.AccountType;
  // The search text is taken at each load, so it goes with every block asked for and not just the
  // first.
  ask.Search = ui_->EditSearch->text();
  ask.Block = block;
  core::StartRequestTask(
      this, [ask](core::TServerObject& server) { return LoadMembersPage(server, ask); },
      [](TZRSubscriptions& w, std::optional<TMembersPage> page) {
        w.busy_.End();
        // Without a page the list stays empty, as the old rows went when the load began.
        if (page) w.ShowPage(std::move(*page));
      });
}

void TZRSubscriptions::ShowPage(TMembersPage page) {
  pager_->ApplyReply(page.Pages);
  const core::TSessionIdentity id = core::Login().Identity.Get();
  for (size_t i = 0; i < page.Rows.size(); ++i) {
    // Even indexes go left and odd ones right: of five rows, 0, 2 and 4 stand left, 1 and 3 right,
    // so the list reads across and then down.
    QWidget* column = i % 2 == 0 ? ui_->PanellayerLeft : ui_->PanellayerRight;
    auto* layout = static_cast<QVBoxLayout*>(column->layout());
    // Worked out before the next line moves the record away.
    const TMemberLook look = MemberLook(id.AccountType, id.AccountID, page.Rows[i]);
    auto* row = new TZRSubscriptionsRow(std::move(page.Rows[i]), look, column);
    row->DisplayIndex = int(i);
    // Inserted before the column's last item, which so stays at the bottom: with one item there,
    // the first row goes in at 0 and the next at 1.
    layout->insertWidget(layout->count() - 1, row);
    row->show();
    connect(row->Form().BAction, &QPushButton::clicked, this, [this, row] { RowAction(*row); });
    connect(row->Form().BMessage, &QPushButton::clicked, this,
            [this, row] { openers_.Message(row->Record().UserID, row->Record().HolderName); });
    connect(row, &TZRSubscriptionsRow::ImageClicked, this, [this, row] {
      const qint64 account = row->Record().AccountID;
      // The list is modal and would block the page, so it closes first.
      reject();
      openers_.SocialPage(account);
    });
    AskPicture(*row);
    rows_.push_back(row);
  }
}

// The user's profile picture, its gender's placeholder until it comes.
void TZRSubscriptions::AskPicture(TZRSubscriptionsRow& row) {
  core::home::TPictureAsk ask;
  ask.ItemID = row.Record().UserID;
  ask.ItemType = kUserPicture;
  ask.ThumbNumber = kRowThumbnail;
  ask.ImageID = row.Record().UserProfileImageID;
  ask.Placeholder = row.Record().Gender;
  openers_.Pictures(row.Form().ImageLeft, ask);
}

void TZRSubscriptions::RowAction(TZRSubscriptionsRow& row) {
  if (row.Record().AccountType != 0) return ToggleSubscription(row);
  const bool personSession = core::Login().Identity.Get().AccountType == 0;
  if (!personSession) return;
  // Only 1, a submitted request, removes the button; after 0 or -1 the user can try again.
  if (openers_.Invite(row.Record().UserID, row.Record().AccountID) == 1) row.Form().BAction->hide();
}

// A page row: its indicator runs while the toggle is on its way and stops
// when the reply comes, whatever it says.
void TZRSubscriptions::ToggleSubscription(TZRSubscriptionsRow& row) {
  const core::TSessionIdentity id = core::Login().Identity.Get();
  QWidget* indicator = row.Form().SavingImage;
  indicator->show();
  // DisplayIndex goes along with the record, and the account is the row's while the user is the
  // session's.
  core::TSocialRecords record = SubscriptionToggle(
      row.DisplayIndex, row.Record().AccountID, id.UserIDRoot, id.UserLogin, kSubscriptionAlertID);
  core::LoadSocialRecordsThreaded(
      core::Login(), std::move(record), &row,
      [indicator](const core::TSocialRecords&, bool) { indicator->hide(); });
}

}  // namespace zr::social::relations
