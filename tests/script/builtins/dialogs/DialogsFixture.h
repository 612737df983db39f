// The dialogs family behind the frame, in production on an active graphic session of the head
// office: a terminal double answering the inputs in order, the real desktop input dialog
// (offscreen) and an in-memory database of accounts, applications and installations.
#pragma once

#include <QLabel>
#include <QSqlQuery>

#include "script/builtins/dialogs/DialogBuiltins.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/interpreter/windows/UserInput.h"
#include "tests/support/script/TerminalDouble.h"
#include "tests/support/script/TerminalFixture.h"

namespace zr::builtins::test {

struct DialogsFixture : TerminalFixture {
  DialogsFixture() : TerminalFixture(&RegisterDialogBuiltins) {
    // The desktop road asks the real dialog.
    interp::TCompilerHost host = run.compiler->Host();
    host.UserInput = &dialog;
    run.compiler = std::make_unique<interp::TiCompiler>(host);
    run.compiler->ServerObjectLight = &service;
    run.compiler->iExpressionErrorsMonitor = &monitor;
    OnTerminalRoad();
    interp::TTerminalUserSession& s = service.session;
    s.OwnerAccountID = kPlatformAccountID;
    s.GUIType = 1;
    s.AccountID = 12;
    s.UserID = 5;
    UseAccountsAndApps();
  }

  // Accounts 9 "Acme", 5 "L'Écho", the user's 12 (business) and 13 (plain); applications 44 "Quiz"
  // and 70 "Café" of account 5, 61 "Shop" of account 6.
  void UseAccountsAndApps() {
    UseNames();
    QSqlQuery q(names);
    q.exec(QStringLiteral("DROP TABLE zrAccounts"));
    q.exec(QStringLiteral("DROP TABLE zrussdaccesspointsfolders"));
    q.exec(
        QStringLiteral("CREATE TABLE zrAccounts (NEng TEXT, HolderName TEXT, AccountType TEXT)"));
    q.exec(
        QStringLiteral("CREATE TABLE zrussdaccesspointsfolders (NEng TEXT, Name TEXT, AccountID "
                       "INTEGER)"));
    q.exec(QStringLiteral(
        "CREATE TABLE zrussdaccesspointsfoldersinstalled (NEng INTEGER PRIMARY KEY, AccountID "
        "INTEGER, UserID INTEGER, AppID TEXT, AppAccountID INTEGER, Disabled TEXT, System TEXT, "
        "DateTime TEXT, IDDate INTEGER, IDDateTime INTEGER)"));
    q.exec(QStringLiteral(
        "INSERT INTO zrAccounts VALUES ('9', 'Acme', '1'), ('5', 'L''Écho', '1'), ('12', 'Ann', "
        "'1'), ('13', 'Bob', '0')"));
    q.exec(QStringLiteral(
        "INSERT INTO zrussdaccesspointsfolders VALUES ('44', 'Quiz', 5), ('70', 'Café', 5), "
        "('61', 'Shop', 6)"));
  }

  // The call with the terminal answering Answers in order.
  TAllResultTypeExtended Ask(const char* name, const std::vector<Arg>& args,
                             const QStringList& answers = {}) {
    terminal.Answer(answers);
    return Call(name, args);
  }

  // Column Index (2 Text … 12 Others) of a graphic screen, one value per item.
  static QStringList Column(const QString& screen, int index) {
    return ScreenColumn(screen, index);
  }

  QString DialogHeader() { return dialog.findChild<QLabel*>(QStringLiteral("TextHeader"))->text(); }

  interp::TUserInput dialog;
  TerminalDouble terminal{run.layer, service.screenProtocol.screens};
};

}  // namespace zr::builtins::test
