// The terminal and JSON families behind the frame executor, with a service object whose protocol
// records the screens sent to the terminal and filters them as a USSD handset needs, a session
// on the terminal road, an answer path and test rows over the shared terminal screens.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/TerminalScreens.h"
#include "script/builtins/json/JsonBuiltins.h"
#include "script/builtins/terminal/TerminalBuiltins.h"
#include "script/interpreter/Compiler.h"
#include "tests/support/script/BuiltinArgs.h"
#include "tests/support/script/BuiltinsFixture.h"
#include "tests/support/script/ScreenProtocol.h"

namespace zr::builtins::test {

class ScreenServiceObject final : public interp::test::FakeServiceObject {
 public:
  ScreenServiceObject() { UseProtocol(screenProtocol); }
  ScreenProtocol screenProtocol;
};

// Rows that reach the shared screens the way the data built-ins of other families do.
inline void ConsentWork(TBuiltinCall& c) {
  if (!RealSessionGate(c) || !ProductionGate(c)) return;
  const TContextItems items =
      c.Count() > 0 && c.Text(0) == u"always" ? TContextItems::Always : TContextItems::GraphicOnly;
  if (!AccessConfirmation(
          c, {QStringLiteral(" wants your relations"), QStringLiteral(" veut vos relations")},
          items))
    return;
  c.Result.ResultString = QStringLiteral("answer:") + c.Result.ResultString;
}

inline void FailingWork(TBuiltinCall& c) {
  SetString(c, QStringLiteral("before"));
  throw std::runtime_error("no terminal");
}

inline void RegisterTerminalTestFamilies(interp::TBuiltinRegistry& registry) {
  RegisterTerminalBuiltins(registry);
  RegisterJsonBuiltins(registry);
  using enum TCountRule;
  RegisterRows(
      registry,
      {UntypedRow({"ASKCONSENT"}, AtLeast, 0, ")]", TExceptionForm::Outer, &ConsentWork),
       UntypedRow({"FAILINGSCREEN"}, AtLeast, 0, ")]", TExceptionForm::StationLog, &FailingWork)});
}

// Service: ScreenServiceObject, or another service object with the same session, screen
// protocol and database members.
template <typename Service = ScreenServiceObject>
struct TerminalFixtureOf : FamilyFixture<Service> {
  using Base = FamilyFixture<Service>;
  using Base::executor;
  using Base::run;
  using Base::service;

  explicit TerminalFixtureOf(
      void (*registerFamilies)(interp::TBuiltinRegistry&) = &RegisterTerminalTestFamilies)
      : Base(registerFamilies) {
    interp::TInputTiming& t = run.layer.timing;
    // On the wire; 20 looks of 1 ms when nobody answers (AnswerNext's screens wait for theirs).
    t.InputsTimeOutTerminal = 10;
    t.InputsLoopWaitTime = 1;
    t.InputsExitOnAbort = true;
    interp::TTerminalUserSession& s = service.session;
    s.SessionID = QStringLiteral("S1");
    s.IsActiveSession = 1;
    s.LanguageID = QStringLiteral("EN");
    s.OwnerAccountID = 57;
    // The test rows are not in the catalogue: allowed as if checked before.
    *run.compiler->ListBoxFunctionsPFChecked << "ASKCONSENT"
                                             << "FAILINGSCREEN";
  }
  ~TerminalFixtureOf() { service.DropDataBase(); }

  // Production on a host platform: built-ins take the terminal road.
  void OnTerminalRoad(const char* platform = "PF_HUBHOST") {
    run.compiler->InProduction = true;
    run.compiler->ZRPlatform = QString::fromLatin1(platform);
  }

  // An in-memory database holding the requester names.
  void UseNames() {
    names = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                      QUuid::createUuid().toString(QUuid::Id128));
    names.setDatabaseName(QStringLiteral(":memory:"));
    names.open();
    QSqlQuery q(names);
    q.exec(QStringLiteral("CREATE TABLE zrAccounts (NEng TEXT, HolderName TEXT)"));
    q.exec(QStringLiteral("CREATE TABLE zrussdaccesspointsfolders (NEng TEXT, Name TEXT)"));
    q.exec(QStringLiteral("INSERT INTO zrAccounts VALUES ('57', 'Shop A')"));
    q.exec(QStringLiteral("INSERT INTO zrussdaccesspointsfolders VALUES ('44', 'Quiz')"));
    service.UseDataBase(names);
  }

  TAllResultTypeExtended Call(const char* name, const std::vector<Arg>& args) {
    std::vector<interp::TiExpressionRecord> records = Records(args);
    run.compiler->InputsRequestCounter = 0;  // every screen goes out as the first prompt
    return executor.AssignFunctions(*run.compiler, QString::fromLatin1(name), records, false);
  }

  // Answers the next pending input with Answer from another thread, as the terminal would; the
  // screen waits for that answer however late the thread runs.
  std::thread AnswerNext(const QString& answer) {
    return run.layer.AnswerFromAnotherThread(
        int(Inputs()), [answer](interp::TInputRecord& r) { r.InputReceived = answer; });
  }
  std::size_t Inputs() {
    std::lock_guard lock(run.layer.mutex);
    return run.layer.inputs.size();
  }
  QString LastScreen() const {
    const QStringList& screens = service.screenProtocol.screens;
    return screens.isEmpty() ? QString() : screens.last();
  }

  QSqlDatabase names;
};

using TerminalFixture = TerminalFixtureOf<>;

}  // namespace zr::builtins::test
