// The device-requests family behind the frame, in production on an active graphic session of
// account 12, user 5 in no application, owned by account 20: a terminal double answering the
// inputs in order and an in-memory database of requester names.
#pragma once

#include <QSqlQuery>

#include "script/builtins/devicerequests/DeviceRequestBuiltins.h"
#include "tests/support/script/TerminalDouble.h"
#include "tests/support/script/TerminalFixture.h"

namespace zr::builtins::test {

struct DeviceRequestsFixture : TerminalFixture {
  DeviceRequestsFixture() : TerminalFixture(&RegisterDeviceRequestBuiltins) {
    OnTerminalRoad();
    interp::TTerminalUserSession& s = service.session;
    s.GUIType = 1;
    s.AccountID = 12;
    s.UserID = 5;
    s.OwnerAccountID = 20;
    UseNames();
    QSqlQuery q(names);
    q.exec(QStringLiteral("INSERT INTO zrAccounts VALUES ('20', 'Kofi Shop'), ('9', 'Head')"));
    q.exec(QStringLiteral("INSERT INTO zrussdaccesspointsfolders VALUES ('70', 'Market')"));
  }

  void ReturnedValue(const char* value) {
    run.compiler->iMainExpression->Variables.push_back({"EXTERNALRETURNEDVALUE", value, "STRING"});
  }

  // The call with the terminal answering Answers in order.
  TAllResultTypeExtended Ask(const char* name, const std::vector<Arg>& args,
                             const QStringList& answers = {}) {
    terminal.Answer(answers);
    return Call(name, args);
  }

  // Screen Index's items (kind, raw text, text).
  QList<ScreenItem> Items(int index) const { return ScreenItems(terminal.screens.value(index)); }
  QStringList Kinds(int index) const {
    return ScreenColumn(terminal.screens.value(index), interp::TUssdMenu::ColInput);
  }

  TerminalDouble terminal{run.layer, service.screenProtocol.screens};
};

}  // namespace zr::builtins::test
