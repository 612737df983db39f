// Scripts run as zr-script-run runs them, in production on the test database with the real
// ledger, between the parties of the transfer fixture.
#pragma once

#include <QHash>
#include <functional>

#include "script/interpreter/TerminalUserSession.h"
#include "tests/script/payments/TransferDbFixture.h"
#include "tests/support/script/SocialTablesLock.h"
#include "tools/script-run/ScriptRun.h"

namespace zr::builtins::test {

class MoneyScriptDb : public payments::test::TransferDb {
 protected:
  void SetUp() override {
    TransferDb::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Social and messaging tests empty these tables; take turns with them.
    ASSERT_TRUE(LockSocialTables(db));
    payer = alice;
    payerUser = aliceUser;
  }

  // The script's variables after a run whose session's user is payer/payerUser; answers make
  // the session live.
  QHash<QString, QString> RunScript(const QString& script, qint64 owner,
                                    const QStringList& answers = {}) {
    tools::TScriptRunOptions o;
    o.Role = QStringLiteral("PF_HUBHOST");
    o.Database = zr::test::TestConnectionText();
    o.Production = true;
    o.AccountID = payer;
    o.UserID = payerUser;
    o.OwnerAccountID = owner;
    o.Language = language;
    o.GUIType = guiType;
    o.LiveSession = !answers.isEmpty() || live;
    o.Answers = answers;
    o.AdjustSession = adjust;
    const tools::TScriptRunOutcome outcome = tools::RunScriptText(script, o);
    errors = outcome.Errors;
    screens = outcome.Screens;
    QHash<QString, QString> values;
    for (const auto& [name, value] : outcome.Variables) values.insert(name, value);
    return values;
  }
  // One statement's first column for the payer, e.g. Count("zrsponsoring", "UserAccountID").
  QString Count(const QString& table, const QString& column) {
    return One(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2=%3").arg(table, column).arg(payer));
  }

  qint64 payer = 0, payerUser = 0;
  QString language = QStringLiteral("EN");
  int guiType = 0;
  bool live = false;
  std::function<void(interp::TTerminalUserSession&)> adjust;
  QString errors;
  QStringList screens;
};

}  // namespace zr::builtins::test
