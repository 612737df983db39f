// The run's session and general-purpose query, reached through its service object.
#include "script/builtins/frame/SessionQueries.h"

#include "script/builtins/frame/BuiltinCall.h"
#include "script/services/RunService.h"

namespace zr::builtins {

// Gives built-ins the session, query and clock of their run, all taken from its service object.
// The general query is one shared object, so a caller reads what it needs before the next
// OpenLines.
interp::TTerminalUserSession& SessionOf(interp::TRunState& Compiler) {
  return ServiceObjectOf(Compiler).TerminalUserSession();
}

interp::TZRSADOQuery& GeneralQuery(interp::TRunState& Compiler) {
  interp::TZRSADOQuery* query = ServiceObjectOf(Compiler).GeneralPurposeQuery(1);
  if (!query) throw interp::EZRException(QStringLiteral("No database for this run"));
  return *query;
}

int OpenLines(interp::TZRSADOQuery& Query, const QStringList& Lines, const TQueryParams& Params) {
  // The old result set is closed before the text changes, and values are bound once the new text
  // has defined their placeholders.
  Query.Close();
  Query.SQL = Lines;
  for (const auto& [name, value] : Params) Query.SetParamValue(name, value);
  Query.Open();
  Query.First();
  return Query.RecordCount();
}

TRowStamp RowStampOf(interp::TRunState& Compiler) {
  const interp::IServiceProtocol& protocol = ServiceObjectOf(Compiler).Protocol();
  return {protocol.GetDateTime(), protocol.GetIDDate(), protocol.GetIDDateTime()};
}

}  // namespace zr::builtins
