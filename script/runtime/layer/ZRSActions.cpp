// Adding and running named actions.
#include "script/runtime/layer/ZRSActions.h"

namespace zr::runtime {

bool TZRSActions::ZRSActionAdd(const QString& ID, TZRSActionHandler ActionProcedure) {
  QMutexLocker lock(&CSSessionObjectsAdd);
  for (TZRSAction& entry : ZRSActions) {
    if (entry.ID != ID) continue;
    entry.Action.OnExecute = std::move(ActionProcedure);
    entry.ID = ID;
    return true;
  }
  TZRSAction entry;
  entry.ID = ID;
  entry.Action.OnExecute = std::move(ActionProcedure);
  ZRSActions.push_back(std::move(entry));
  return true;
}

interp::TAllResultTypeExtended TZRSActions::ZRSActionExecute(const QString& ID,
                                                             const QString& Input) {
  interp::TAllResultTypeExtended result;
  // Each run works on its own copy: two threads running one action never share a caption.
  TZRSActionObject action;
  bool found = false;
  {
    QMutexLocker lock(&CSSessionObjectsAdd);
    for (auto it = ZRSActions.rbegin(); it != ZRSActions.rend(); ++it) {
      if (it->ID != ID) continue;
      action = it->Action;
      found = true;
      break;
    }
  }
  if (!found) {
    result.ResultString = QStringLiteral("Action ID not found");
    return result;
  }
  action.Caption = Input;
  try {
    if (action.Execute()) {
      result.ResultBoolean = true;
      result.ResultString = action.Hint;
      return result;
    }
  } catch (...) {
    // A raising action answers nothing: the caller's empty text stands.
    return result;
  }
  result.ResultString = QStringLiteral("Action execute error");
  return result;
}

int TZRSActions::NBZRSActions() const {
  QMutexLocker lock(&CSSessionObjectsAdd);
  return int(ZRSActions.size());
}

void TZRSActions::Clear() {
  QMutexLocker lock(&CSSessionObjectsAdd);
  ZRSActions.clear();
}

}  // namespace zr::runtime
