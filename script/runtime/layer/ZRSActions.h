// Named actions scripts run through the layer: the input goes in as the caption, the answer
// comes back as the hint.
#pragma once

#include <QMutex>
#include <QString>
#include <deque>
#include <functional>

#include "script/interpreter/ResultRecord.h"

namespace zr::runtime {

struct TZRSActionObject;
using TZRSActionHandler = std::function<void(TZRSActionObject&)>;

// The action component of an entry.
struct TZRSActionObject {
  QString Caption;
  QString Hint;
  TZRSActionHandler OnExecute;
  // True when a handler ran.
  bool Execute() {
    if (!OnExecute) return false;
    OnExecute(*this);
    return true;
  }
};

struct TZRSAction {
  QString ID;
  QString Input, Output;
  TZRSActionObject Action;
};

class TZRSActions final {
 public:
  bool ZRSActionAdd(const QString& ID, TZRSActionHandler ActionProcedure);
  // Runs the last entry with the ID on the caller's thread.
  interp::TAllResultTypeExtended ZRSActionExecute(const QString& ID, const QString& Input);
  int NBZRSActions() const;
  void Clear();

 private:
  mutable QMutex CSSessionObjectsAdd;
  std::deque<TZRSAction> ZRSActions;
};

}  // namespace zr::runtime
