// The FDO, list-view, named-query and array families behind the frame executor, for a script
// owned by a given account, and the test database as FDO connection lines.
#pragma once

#include <QSqlDatabase>

#include "script/builtins/arrays/ArrayBuiltins.h"
#include "script/builtins/connections/ConnectionBuiltins.h"
#include "script/builtins/frame/ArrayStore.h"
#include "script/builtins/listviews/ListViewBuiltins.h"
#include "script/builtins/queries/QueryBuiltins.h"
#include "script/interpreter/Compiler.h"
#include "script/interpreter/SQLConnection.h"
#include "tests/support/script/BuiltinsFixture.h"

namespace zr::builtins::test {

inline void RegisterConnectionFamilies(interp::TBuiltinRegistry& registry) {
  RegisterConnectionBuiltins(registry);
  RegisterListViewBuiltins(registry);
  RegisterQueryBuiltins(registry);
  RegisterArrayBuiltins(registry);
}

struct ConnectionFixture : FamilyFixture<interp::test::FakeServiceObject> {
  explicit ConnectionFixture(qint64 owner) : FamilyFixture(&RegisterConnectionFamilies) {
    service.session.OwnerAccountID = owner;
    service.session.AccountID = owner;
    service.session.OwnerPwd = QStringLiteral("pw");
    service.session.SessionID = QStringLiteral("S1");
  }
  ~ConnectionFixture() {
    // The named queries go before their connections.
    if (run.compiler) {
      run.compiler->SQLQuery.clear();
      run.compiler->SQLQueryFDO.clear();
      run.compiler->SQLDatabase.clear();
    }
    service.DropDataBase();
  }

  void OnDatabase(const QSqlDatabase& db) {
    run.compiler->InProduction = true;
    service.UseDataBase(db);
  }

  // A named array of one column.
  void Lines(const QString& name, const QStringList& lines) {
    const int index = FindOrCreateArray(*run.compiler, name);
    for (const QString& line : lines) {
      ArrayDimension(*run.compiler, index, 0).append(line);
      ArrayDimension(*run.compiler, index, 1).append(QString());
      ArrayDimension(*run.compiler, index, 2).append(QString());
    }
  }

  // A named array of (name, value) rows.
  void Pairs(const QString& name, const QList<QPair<QString, QString>>& items) {
    const int index = FindOrCreateArray(*run.compiler, name);
    for (const auto& [first, second] : items) {
      ArrayDimension(*run.compiler, index, 0).append(first);
      ArrayDimension(*run.compiler, index, 1).append(second);
      ArrayDimension(*run.compiler, index, 2).append(QString());
    }
  }

  // A call whose argument Index is typed Type (the others texts).
  TAllResultTypeExtended CallTyped(const char* name, const QStringList& texts, int index,
                                   const char* type = "INTEGER") {
    std::vector<interp::TiExpressionRecord> args;
    for (int i = 0; i < texts.size(); ++i) {
      interp::TiExpressionRecord record;
      record.TypeVariable = QString::fromLatin1(i == index ? type : "STRING");
      record.ElementValeur = texts[i];
      args.push_back(record);
    }
    return executor.AssignFunctions(*run.compiler, QString::fromLatin1(name), args, false);
  }
};

// The test database as FDO parameter lines (TCP, as the lines name a server and a port).
inline QStringList TestDatabaseLines() {
  return {QStringLiteral("DriverID=MySQL"),
          QStringLiteral("Server=") + qEnvironmentVariable("ZR_TEST_DB_HOST"),
          QStringLiteral("Port=") + qEnvironmentVariable("ZR_TEST_DB_PORT"),
          QStringLiteral("Database=") + qEnvironmentVariable("ZR_TEST_DB_NAME"),
          QStringLiteral("User_Name=") + qEnvironmentVariable("ZR_TEST_DB_USER"),
          QStringLiteral("Password=") + qEnvironmentVariable("ZR_TEST_DB_PASSWORD")};
}

}  // namespace zr::builtins::test
