// The group editor: the load fills the fields of an existing group; the
// save sends them with the first members of a new group, relations before
// contacts.
#include "social/relations/windows/NewSocialGroup.h"

#include <QAction>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/logic/DialogProvider.h"
#include "core/windows/pickers/AccountItemImageSelect.h"
#include "core/windows/pickers/PickerWindows.h"
#include "ui_GroupMemberField.h"
#include "ui_NewSocialGroup.h"

namespace zr::social::relations {
namespace {

// Edits a group in a dialog that is reused between openings. Prepare clears the form and, for a
// group ID other than 0, starts a load that ends in ShowGroup; ActionSaveGroup checks the fields,
// gathers them into one TGroupSave and sends it. Load and save share busy_, so a save cannot start
// while the load still runs. The member fields live in fields_, where a hidden field counts as
// removed and a Selection of -1 means nothing is picked yet.
constexpr int kRelationsItem = 0;
constexpr int kAlertFontSize = 24;
constexpr int kNoBeep = -1;

// Without a dialog provider the message is dropped.
void Alert(const QString& text, const QString& header) {
  if (const auto dialogs = core::windows::DialogProvider())
    dialogs->ShowMessage(text, header, kAlertFontSize, 0, kNoBeep);
}

// Keeps the order of the session's list, because a relation field's Selection is an index into it.
std::vector<TRelationIds> SessionRelations() {
  std::vector<TRelationIds> ids;
  for (const core::TZRUserHeader& r : core::Login().ReferenceLists.Relations().ZRRelations)
    ids.push_back({r.AccountID, r.UserID});
  return ids;
}

}  // namespace

TGroupMemberField::TGroupMemberField(QWidget* parent)
    : QFrame(parent), ui_(std::make_unique<Ui::GroupMemberField>()) {
  ui_->setupUi(this);
}

TGroupMemberField::~TGroupMemberField() = default;

QLineEdit* TGroupMemberField::Edit() const {
  return ui_->EditMember;
}

TMemberField TGroupMemberField::State() const {
  // isHidden looks only at the field's own hiding, whereas isVisible would also be false while a
  // parent is not shown.
  return {!isHidden(), Contact, Selection, ContactAccountID};
}

TNewSocialGroup::TNewSocialGroup(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TNewSocialGroup>()) {
  ui_->setupUi(this);
  busy_ = core::windows::TBusyState(ui_->ImageLoading);
  core::windows::PrepareDialogWindow(this);
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->BSave, &QPushButton::clicked, this, &TNewSocialGroup::ActionSaveGroup);
  connect(ui_->ButtonMemberAddRelation, &QPushButton::clicked, this,
          &TNewSocialGroup::ButtonMemberAddRelationClick);
  connect(ui_->ButtonMemberAddContact, &QPushButton::clicked, this,
          &TNewSocialGroup::ButtonMemberAddContactClick);
}

TNewSocialGroup::~TNewSocialGroup() = default;

bool TNewSocialGroup::LoadGroupInfos(qint64 Group) {
  // Read before preparing: a dialog that is already open is only refilled, and the caller gets
  // false at once. Otherwise exec blocks until accept or reject, and only a successful save has
  // set Validated by then.
  const bool shown = isVisible();
  Prepare(Group);
  if (shown) return false;
  exec();
  return Validated;
}

void TNewSocialGroup::Prepare(qint64 Group) {
  GroupID = Group;
  Validated = false;
  // Clearing comes before the load, so that it cannot wipe what the load fills in.
  ActionInit();
  const bool newGroup = GroupID == 0;
  ui_->LabelMembers->setVisible(newGroup);
  ui_->ScrollBoxInitialMembers->setVisible(newGroup);
  if (!newGroup) ActionLoadGroup();
}

void TNewSocialGroup::PresetKind(int Kind, bool Enabled) {
  // ActionInit leaves the kind box alone, so a preset survives Prepare; a loaded group with a kind
  // of 0 or more replaces it.
  ui_->PopupBoxGroupType->setCurrentIndex(Kind);
  ui_->PopupBoxGroupType->setEnabled(Enabled);
}

