// "New Group": creates a group of the signed-in account or changes one of
// its groups: name, description, kind, visibility, join blocking and, for a
// new group, its first members from relations or account search.
#pragma once

#include <QDialog>
#include <QFrame>
#include <memory>
#include <vector>

#include "core/windows/BusyState.h"
#include "social/relations/GroupRequests.h"

class QAction;
class QLineEdit;

namespace Ui {
class TNewSocialGroup;
class GroupMemberField;
}  // namespace Ui

namespace zr::social::relations {

// One member field: a relation picked by its index in the session's
// relation list, or a contact found by account search.
class TGroupMemberField final : public QFrame {
  Q_OBJECT

 public:
  explicit TGroupMemberField(QWidget* parent);
  ~TGroupMemberField() override;
  QLineEdit* Edit() const;
  TMemberField State() const;

  qint64 Selection = -1;
  bool Contact = false;
  qint64 ContactAccountID = 0;
  // Run by the relation picker after a pick.
  QAction* PickedAction = nullptr;

 private:
  std::unique_ptr<Ui::GroupMemberField> ui_;
};

class TNewSocialGroup final : public QDialog {
  Q_OBJECT

 public:
  explicit TNewSocialGroup(QWidget* parent = nullptr);
  ~TNewSocialGroup() override;

  // Opens on the group (0 for a new one) and shows modally unless shown
  // already; true when it was saved.
  bool LoadGroupInfos(qint64 GroupID);
  // The steps before the modal show, for callers that show it themselves.
  void Prepare(qint64 GroupID);
  // The callers' preset of the kind box.
  void PresetKind(int Kind, bool Enabled);

  Ui::TNewSocialGroup& Form() { return *ui_; }
  bool Busy() const { return busy_.Busy(); }
  const std::vector<TGroupMemberField*>& EditInitialMember() const { return fields_; }

  void ActionSaveGroup();
  void ButtonMemberAddRelationClick();
  void ButtonMemberAddContactClick();
  void ClearingEditChangeTracking(TGroupMemberField& field);

  qint64 GroupID = 0;
  bool Validated = false;

 private:
  void ActionInit();
  void ActionLoadGroup();
  void ShowGroup(const TGroupData& data);
  int CheckedVisibility() const;
  TGroupMemberField* AddMemberField();
  void Picked(TGroupMemberField& field);

  std::unique_ptr<Ui::TNewSocialGroup> ui_;
  core::windows::TBusyState busy_;
  std::vector<TGroupMemberField*> fields_;
};

}  // namespace zr::social::relations
