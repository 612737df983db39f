// The table-row, SMS and external-payment families behind the frame executor, for a script owned
// by a given account, with a service object that records its account operations.
#pragma once

#include <QSqlDatabase>
#include <utility>

#include "script/builtins/extpayments/ExtPaymentBuiltins.h"
#include "script/builtins/sms/SmsBuiltins.h"
#include "script/builtins/tablerows/TableRowBuiltins.h"
#include "script/interpreter/Compiler.h"
#include "tests/support/script/BuiltinsFixture.h"
#include "tests/support/script/RecordingAccountServices.h"

namespace zr::builtins::test {

class AccountsServiceObject final : public interp::test::FakeServiceObject,
                                    public RecordingAccountServices {};

inline void RegisterAccountFamilies(interp::TBuiltinRegistry& registry) {
  RegisterTableRowBuiltins(registry);
  RegisterSmsBuiltins(registry);
  RegisterExtPaymentBuiltins(registry);
}

struct AccountFamiliesFixture : FamilyFixture<AccountsServiceObject> {
  explicit AccountFamiliesFixture(qint64 owner) : FamilyFixture(&RegisterAccountFamilies) {
    service.session.OwnerAccountID = owner;
    service.session.OwnerPwd = QStringLiteral("pw");
  }
  ~AccountFamiliesFixture() { service.DropDataBase(); }

  void OnDatabase(const QSqlDatabase& db) {
    run.compiler->InProduction = true;
    service.UseDataBase(db);
  }

  // A call whose arguments are (type, text) pairs.
  TAllResultTypeExtended CallTyped(const char* name,
                                   const QList<std::pair<QString, QString>>& typed) {
    std::vector<interp::TiExpressionRecord> args;
    for (const auto& [type, text] : typed) {
      interp::TiExpressionRecord record;
      record.TypeVariable = type;
      record.ElementValeur = text;
      args.push_back(record);
    }
    return executor.AssignFunctions(*run.compiler, QString::fromLatin1(name), args, false);
  }
};

}  // namespace zr::builtins::test
