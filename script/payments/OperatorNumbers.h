// The next transaction number of a financial operator, unique across processes.
#pragma once

#include "script/interpreter/BuiltinInterface.h"

namespace zr::runtime {
class TServerObjectLight;
}

namespace zr::payments {

using interp::TAllResultTypeExtended;

class TOperatorNumbers final {
 public:
  explicit TOperatorNumbers(runtime::TServerObjectLight& Object) : object_(Object) {}

  // ResultInteger the number, ResultString1 the operator's text. Never raises.
  TAllResultTypeExtended GetFinancialOperatorLastTransactionID(qint64 OperatorID);

 private:
  // The raised number and the operator's text; false when the operator has no number row.
  bool Increment(qint64 OperatorID, TAllResultTypeExtended& Result);
  bool IsOperator(qint64 OperatorID);
  // Writes the operator's first number row (number 1).
  void First(qint64 OperatorID, TAllResultTypeExtended& Result);
  void Answer(qint64 Number, const QString& Text, TAllResultTypeExtended& Result);

  runtime::TServerObjectLight& object_;
};

}  // namespace zr::payments
