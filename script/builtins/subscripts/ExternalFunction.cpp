// The synchronous registered-function call: the road's code, then the child on this thread.
#include "script/builtins/subscripts/ExternalFunction.h"

#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/frame/RegisteredFunction.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/subscripts/RegisteredCode.h"
#include "script/builtins/subscripts/SubRun.h"
#include "script/services/RunService.h"

namespace zr::builtins {
namespace {

// May be null, so callers test it before counting or logging.
interp::IRuntimeLayer* LayerOf(const TRunState& compiler) {
  return compiler.Host().RuntimeLayer;
}

// A caught exception of the run stage: counted, logged when switched on; the result stays.
void CountFailure(TBuiltinCall& c, const QString& message, const QString& text) {
  interp::IRuntimeLayer* layer = LayerOf(c.Compiler);
  if (!layer) return;
  // The count rises even when logging is off. Level tells how far the call had come: 6 in the
  // local road means the child was being made or given its connection. A null text leaves out the
  // " --- " part.
  const int count = ++layer->Counters().ExternalFunction_Errors;
  if (!layer->DEBUG_ExternalFunction_Errors()) return;
  layer->LogObjectAdd(QStringLiteral("ExternalFunction Exception [Count:") +
                          QString::number(count) + QStringLiteral("][Level:") +
                          QString::number(c.Frame->Level) + u']',
                      text.isNull() ? message : message + QStringLiteral(" --- ") + text, 0, 100);
}

// Runs the code held in ResultString in the child; the run counted.
void RunChild(TBuiltinCall& c, bool withMemo) {
  TBuiltinFrame& f = *c.Frame;
  // The code moves to the frame and the result is cleared first, so a child that raises leaves an
  // empty answer and not the function's own code.
  f.ValueStr = c.Result.ResultString;
  c.Result.ResultString.clear();
  if (interp::IRuntimeLayer* layer = LayerOf(c.Compiler)) ++layer->Counters().ExternalFunction;
  c.Result.ResultString =
      RunChildHere(f, c.Compiler, f.ValueStr, true, withMemo ? c.Compiler.MemoLogs : nullptr);
}

// Step 6 of the stand-alone road: the caller's connection named by the third argument; false
// with the answer when it names none.
bool SelectDatabase(TBuiltinCall& c) {
  TBuiltinFrame& f = *c.Frame;
  // IndexDB carries the choice to HandDownDatabase: -1 for no named connection, 0 or more for a
  // place in the caller's list, -2 for the connection the caller itself inherited.
  f.IndexDB = -1;
  if (c.Count() <= 2 || c.Text(2).isEmpty() || c.Text(2) == u"0" || c.Text(2) == u"1") return true;
  // The upper-case name is written back into the argument, because HandDownDatabase reads it
  // again: "sales" is searched for and handed down as "SALES".
  c.Args[2].ElementValeur = c.Text(2).toUpper();
  const QString& name = c.Text(2);
  // The caller's own connections are searched before the inherited one, so an own connection wins
  // when both have the same name.
  for (int i = 0; i < c.Compiler.NBSQLDatabaseProd; ++i)
    if (c.Compiler.SQLDatabaseName[std::size_t(i)].text() == name) {
      f.IndexDB = i;
      return true;
    }
  if (c.Compiler.SQLDatabaseInheritedName == name) {
    f.IndexDB = -2;
    return true;
  }
  TAllResultTypeExtended& r = c.Result;
  r.TypeResult = QStringLiteral("STRING");
  r.ResultString =
      QStringLiteral("0. Database connection name \"") + name + QStringLiteral("\" not found");
  r.ResultBoolean1 = false;
  // Appended, so errors noted earlier in the call are kept.
  r.Errors = r.Errors + u' ' + r.ResultString;
  return false;
}

// Needs the child to exist already. The child gets a plain pointer and the caller keeps ownership,
// so the caller's connection must outlive the child's run. With IndexDB -1 nothing is set.
void HandDownDatabase(TBuiltinCall& c) {
  TBuiltinFrame& f = *c.Frame;
  TRunState& child = *f.iCompilerSub;
  if (f.IndexDB >= 0) {
    child.SQLDatabaseInherited = c.Compiler.SQLDatabase[std::size_t(f.IndexDB)].get();
    child.SQLDatabaseInheritedName = c.Text(2);
  } else if (f.IndexDB == -2) {
    child.SQLDatabaseInherited = c.Compiler.SQLDatabaseInherited;
    child.SQLDatabaseInheritedName = c.Compiler.SQLDatabaseInheritedName;
  }
}

// The value "1" asks for the caller's current connection, unlike a name, which SelectDatabase
// looks up.
bool SharesConnection(const TBuiltinCall& c) {
  return c.Count() > 2 && c.Text(2) == u"1";
}

// Finds the code, chooses the connection, then prepares and runs the child. Level is raised before
// each stage, so a caught exception can report where it happened.
void LocalRoad(TBuiltinCall& c, const QString& id) {
  const std::optional<QString> code =
      LocalCode(c.Compiler, id, kExternalFunctionScriptIDKey, "KQ-Tombelu-Varnik", c.Result);
  if (!code) return AnswerNotAccessible(c, id);
  TBuiltinFrame& f = *c.Frame;
  try {
    f.Level = 0;
    c.Result.ResultString = *code;
    // An unknown connection name ends the call before a sub-object is borrowed, with
    // SelectDatabase's message as the answer.
    if (!SelectDatabase(c)) return EndSubRun(f);
    f.Level = 2;
    const TSubDatabase db = !c.Compiler.DatabaseEnabled ? TSubDatabase::None
                            : SharesConnection(c)       ? TSubDatabase::Shared
                                                        : TSubDatabase::Own;
    BorrowSubObject(f, c.Compiler, db);
    f.Level = 4;
    CopyCodeVariables(f, c.Compiler, c.Text(1));
    f.Level = 6;
    f.iCompilerSub = MakeChildCompiler(c.Compiler);
    HandDownDatabase(c);
    f.Level = 7;
    RunChild(c, true);
    f.Level = 8;
  } catch (...) {
    CountFailure(c, CurrentException().Message, c.Result.ResultString);
  }
  // Reached after success and after a caught failure alike, so both end the frame.
  EndSubRun(f);
}

// The request and server roads after the code was found: the child, then the input restore.
void CommonTail(TBuiltinCall& c) {
  TBuiltinFrame& f = *c.Frame;
  // Stands outside the try: a failure here travels to ExternalFunction and becomes a "0," answer,
  // while a failure of the child is just counted and leaves the result alone.
  CopyCodeVariables(f, c.Compiler, c.Text(1));
  try {
    f.iCompilerSub = MakeChildCompiler(c.Compiler);
    RunChild(c, false);
    // Comes after the child's run and is skipped when the child raises.
    RestoreInputReference(f, ServiceObjectOf(c.Compiler).ConnectionText(), SessionOf(c.Compiler));
  } catch (...) {
    CountFailure(c, CurrentException().Message, QString());
  }
}

// The request road borrows without a database; the server road shares the caller's connection on
// "1" and otherwise opens its own. The child runs only when the code was found, and the frame is
// ended either way.
void OtherRoad(TBuiltinCall& c, TRoad road, const QString& id) {
  TBuiltinFrame& f = *c.Frame;
  if (road == TRoad::Request) {
    BorrowSubObject(f, c.Compiler, TSubDatabase::None);
    if (RequestCode(c, id, c.Text(1), false)) CommonTail(c);
  } else {
    BorrowSubObject(f, c.Compiler, SharesConnection(c) ? TSubDatabase::Shared : TSubDatabase::Own);
    if (ServerCode(c, id)) CommonTail(c);
  }
  EndSubRun(f);
}

}  // namespace

void ExternalFunction(TBuiltinCall& c) {
  c.Result.TypeResult = QStringLiteral("STRING");
  try {
    // The road is settled before the number is judged, because a bad number gets a different
    // answer on the local road than on the others.
    const TRoad road = RoadOf(c.Compiler, false);
    const std::optional<QString> id = FunctionNumber(c.Text(0));
    if (!id && road == TRoad::Local) return AnswerNotAccessible(c, c.Text(0));
    if (!id) {
      c.Result.ResultString = QStringLiteral("0, Sub Routine not found.");
      c.Result.ResultBoolean = false;
      return;
    }
    if (road == TRoad::Local) return LocalRoad(c, *id);
    OtherRoad(c, road, *id);
  } catch (...) {
    // Serves exceptions that left a road before its own EndSubRun, such as one raised while
    // borrowing for the request road.
    EndSubRun(*c.Frame);
    const QString message = CurrentException().Message;
    CountFailure(c, message, QString());
    c.Result.TypeResult = QStringLiteral("STRING");
    c.Result.ResultString = QStringLiteral("0,") + message;
    c.Result.Errors = message;
  }
}

}  // namespace zr::builtins
