// The social and messaging families behind the frame executor, with a service object that
// records its account operations and mails (and runs queries on a database when given one), a
// runtime layer that lends a second such object, and a desktop input that records its prompts.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <memory>

#include "script/builtins/frame/BuiltinFrame.h"
#include "script/builtins/messaging/MailService.h"
#include "script/builtins/messaging/MessagingBuiltins.h"
#include "script/builtins/social/SocialBuiltins.h"
#include "script/interpreter/Compiler.h"
#include "script/interpreter/DispatchRegistry.h"
#include "script/interpreter/UserInputDialog.h"
#include "tests/support/script/BuiltinArgs.h"
#include "tests/support/script/FakeRuntime.h"
#include "tests/support/script/RecordingAccountServices.h"
#include "tests/support/script/SocialTablesLock.h"

namespace zr::builtins::test {

// The shared service-object double with account operations and mails recorded.
class AccountServiceObject final : public interp::test::FakeServiceObject,
                                   public RecordingAccountServices,
                                   public IMailService {
 public:
  AccountServiceObject() { connectionString = QStringLiteral("db=zr_test"); }
  void WriteStationMessage(const QString& m, const QString&, const QString&) override {
    stationMessages.append(m);
  }

  // Mails: each request kept; ResultBoolean set unless mailFailure is set.
  interp::TAllResultTypeExtended SendMail(const TMailRequest& request) override {
    mails.push_back(request);
    interp::TAllResultTypeExtended r;
    r.ResultBoolean = mailFailure.isEmpty();
    r.ResultString = mailFailure.isEmpty() ? QStringLiteral("Sent") : mailFailure;
    return r;
  }

  // The value of a column of a kept row.
  QString Column(int row, const char* name) const {
    for (const auto& f : rows[row].second)
      if (f.first == QLatin1StringView(name)) return f.second.toString();
    return QStringLiteral("<none>");
  }

  std::vector<TMailRequest> mails;
  QString mailFailure;
};

class LendingLayer final : public interp::IRuntimeLayer {
 public:
  interp::TRuntimeCounters& Counters() override { return counters; }
  bool DatabaseEnabled() const override { return false; }
  bool DEBUG_Global() const override { return false; }
  bool LOGS_Global() const override { return false; }
  bool DEBUG_SQLOpenErrors() const override { return false; }
  bool DEBUG_SQLExecuteErrors() const override { return false; }
  interp::IServiceObject* ServerObjectLightGet(const QString& connection, QSqlDatabase*,
                                               const QString&) override {
    lentFor.append(connection);
    return &pooled;
  }
  bool GarbageCollect(interp::IServiceObject* object, int type, bool) override {
    handedBack.append({object, type});
    return true;
  }
  bool LogObjectAdd(const QString& c, const QString& v, int, int) override {
    logs.append(c + u'|' + v);
    return true;
  }
  interp::TInputTiming InputTiming() const override { return timing; }

  interp::TRuntimeCounters counters;
  AccountServiceObject pooled;
  QStringList lentFor;
  QList<QPair<interp::IServiceObject*, int>> handedBack;
  QStringList logs;
  interp::TInputTiming timing;
};

class RecordingInput final : public interp::IUserInput {
 public:
  QString GetInput(interp::TiCompiler&, const QString& header, const QString& inputs, int timeOut,
                   const QString&, const QString&, const QString&, const QString&) override {
    prompts.append(header);
    promptInputs.append(inputs);
    timeOuts.append(timeOut);
    return answer;
  }
  QStringList prompts, promptInputs;
  QList<int> timeOuts;
  QString answer = QStringLiteral("1");
};

struct SocialFixture {
  SocialFixture() : executor(registry) {
    RegisterSocialBuiltins(registry);
    RegisterMessagingBuiltins(registry);
    interp::TCompilerHost host;
    host.RuntimeLayer = &layer;
    host.BuiltinExecutor = &executor;
    host.UserInput = &input;
    host.ExecutableName = QStringLiteral("zandorel");
    compiler = std::make_unique<interp::TiCompiler>(host);
    compiler->ServerObjectLight = &service;
  }
  // Tests lend other service objects that end before the fixture: the interpreter ends on its own.
  ~SocialFixture() { compiler->ServerObjectLight = &service; }
  SocialFixture(const SocialFixture&) = delete;
  SocialFixture& operator=(const SocialFixture&) = delete;

  interp::TAllResultTypeExtended Call(const char* name, const std::vector<Arg>& args) {
    std::vector<interp::TiExpressionRecord> records = Records(args);
    return executor.AssignFunctions(*compiler, QString::fromLatin1(name), records, false);
  }

  interp::TBuiltinRegistry registry;
  TFrameExecutor executor;
  LendingLayer layer;
  RecordingInput input;
  AccountServiceObject service;
  std::unique_ptr<interp::TiCompiler> compiler;
};

}  // namespace zr::builtins::test
