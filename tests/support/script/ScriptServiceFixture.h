// The script-service family behind the frame executor (whose no-body hook calls registered
// functions), with the lending layer, a desktop input that records its prompts and answers, the
// run's own code variables and a session owned by account 57 with the password "pw".
#pragma once

#include <QString>
#include <memory>

#include "script/builtins/frame/BuiltinFrame.h"
#include "script/builtins/scriptservice/ScriptServiceBuiltins.h"
#include "script/interpreter/Compiler.h"
#include "script/interpreter/DispatchRegistry.h"
#include "tests/support/script/BuiltinArgs.h"
#include "tests/support/script/SocialFixture.h"

namespace zr::builtins::test {

inline const QString kOwnerPassword = QStringLiteral("pw");

struct ScriptServiceFixture {
  // Executable: the platform role of every interpreter of the fixture ("codehost": the service
  // road; "hubhost": production).
  explicit ScriptServiceFixture(const char* executable = "codehost") : executor(registry) {
    RegisterScriptServiceBuiltins(registry);
    interp::TCompilerHost host;
    host.RuntimeLayer = &layer;
    host.BuiltinExecutor = &executor;
    host.UserInput = &input;
    host.ExecutableName = QString::fromLatin1(executable);
    compiler = std::make_unique<interp::TiCompiler>(host);
    compiler->ServerObjectLight = &service;
    compiler->CodeVariables = &variables;
    interp::TTerminalUserSession& s = service.session;
    s.SessionID = QStringLiteral("S1");
    s.OwnerAccountID = 57;
    s.OwnerPwd = kOwnerPassword;
    s.AccountID = 12;
    s.UserID = 5;
    s.AppID = 44;
    s.APNEng = 81;
    s.IsSimulationSession = 1;  // children add no system variables of their own
  }
  ~ScriptServiceFixture() { compiler->ServerObjectLight = &service; }
  ScriptServiceFixture(const ScriptServiceFixture&) = delete;
  ScriptServiceFixture& operator=(const ScriptServiceFixture&) = delete;

  interp::TAllResultTypeExtended Call(const char* name, const std::vector<Arg>& args) {
    std::vector<interp::TiExpressionRecord> records = Records(args);
    return executor.AssignFunctions(*compiler, QString::fromLatin1(name), records, false);
  }
  void Variable(const char* name, const QString& value) {
    variables.Variables.push_back({QString::fromLatin1(name), value, QStringLiteral("STRING"), 1});
  }
  QString VariableValue(const char* name) const {
    const int index = variables.VariableIndex(QString::fromLatin1(name));
    return index < 0 ? QStringLiteral("<none>") : variables.Variables[std::size_t(index)].Valeur;
  }
  void Register(const char* name, const char* scriptID) {
    compiler->ListBoxFunctionsNamesRegistered->append(QString::fromLatin1(name));
    compiler->ListBoxFunctionsScriptsRegistered->append(QString::fromLatin1(scriptID));
  }

  interp::TBuiltinRegistry registry;
  TFrameExecutor executor;
  LendingLayer layer;
  RecordingInput input;
  AccountServiceObject service;
  interp::TiCodeSource variables;
  std::unique_ptr<interp::TiCompiler> compiler;
};

}  // namespace zr::builtins::test
