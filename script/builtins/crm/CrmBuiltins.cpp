// The family's rows: counts, signatures and which built-ins catch their database errors.
#include "script/builtins/crm/CrmBuiltins.h"

namespace zr::builtins {
namespace {

// Describes the CRM built-ins as table rows and registers them in one call. CrmRow turns a name, a
// count rule, a signature and a work function into an untyped row, and the registry receives the
// finished list.
TBuiltinRow CrmRow(const char* name, TCountRule rule, int count, const char* signature,
                   TExceptionForm form, TRowWork work) {
  TBuiltinRow row = UntypedRow({QString::fromLatin1(name)}, rule, count,
                               QString::fromLatin1(signature), form, work);
  // Set here so that every row of the family treats the count message alike.
  row.CountExtra = TCountExtra::CopyMessage;
  return row;
}

}  // namespace

void RegisterCrmBuiltins(interp::TBuiltinRegistry& Registry) {
  using R = TCountRule;
  using F = TExceptionForm;
  // With AtLeast, the count is one below the arguments in the signature, so the last may be left
  // off: CRM_DELETE passes with two, without Limit. The rows with Exactly need all of theirs. A
  // signature begins at its bracket, without the name, and its closing "]" has no partner here.
  RegisterRows(Registry,
               {
                   CrmRow("CRM_INSERT", R::AtLeast, 3,
                          "(FileID, FieldsNames, FieldsValues, ValuesSeperator : String)]",
                          F::ZeroComma, CrmInsert),
                   CrmRow("CRM_UPDATE", R::AtLeast, 4,
                          "(String(FileID), String(CustomerCode), String(FieldsNames), "
                          "String(FieldsValues), String(ValuesSeperator))]",
                          F::ZeroComma, CrmUpdate),
                   CrmRow("CRM_UPDATE2", R::Exactly, 4,
                          "(FileID, SetParams, Conditions : String, Limit : Integer)]", F::Outer,
                          CrmUpdate2),
                   CrmRow("CRM_DELETE", R::AtLeast, 2,
                          "(FileID, Conditions : String, Limit : Integer)]", F::Outer, CrmDelete),
                   CrmRow("CRM_ISVALIDLINEPASSWORD", R::Exactly, 3,
                          "(CRMFileID : String, CustomerCode : String, PasswordToCheck : String) "
                          "/*Return String (0=Invalid Psw, 1=Valid Pwd, 2=No Pwd)*/]",
                          F::Outer, CrmIsValidLinePassword),
               });
}

}  // namespace zr::builtins
