// The airtime family's rows.
#include "script/builtins/airtime/AirtimeBuiltins.h"

#include "script/builtins/airtime/AirtimeOperatorDialogue.h"
#include "script/builtins/airtime/AirtimeTopUpBuiltin.h"

namespace zr::builtins {

// Builds the rows for the two airtime built-ins, each tying a script name to its handler, smallest
// argument count and signature text, and registers them together.
void RegisterAirtimeBuiltins(interp::TBuiltinRegistry& Registry) {
  // Two arguments are enough: the handler tests the count before it reads IconsType.
  TBuiltinRow operatorId = UntypedRow(
      {"AIRTIME_OPERATOR_ID"}, TCountRule::AtLeast, 2,
      QStringLiteral("(CountryPhoneCode : String, PhoneNumber : String, IconsType : Integer); "
                     "//Return String]"),
      TExceptionForm::Outer, &AirtimeOperatorID);
  operatorId.CountMessage.Prefix = QStringLiteral("Invalid parameter count for function call [");
  // The signature lists seven parameters but five are required, so the last two may be left out.
  TBuiltinRow topUp = UntypedRow(
      {"AIRTIME_TOPUP_DIRECT"}, TCountRule::AtLeast, 5,
      QStringLiteral("(AccountIDPayer : String, FinancialCode : String, PhoneNumber : String, "
                     "Amount : String, OperatorID : String, ExtFinancialOperatorID : String, "
                     "ExtFinancialOperatorDetails : String)); //Return String]"),
      TExceptionForm::Outer, &AirtimeTopUpDirect);
  topUp.CountMessage.Prefix = operatorId.CountMessage.Prefix;
  RegisterRows(Registry, {operatorId, topUp});
}

}  // namespace zr::builtins
