// The statement, CRM and named-query families behind the frame executor, for a script owned by
// a given account, with a service object that records its account operations.
#pragma once

#include <QSqlDatabase>

#include "script/builtins/crm/CrmBuiltins.h"
#include "script/builtins/frame/ArrayStore.h"
#include "script/builtins/mysql/MysqlBuiltins.h"
#include "script/builtins/queries/QueryBuiltins.h"
#include "script/interpreter/Compiler.h"
#include "tests/support/script/BuiltinsFixture.h"
#include "tests/support/script/RecordingAccountServices.h"

namespace zr::builtins::test {

class LedgerServiceObject final : public interp::test::FakeServiceObject,
                                  public RecordingAccountServices {};

inline void RegisterStatementFamilies(interp::TBuiltinRegistry& registry) {
  RegisterMysqlBuiltins(registry);
  RegisterQueryBuiltins(registry);
  RegisterCrmBuiltins(registry);
}

struct StatementFixture : FamilyFixture<LedgerServiceObject> {
  explicit StatementFixture(qint64 owner) : FamilyFixture(&RegisterStatementFamilies) {
    service.session.OwnerAccountID = owner;
    service.session.OwnerPwd = QStringLiteral("pw");
    service.session.SessionID = QStringLiteral("S1");
  }
  ~StatementFixture() {
    run.compiler->SQLQuery.clear();  // the named queries go before their connection
    run.layer.pooled.DropDataBase();
    service.DropDataBase();
  }

  void OnDatabase(const QSqlDatabase& db) {
    run.compiler->InProduction = true;
    service.UseDataBase(db);
    run.layer.pooled.UseDataBase(db);
  }

  // A named array whose items are (name, value) pairs.
  void ParamsArray(const QString& name, const QList<QPair<QString, QString>>& items) {
    const int index = FindOrCreateArray(*run.compiler, name);
    for (const auto& [first, second] : items) {
      ArrayDimension(*run.compiler, index, 0).append(first);
      ArrayDimension(*run.compiler, index, 1).append(second);
      ArrayDimension(*run.compiler, index, 2).append(QString());
    }
  }
};

}  // namespace zr::builtins::test
