// The run's services as built-ins reach them: answered by the interpreter the run is.
#include "script/interpreter/RunState.h"

#include <QSqlQuery>

#include "script/interpreter/Compiler.h"
#include "script/interpreter/MenuCompanions.h"
#include "script/interpreter/RuntimeServices.h"
#include "script/interpreter/SQLConnection.h"
#include "script/interpreter/UserInputDialog.h"
#include "script/interpreter/UssdMenu.h"
#include "script/interpreter/ZRSADOQuery.h"

namespace zr::interp {
namespace {

// The cast is unchecked. It holds because the constructor of TRunState is private and TiCompiler
// its only friend, so a TRunState is always the base of a TiCompiler. It must not be used from the
// constructor or destructor of TRunState, when the derived part does not exist.
TiCompiler& Run(TRunState& State) {
  return static_cast<TiCompiler&>(State);
}

// Keeps the const of the caller, so const services such as HasSQLCommand can reach only const
// members of the interpreter.
const TiCompiler& Run(const TRunState& State) {
  return static_cast<const TiCompiler&>(State);
}

}  // namespace

// The owned objects' types are complete here only.
TRunSession::TRunSession() = default;
TRunSession::~TRunSession() = default;
TRunObjects::TRunObjects() = default;
TRunObjects::~TRunObjects() = default;
TRunState::TRunState() = default;
// Virtual in the header, so that deleting through a TRunPtr also runs the destructor of
// TiCompiler.
TRunState::~TRunState() = default;

// The same object seen through its base class; no copy is made and no ownership passes.
TRunState& RunStateOf(TiCompiler& Compiler) {
  return Compiler;
}

// Callers cannot construct a run themselves and get one here, owned by the returned pointer. Only
// Host is passed on: session, monitors and CompilerRoot of the calling run are not handed over by
// this call.
TRunPtr TRunState::Make(const TCompilerHost& Host) {
  return std::make_unique<TiCompiler>(Host);
}

// This and the following services forward to a member of the same name in TiCompiler, which hides
// the one here. They are not virtual, so if TiCompiler lost its own member, the call would find
// this function again and recurse without end.
const TCompilerHost& TRunState::Host() const {
  return Run(*this).Host();
}

void TRunState::RefreshClient() {
  Run(*this).RefreshClient();
}

TAllResultTypeExtended TRunState::CheckPlatform(const QString& FunctionName) {
  return Run(*this).CheckPlatform(FunctionName);
}

bool TRunState::HasSQLCommand(const QString& SQL, const QString& ExcludeThis) const {
  return Run(*this).HasSQLCommand(SQL, ExcludeThis);
}

void TRunState::ExecuteExpression(const QString& Expression, TiCodeSource& CodeVariables,
                                  IServiceObject* ServerObjectLight,
                                  IMonitorView* iExpressionMonitor,
                                  IMonitorView* iExpressionVarMonitor,
                                  IMonitorView* iExpressionErrorsMonitor, bool InSubRoutine,
                                  const QString& IntExternalParameter, IMonitorView* MemoLogs,
                                  TAllResultTypeExtended& Result) {
  // Result goes through by reference, so a run that returns early leaves the caller's values in
  // it.
  Run(*this).ExecuteExpression(Expression, CodeVariables, ServerObjectLight, iExpressionMonitor,
                               iExpressionVarMonitor, iExpressionErrorsMonitor, InSubRoutine,
                               IntExternalParameter, MemoLogs, Result);
}

bool TRunState::SessionVariableSynchronise(bool Refresh) {
  return Run(*this).SessionVariableSynchronise(Refresh);
}

bool TRunState::SessionAppVariableSynchronise(bool Refresh) {
  return Run(*this).SessionAppVariableSynchronise(Refresh);
}

bool TRunState::SessionObjectDel(const QString& Name, const QString& GroupID) {
  return Run(*this).SessionObjectDel(Name, GroupID);
}

int TRunState::SessionObjectDelGroup(const QString& GroupID) {
  return Run(*this).SessionObjectDelGroup(GroupID);
}

void TRunState::GetCoreInput(const QString& Header, const QString& Inputs,
                             const QString& MenuSentLive, int TimeOut, const QString& FieldsOptions,
                             const QString& FieldsOptionsSeperator,
                             const QString& FieldsValuesReturnSeperator,
                             const QString& FieldsPropertiesSeperator,
                             TAllResultTypeExtended& Result) {
  Run(*this).GetCoreInput(Header, Inputs, MenuSentLive, TimeOut, FieldsOptions,
                          FieldsOptionsSeperator, FieldsValuesReturnSeperator,
                          FieldsPropertiesSeperator, Result);
}

QString TRunState::DialogInput(IUserInput& Dialog, const QString& Header, const QString& Inputs,
                               int TimeOut, const QString& FieldsOptions,
                               const QString& FieldsOptionsSeperator,
                               const QString& FieldsValuesReturnSeperator,
                               const QString& FieldsPropertiesSeperator) {
  // The dialog receives the interpreter behind this state, so a built-in can ask for input while
  // holding only a TRunState.
  return Dialog.GetInput(Run(*this), Header, Inputs, TimeOut, FieldsOptions, FieldsOptionsSeperator,
                         FieldsValuesReturnSeperator, FieldsPropertiesSeperator);
}

}  // namespace zr::interp
