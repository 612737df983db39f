// The shared pieces of the statement built-ins.
#include "script/builtins/mysql/MysqlRoads.h"

#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/services/RunService.h"
#include "script/services/ScriptServiceRequest.h"

namespace zr::builtins {

// Decides whether an account may run a statement, posts statements to the script service, and
// supplies the query for those run directly. A refusal or failed post is written into the call's
// result and answered with false, so callers just return; a missing database is raised as an
// exception instead.
bool Given(const TBuiltinCall& Call, int Index) {
  return Call.Count() > Index && !Call.Text(Index).isEmpty();
}

bool PlatformOwner(TBuiltinCall& Call) {
  return SessionOf(Call.Compiler).OwnerAccountID == kPlatformAccountID;
}

bool AccountGate(TBuiltinCall& Call) {
  if (PlatformOwner(Call) || Call.Compiler.StandAloneEngineType != 0) return true;
  const QString text = QStringLiteral("Access denied to this function for your account.");
  Call.Result.Errors = text;
  Call.Result.ResultString = text;
  Call.Result.ResultBoolean1 = false;
  return false;
}

bool ServerCall(TBuiltinCall& Call, const QString& Path, const QString& Body,
                const QString& FailurePrefix) {
  if (PostScriptService(Call.Compiler, {Path, QString(), Body, true}, Call.Result)) return true;
  // The post leaves its message in Errors, so the text is built only after it has failed.
  Call.Result.ResultString = FailurePrefix + Call.Result.Errors;
  return false;
}

TStatementService::TStatementService(TBuiltinCall& Call, const QString& ConnectionText) {
  if (ConnectionText.isEmpty()) {
    object_ = &ServiceObjectOf(Call.Compiler);
    return;
  }
  // borrowed_ keeps the pooled object for this service's lifetime; object_ points into it and must
  // not be used afterwards.
  borrowed_.emplace(Call.Compiler, ConnectionText);
  object_ = &borrowed_->Object();
}

interp::TZRSADOQuery& TStatementService::Query() const {
  interp::TZRSADOQuery* query = object_->GeneralPurposeQuery(1);
  if (!query) throw interp::EZRException(QStringLiteral("No database for this connection"));
  return *query;
}

}  // namespace zr::builtins
