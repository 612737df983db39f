// The sub-scripts family with the text and form families behind the frame executor, over the fake
// layer lending a fresh service object per borrow, a cache of access points, a desktop input
// whose answer may be a cancel, and a caller session owned by account 20 (user 5).
#pragma once

#include <gtest/gtest.h>

#include <QHash>
#include <QMutex>
#include <QSqlDatabase>
#include <QThread>
#include <deque>
#include <memory>

#include "script/builtins/forms/FormBuiltins.h"
#include "script/builtins/frame/BuiltinFrame.h"
#include "script/builtins/subscripts/SubRunWorkers.h"
#include "script/builtins/subscripts/SubscriptBuiltins.h"
#include "script/builtins/text/TextBuiltins.h"
#include "script/interpreter/Compiler.h"
#include "script/interpreter/DispatchRegistry.h"
#include "script/interpreter/UserInputDialog.h"
#include "script/services/AccessPointScripts.h"
#include "script/services/InterpreterLife.h"
#include "tests/support/script/BuiltinArgs.h"
#include "tests/support/script/FakeRuntime.h"

namespace zr::builtins::test {

using interp::test::FakeServiceObject;

// The runtime's cache, with a script server behind it that knows some functions.
class FakeAccessPoints final : public IAccessPointScripts {
 public:
  std::optional<QString> CachedText(const QString& id) override {
    QMutexLocker lock(&mutex);
    if (!cache.contains(id)) return std::nullopt;
    return cache.value(id);
  }
  void Add(const TAccessPointScript& s) override {
    QMutexLocker lock(&mutex);
    if (!s.ScriptName.isEmpty()) cache.insert(s.ScriptID, s.ScriptText);
  }
  void Download(const QString& id, const QString& key, TAllResultTypeExtended& result) override {
    QMutexLocker lock(&mutex);
    downloads.append(id + u'|' + key);
    result.ResultBoolean = server.contains(id);
    if (server.contains(id))
      cache.insert(id, server.value(id));
    else
      result.ResultString =
          QStringLiteral("Could not synchronize ScriptID (") + id + QStringLiteral(")...");
  }

  QMutex mutex;
  QHash<QString, QString> cache, server;
  QStringList downloads;
};

// The desktop dialog: the answer, or a cancel that aborts the asking run.
class AnsweringInput final : public interp::IUserInput {
 public:
  QString GetInput(interp::TiCompiler& compiler, const QString&, const QString&, int,
                   const QString&, const QString&, const QString&, const QString&) override {
    if (!cancel) return answer;
    compiler.Aborted = true;
    return QStringLiteral("Inputs cancelled");
  }
  bool cancel = false;
  QString answer = QStringLiteral("typed");
};

inline void RegisterSubscriptTestFamilies(interp::TBuiltinRegistry& registry) {
  RegisterSubscriptBuiltins(registry);
  RegisterTextBuiltins(registry);
  RegisterFormBuiltins(registry);
}

struct SubscriptFixture {
  // Executable: the caller's role ("zandorel" the desktop's stand-alone road, "kioskapp" the
  // request road, "hubhost" production's server road).
  explicit SubscriptFixture(const char* executable = "zandorel") : executor(registry) {
    RegisterSubscriptTestFamilies(registry);
    SetAccessPointScripts(&scripts);
    layer.lender = [this](const QString& connection, QSqlDatabase*) { return Lend(connection); };
    host.RuntimeLayer = &layer;
    host.BuiltinExecutor = &executor;
    host.UserInput = &input;
    host.ExecutableName = QString::fromLatin1(executable);
    host.InterpreterEnded = [](interp::TiCompiler& c) { InterpreterEnded(c); };
    compiler = std::make_unique<interp::TiCompiler>(host);
    compiler->ServerObjectLight = &service;
    compiler->CodeVariables = &variables;
    interp::TTerminalUserSession& s = service.session;
    s.SessionID = QStringLiteral("S1");
    s.OwnerAccountID = 20;
    s.OwnerPwd = QStringLiteral("pw");
    s.UserID = 5;
    s.AppID = 44;
    s.APNEng = 81;
    s.IsSimulationSession = 1;  // children add no system variables of their own
    for (const char* name : {"EXTERNALFUNCTIONPARAMETERS", "CURRENTCODEOWNERACCOUNTID",
                             "CURRENTAPPID", "CURRENTFUNCTIONID", "APICONSUMERACCOUNTID",
                             "APICONSUMERAPPID", "APICONSUMERFUNCTIONID", "PLATFORM"})
      Variable(name, QString());
  }
  ~SubscriptFixture() {
    compiler.reset();
    StopSubRunWorkers();
    SetAccessPointScripts(nullptr);
  }
  SubscriptFixture(const SubscriptFixture&) = delete;
  SubscriptFixture& operator=(const SubscriptFixture&) = delete;

  TAllResultTypeExtended Call(const char* name, const std::vector<Arg>& args) {
    std::vector<interp::TiExpressionRecord> records = Records(args);
    return executor.AssignFunctions(*compiler, QString::fromLatin1(name), records, false);
  }
  // The caller runs a whole script; its RESULT.
  QString Run(const QString& script) {
    TAllResultTypeExtended result;
    compiler->ExecuteExpression(script, variables, &service, nullptr, nullptr, nullptr, false,
                                QString(), nullptr, result);
    return result.ResultString;
  }
  void Variable(const char* name, const QString& value) {
    variables.Variables.push_back({QString::fromLatin1(name), value, QStringLiteral("STRING"), 1});
  }
  // The connection of every object lent for ConnectionText: a clone per thread, as the pool does.
  void UseDataBase(const QSqlDatabase& db, const QString& connectionText) {
    database = db;
    service.connectionString = connectionText;
    service.UseDataBase(db);
  }

  FakeServiceObject* Lend(const QString& connection) {
    objects.push_back(std::make_unique<FakeServiceObject>());
    FakeServiceObject* object = objects.back().get();
    object->connectionString = connection;
    if (!connection.isEmpty() && connection == service.connectionString && database.isValid()) {
      const QString name = database.connectionName() + QStringLiteral("-") +
                           QString::number(quintptr(QThread::currentThreadId())) +
                           QString::number(objects.size());
      QSqlDatabase clone = QSqlDatabase::cloneDatabase(database, name);
      clone.open();
      object->UseDataBase(clone);
    }
    return object;
  }

  FakeAccessPoints scripts;
  interp::TBuiltinRegistry registry;
  TFrameExecutor executor;
  interp::test::FakeRuntimeLayer layer;
  AnsweringInput input;
  interp::TCompilerHost host;
  QSqlDatabase database;
  std::deque<std::unique_ptr<FakeServiceObject>> objects;  // lent ones, kept for assertions
  FakeServiceObject service;
  interp::TiCodeSource variables;
  std::unique_ptr<interp::TiCompiler> compiler;
};

}  // namespace zr::builtins::test
