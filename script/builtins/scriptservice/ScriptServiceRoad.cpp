// The family's shared service post and query access.
#include "script/builtins/scriptservice/ScriptServiceRoad.h"

#include "script/builtins/frame/BuiltinCall.h"
#include "script/services/RunService.h"
#include "script/services/ScriptServiceRequest.h"

namespace zr::builtins {

void PostCompilerService(TBuiltinCall& Call, const QString& Path, const QString& Body,
                         const QString& QueryTail) {
  // Path is appended as it stands to a prefix that already ends in a slash, so "REGIONS/CITY"
  // gives "/ZR/BUSINESS/COMPILER/REGIONS/CITY". It must not start with a slash of its own.
  PostScriptService(Call.Compiler, {kCompilerServices + Path, QueryTail, Body, true}, Call.Result);
}

interp::TZRSADOQuery& SecondQuery(TRunState& Compiler) {
  // A query apart from the general one lets a caller read a second table while still stepping
  // through the rows of the first.
  interp::TZRSADOQuery* query = ServiceObjectOf(Compiler).GeneralPurposeQuery(2);
  if (!query) throw interp::EZRException(QStringLiteral("No database for this run"));
  return *query;
}

void RefuseArgument(TBuiltinCall& Call, const QString& Text, bool Copy) {
  Call.Result.Errors = Text;
  // Without Copy, ResultString keeps whatever it held before the refusal.
  if (Copy) Call.Result.ResultString = Text;
  Call.Result.ResultBoolean1 = false;
}

QString ArgumentTypeText(const QString& Argument) {
  return QStringLiteral("Invalid parameters type for function \"") + Argument + u'"';
}

}  // namespace zr::builtins
