// The balance and transfer families behind the frame on the terminal double: a service object
// that records its account operations, opens transactions and keeps the screens, a session of
// the platform's own code, and the names the confirmation screen reads.
#pragma once

#include <QSqlQuery>

#include "script/builtins/balances/BalanceBuiltins.h"
#include "script/builtins/transfers/TransferBuiltins.h"
#include "tests/support/script/HostServiceObject.h"
#include "tests/support/script/RecordingAccountServices.h"
#include "tests/support/script/TerminalFixture.h"

namespace zr::builtins::test {

class MoneyServiceObject final : public HostServiceObject, public RecordingAccountServices {
 public:
  MoneyServiceObject() { UseProtocol(screenProtocol); }
  ScreenProtocol screenProtocol;
};

inline void RegisterMoneyFamilies(interp::TBuiltinRegistry& registry) {
  RegisterBalanceBuiltins(registry);
  RegisterTransferBuiltins(registry);
}

struct MoneyFixture : TerminalFixtureOf<MoneyServiceObject> {
  explicit MoneyFixture(
      void (*registerFamilies)(interp::TBuiltinRegistry&) = &RegisterMoneyFamilies)
      : TerminalFixtureOf(registerFamilies) {
    interp::TTerminalUserSession& s = service.session;
    s.OwnerAccountID = 9;
    s.AccountID = 77;
    s.UserID = 5;
    run.compiler->DatabaseEnabled = true;
    UseNames();
    QSqlQuery q(names);
    q.exec(QStringLiteral("INSERT INTO zrAccounts VALUES ('314', 'Ama Shop')"));
    q.exec(QStringLiteral("INSERT INTO zrussdaccesspointsfolders VALUES ('12', 'Boutique')"));
  }

  // CREDIT_TRANSFER_DIRECT with text arguments, the terminal answering Answer when given.
  TAllResultTypeExtended Transfer(const QStringList& args, const QString& answer = {}) {
    std::thread terminal;
    if (!answer.isNull()) terminal = AnswerNext(answer);
    run.compiler->InputsRequestCounter = 0;
    TAllResultTypeExtended r = CallTexts("CREDIT_TRANSFER_DIRECT", args);
    if (terminal.joinable()) terminal.join();
    return r;
  }
};

}  // namespace zr::builtins::test
