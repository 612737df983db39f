// The users multi-select: one load per opening, a name filter, "All" and
// "Complete", which hands back the ticked users in row order.
#include "social/relations/windows/ZRUsersSelect.h"

#include <QVBoxLayout>

#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/OnClick.h"
#include "core/windows/logic/DialogProvider.h"
#include "social/relations/windows/RelationMessages.h"
#include "ui_ZRUsersSelect.h"
#include "ui_ZRUsersSelectRow.h"

namespace zr::social::relations {
namespace {

void ShowAlert(const QString& text) {
  ShowRelationMessage(text, QStringLiteral("Alert"));
}

}  // namespace

TZRUsersSelectRow::TZRUsersSelectRow(TSelectableUser user, QWidget* parent)
    : QFrame(parent), ui_(std::make_unique<Ui::ZRUsersSelectRow>()), user_(std::move(user)) {
  ui_->setupUi(this);
  ui_->TextUserName->setText(user_.HolderName);
  ui_->TextTLocation->setText(user_.Title);
  // The row is the one stop: a click on its picture or name ticks it, and
  // Space or Enter there does what Space on the box would.
  core::windows::OnClick(this, [this] { SetSelected(!Selected()); });
  ui_->CheckBoxSelect->setFocusPolicy(Qt::NoFocus);
}

TZRUsersSelectRow::~TZRUsersSelectRow() = default;

bool TZRUsersSelectRow::Selected() const {
  return ui_->CheckBoxSelect->isChecked();
}

void TZRUsersSelectRow::SetSelected(bool on) {
  ui_->CheckBoxSelect->setChecked(on);
}

// An empty loader falls back to the image service's pictures, so pictures_ can be called for each
// row without a check. Both close buttons only reject, which leaves Validated as Prepare set it.
TZRUsersSelect::TZRUsersSelect(core::home::TPictureLoader pictures, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TZRUsersSelect>()),
      pictures_(pictures ? std::move(pictures) : core::home::ImageServicePictures()) {
  ui_->setupUi(this);
  busy_ = core::windows::TBusyState(ui_->ImageLoading);
  core::windows::PrepareDialogWindow(this);
  setFixedSize(348, 655);
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->BClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->BComplete, &QPushButton::clicked, this, &TZRUsersSelect::BCompleteClick);
  connect(ui_->EditSearch, &QLineEdit::textChanged, this,
          &TZRUsersSelect::EditSearchChangeTracking);
  connect(ui_->CheckBoxAll, &QCheckBox::toggled, this, &TZRUsersSelect::CheckBoxAllChange);
}

TZRUsersSelect::~TZRUsersSelect() = default;

// Prepare only starts the load; the rows arrive while exec runs its event loop. The two early
// returns leave ids as the caller passed it, whereas closing the dialog without completing empties
// it.
bool TZRUsersSelect::SelectZRUsersNonCommon(qint64 UserID1, qint64 UserID2, QStringList& ids,
                                            int RelationType) {
  if (!Prepare(UserID1, UserID2, RelationType)) return false;
  if (isVisible()) return false;
  exec();
  if (Validated) {
    ids = UsersIDs;
    return true;
  }
  ids.clear();
  return false;
}

// A zero id on either side means there is nobody to compare, and is refused before any state
// changes. True means the entry was accepted, not that rows are there yet.
bool TZRUsersSelect::Prepare(qint64 UserID1, qint64 UserID2, int RelationType) {
  if (UserID1 == 0 || UserID2 == 0) {
    ShowAlert(QStringLiteral("No user to Select"));
    return false;
  }
  UserID1_ = UserID1;
  UserID2_ = UserID2;
  RelationType_ = RelationType;
  // The dialog can be opened again, so a flag left from an earlier completed selection would make
  // a cancel return the old ids.
  Validated = false;
  ActionLoadUsersInfosCommon();
  return true;
}

// The rows are deleted later by the event loop, but leave rows_ at once, so the filter, "All" and
// "Complete" no longer reach them. The new generation marks answers to earlier loads as stale.
void TZRUsersSelect::ClearRows() {
  ++generation_;
  for (TZRUsersSelectRow* row : rows_) row->deleteLater();
  rows_.clear();
}

void TZRUsersSelect::ActionLoadUsersInfosCommon() {
  if (!busy_.TryBegin()) return;
  ClearRows();
  const int generation = generation_;
  // Copied to locals because the request runs away from the main thread and must not read the
  // dialog's fields.
  const int type = RelationType_;
  const qint64 user1 = UserID1_;
  const qint64 user2 = UserID2_;
  core::StartRequestTask(
      this,
      [type, user1, user2](core::TServerObject& server) {
        return LoadSelectableUsers(server, type, user1, user2);
      },
      [generation](TZRUsersSelect& w, std::optional<std::vector<TSelectableUser>> users) {
        // Ended before the answer is looked at, so a failed or stale load also frees the dialog
        // for the next one. A failed load leaves the list empty.
        w.busy_.End();
        if (users && generation == w.generation_) w.DisPlayUsers(std::move(*users));
      });
}

void TZRUsersSelect::DisPlayUsers(std::vector<TSelectableUser> users) {
  QWidget* box = ui_->ScrollBoxLayerContents;
  auto* layout = static_cast<QVBoxLayout*>(box->layout());
  rows_.reserve(users.size());
  for (size_t i = 0; i < users.size(); ++i) {
    auto* row = new TZRUsersSelectRow(std::move(users[i]), box);
    row->DisplayIndex = int(i);
    // Inserts before the layout's last item, which stays at the end: with 1 item the first row
    // goes to index 0, and with 2 the next goes to index 1.
    layout->insertWidget(layout->count() - 1, row);
    // A kept filter applies to the new rows too.
    row->setVisible(MatchesFilter(row->User().HolderName, ui_->EditSearch->text()));
    core::home::TPictureAsk ask;
    ask.ItemID = row->User().UserID;
    ask.ItemType = 2;
    ask.ThumbNumber = 1;
    ask.ImageID = row->User().UserProfileImageID;
    ask.Placeholder = row->User().Gender;
    pictures_(row->Form().ImageLeft, ask);
    rows_.push_back(row);
  }
}

// Filtering only hides rows; their ticks stay, so a ticked user who is filtered out is still
// handed back.
void TZRUsersSelect::EditSearchChangeTracking(const QString& text) {
  for (TZRUsersSelectRow* row : rows_) row->setVisible(MatchesFilter(row->User().HolderName, text));
}

void TZRUsersSelect::CheckBoxAllChange(bool on) {
  // Hidden rows too, as "Complete" reads them all.
  for (TZRUsersSelectRow* row : rows_) row->SetSelected(on);
}

// The list is rebuilt on each press. With nothing ticked the dialog stays open and Validated stays
// false.
void TZRUsersSelect::BCompleteClick() {
  UsersIDs.clear();
  for (TZRUsersSelectRow* row : rows_)
    if (row->Selected()) UsersIDs << QString::number(row->User().UserID);
  if (UsersIDs.isEmpty()) {
    ShowAlert(QStringLiteral("No User selected."));
    return;
  }
  Validated = true;
  accept();
}

}  // namespace zr::social::relations
