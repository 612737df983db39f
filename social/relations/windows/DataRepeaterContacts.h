// One row of the relations window: a relation, a pending request or a
// suggestion, with its buttons handed to the window's handlers.
#pragma once

#include <QFrame>
#include <functional>
#include <memory>

#include "social/relations/RelationRequests.h"

namespace Ui {
class DataRepeaterContacts;
}

namespace zr::social::relations {

class TDataRepeaterContacts;

// What the row's controls run; the window fills them.
struct TRowHandlers {
  std::function<void(TDataRepeaterContacts&)> Action;
  std::function<void(TDataRepeaterContacts&)> Switched;
  std::function<void(TDataRepeaterContacts&)> Message;
};

class TDataRepeaterContacts final : public QFrame {
  Q_OBJECT

 public:
  TDataRepeaterContacts(TRelationList list, TRelationRecord record, const TRowHandlers& handlers,
                        QWidget* parent);
  ~TDataRepeaterContacts() override;

  Ui::DataRepeaterContacts& Form() { return *ui_; }
  const TRelationRecord& Record() const { return record_; }
  TRelationList List() const { return list_; }
  const TRowLook& Look() const { return look_; }
  bool SwitchOn() const;
  // The row's busy indicator; while it runs the started control stays hidden.
  void SetPending(bool on);
  // Shows the switch again, in the state the user left it.
  void ShowSwitch();

  int Index = 0;

 private:
  void ApplyLook();

  std::unique_ptr<Ui::DataRepeaterContacts> ui_;
  TRelationList list_;
  TRelationRecord record_;
  TRowLook look_;
};

}  // namespace zr::social::relations
