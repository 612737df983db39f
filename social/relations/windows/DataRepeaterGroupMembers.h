// One member row of the group members window: the member's picture, name,
// title and rights, and its own accept and save requests.
#pragma once

#include <QFrame>
#include <memory>

#include "core/windows/BusyState.h"
#include "social/relations/GroupMemberRules.h"

namespace Ui {
class DataRepeaterGroupMembers;
}

namespace zr::social::relations {

class TDataRepeaterGroupMembers final : public QFrame {
  Q_OBJECT

 public:
  TDataRepeaterGroupMembers(TGroupMemberRecord record, const TMemberRowLook& look, qint64 GroupID,
                            QWidget* parent);
  ~TDataRepeaterGroupMembers() override;

  Ui::DataRepeaterGroupMembers& Form() { return *ui_; }
  // The member as last saved.
  const TGroupMemberRecord& ZRUserHeader() const { return record_; }
  bool Saving() const { return busy_.Busy(); }

  // "Add" accepts the pending request, "Save" saves the title and rights.
  void SaveDetailsClick();
  // Shows "Save" while the choices differ from the saved ones.
  void CheckModiied();

  int DisplayIndex = 0;
  qint64 GroupID = 0;

 private:
  void AcceptMemberRequest();
  void SaveDetails();
  void BecomeAccepted();
  TMemberChoices Choices() const;

  std::unique_ptr<Ui::DataRepeaterGroupMembers> ui_;
  TGroupMemberRecord record_;
  core::windows::TBusyState busy_;
};

}  // namespace zr::social::relations