// Each opening starts clean: members and the block switch of an earlier
// use would otherwise go out with a later group.
void TNewSocialGroup::ActionInit() {
  ui_->EditHeader->clear();
  ui_->MemoDescription->clear();
  ui_->RadioButtonClose->setChecked(true);
  ui_->CheckBoxBlockAccess->setChecked(false);
  // deleteLater lets events still in progress for a field finish first. Clearing the list straight
  // away keeps the doomed fields out of a save.
  for (TGroupMemberField* field : fields_) field->deleteLater();
  fields_.clear();
}

void TNewSocialGroup::ActionLoadGroup() {
  if (!busy_.TryBegin()) return;
  const qint64 group = GroupID;
  core::StartRequestTask(
      this, [group](core::TServerObject& server) { return LoadGroup(server, group); },
      [](TNewSocialGroup& w, std::optional<TGroupData> data) {
        w.busy_.End();
        // A failed load leaves the fields untouched.
        if (data) w.ShowGroup(*data);
      });
}

void TNewSocialGroup::ShowGroup(const TGroupData& data) {
  ui_->EditHeader->setText(data.Name);
  ui_->MemoDescription->setPlainText(data.Description);
  if (data.Kind >= 0) ui_->PopupBoxGroupType->setCurrentIndex(data.Kind);
  // A visibility that matches none of the three keeps the radio button already checked, which is
  // "closed" after ActionInit.
  if (data.Visibility == kGroupOpen) ui_->RadioButtonOpen->setChecked(true);
  if (data.Visibility == kGroupClosed) ui_->RadioButtonClose->setChecked(true);
  if (data.Visibility == kGroupSecret) ui_->RadioButtonSecret->setChecked(true);
  ui_->CheckBoxBlockAccess->setChecked(data.BlockAccess);
}

int TNewSocialGroup::CheckedVisibility() const {
  if (ui_->RadioButtonOpen->isChecked()) return kGroupOpen;
  if (ui_->RadioButtonClose->isChecked()) return kGroupClosed;
  if (ui_->RadioButtonSecret->isChecked()) return kGroupSecret;
  return -1;
}

void TNewSocialGroup::ActionSaveGroup() {
  if (busy_.Busy()) return;
  if (ui_->EditHeader->text().isEmpty() || ui_->MemoDescription->toPlainText().isEmpty()) {
    Alert(QStringLiteral("Field value missing..."), QStringLiteral("Alert"));
    return;
  }
  const core::TSessionIdentity id = core::Login().Identity.Get();
  TGroupSave save;
  save.GroupID = GroupID;
  save.AccountID = id.AccountID;
  save.UserIDRoot = id.UserIDRoot;
  save.Name = ui_->EditHeader->text();
  save.Description = ui_->MemoDescription->toPlainText();
  save.Visibility = CheckedVisibility();
  save.BlockAccess = ui_->CheckBoxBlockAccess->isChecked();
  save.Kind = ui_->PopupBoxGroupType->currentIndex();
  // Prepare hides this box for an existing group, so initial members are gathered for a new one
  // only.
  if (!ui_->ScrollBoxInitialMembers->isHidden()) {
    std::vector<TMemberField> fields;
    // Hidden fields are passed too, with their shown flag false.
    for (const TGroupMemberField* field : fields_) fields.push_back(field->State());
    InitialMembers(fields, SessionRelations(), save.MemberAccounts, save.MemberUsers);
  }
  // Begun only after the checks, so the early returns above have no busy state to end.
  busy_.TryBegin();
  core::StartRequestTask(
      this, [save](core::TServerObject& server) { return SaveGroup(server, save); },
      [](TNewSocialGroup& w, TGroupSaveOutcome outcome) {
        w.busy_.End();
        // On failure the dialog stays open with its entries, ready for another try.
        if (!outcome.Done) return;
        Alert(outcome.Message, QStringLiteral("Server Repport"));
        // Set before accept, so whoever reacts to the dialog closing already reads true.
        w.Validated = true;
        w.accept();
      });
}

