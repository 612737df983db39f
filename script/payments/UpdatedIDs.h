// Which of the listed rows of a table have a column value other than the caller's.
#pragma once

#include <QString>

#include "script/interpreter/BuiltinInterface.h"
#include "script/payments/UpdatedIDsCheck.h"

namespace zr::runtime {
class TServerObjectLight;
}

namespace zr::payments {

using interp::TAllResultTypeExtended;

class TUpdatedIDs final {
 public:
  explicit TUpdatedIDs(runtime::TServerObjectLight& Object) : object_(Object) {}

  // ResultString the changed identifiers joined by ","; the table and column must be real ones
  // of the connection's database before they are put into the statement. Never raises.
  TAllResultTypeExtended GetUpdatedIDs(const TUpdatedIDsArgs& Args);

 private:
  // The refusal text when the table or column is not one of the database's.
  std::optional<QString> UnknownName(const TUpdatedIDsArgs& Args);
  TAllResultTypeExtended Compare(const TUpdatedIDsArgs& Args);

  runtime::TServerObjectLight& object_;
};

}  // namespace zr::payments