TGroupMemberField* TNewSocialGroup::AddMemberField() {
  // A shown field without a pick is reused: with Selections 3 and -1 the second field gets the
  // focus and no third is made.
  for (TGroupMemberField* field : fields_) {
    if (!field->isHidden() && field->Selection == -1) {
      field->Edit()->setFocus();
      return field;
    }
  }
  auto* field = new TGroupMemberField(ui_->ScrollBoxInitialMembersContents);
  auto* layout = static_cast<QVBoxLayout*>(ui_->ScrollBoxInitialMembersContents->layout());
  // Inserts before the layout's last item, which stays last: with a count of 3 the field goes in
  // at index 2.
  layout->insertWidget(layout->count() - 1, field);
  field->Edit()->setText(QStringLiteral("Select"));
  field->PickedAction = new QAction(field);
  connect(field->PickedAction, &QAction::triggered, this, [this, field] { Picked(*field); });
  // textEdited fires for the user's typing but not for setText, so writing "Select" or a contact's
  // name does not clear the field or open the picker.
  connect(field->Edit(), &QLineEdit::textEdited, this,
          [this, field] { ClearingEditChangeTracking(*field); });
  fields_.push_back(field);
  field->show();
  field->Edit()->setFocus();
  field->Edit()->selectAll();
  // Deferred to the next event loop pass, because the scroll range grows only once the layout has
  // taken in the new field.
  QTimer::singleShot(0, this, [this] {
    QScrollBar* bar = ui_->ScrollBoxInitialMembers->verticalScrollBar();
    bar->setValue(bar->maximum());
  });
  return field;
}

void TNewSocialGroup::ButtonMemberAddRelationClick() {
  AddMemberField();
}

void TNewSocialGroup::ButtonMemberAddContactClick() {
  const auto dialogs = core::windows::DialogProvider();
  if (!dialogs) return;
  const core::records::TAllResultType found = dialogs->GetAccountName(QString());
  // A cancelled search returns before a field is added.
  if (!found.ResultBoolean) return;
  TGroupMemberField* field = AddMemberField();
  field->Edit()->setText(QString(found.ResultString));
  field->Selection = found.ResultInteger1;
  field->Contact = true;
  field->ContactAccountID = found.ResultInteger;
}

void TNewSocialGroup::ClearingEditChangeTracking(TGroupMemberField& field) {
  QLineEdit* edit = field.Edit();
  if (edit->text().isEmpty()) {
    // The field is hidden and not deleted, since this runs from a signal of its own edit.
    field.Selection = -1;
    field.hide();
    return;
  }
  if (field.Selection != -1) {
    // A retyped contact becomes a relation field, so a save sends the pick.
    field.Selection = -1;
    field.Contact = false;
    field.ContactAccountID = 0;
    edit->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    edit->setFocusPolicy(Qt::StrongFocus);
    edit->setFocus();
  }
  auto* pickers = core::windows::TPickerWindows::Current();
  if (!pickers) return;
  // Leaves out relations picked in other fields. This field's Selection is -1 by now, so its own
  // earlier pick is offered again. Example: a relation at 4, a contact and this field give the
  // list "4".
  QStringList exclusion;
  for (const TGroupMemberField* other : fields_)
    if (!other->isHidden() && !other->Contact && other->Selection != -1)
      exclusion << QString::number(other->Selection);
  QWidget* display = ui_->ScrollBoxInitialMembers;
  // Reset before the picker opens, so Picked cannot read the index of an earlier pick.
  edit->setProperty(core::windows::kPickedIndexProperty, -1);
  // Clickable after a pick, so a chosen member can still be cleared.
  pickers->AccountItemImageSelect().GetItemID(
      kRelationsItem, edit, edit->mapTo(display, QPoint(0, edit->height())), display, true,
      exclusion, ui_->ButtonMemberAddRelation, field.PickedAction);
}

void TNewSocialGroup::Picked(TGroupMemberField& field) {
  field.Selection = field.Edit()->property(core::windows::kPickedIndexProperty).toLongLong();
  field.Contact = false;
  field.ContactAccountID = 0;
}

}  // namespace zr::social::relations
