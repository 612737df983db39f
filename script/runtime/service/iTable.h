// The row inserter of service objects: one bound row at a time, values always bound;
// rows of the account transactions table also keep the account's balance row.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "script/runtime/service/InsertText.h"

namespace zr::runtime {

class TServerObjectLight;

class TiTable final {
 public:
  QString FDataBaseName, FSessionName, FTableName, FSite;
  bool FActive = false;
  bool FAppended = false;
  QStringList FFieldsList;    // lower case, in the order first set
  QStringList FFieldsValues;  // parallel
  QString Text;               // the last insert in literal form, for error texts only
  TServerObjectLight* ServerObject = nullptr;
  QSqlDatabase DataConnection;
  // What the last post left: the row's NEng (0 when the server gave none) and, for a ledger row,
  // the Amount its balance row holds now.
  qint64 PostedID = 0;
  std::optional<double> PostedBalance;
  // Balance rows a caller found missing under its own lock: posting inserts them at once
  // instead of first trying to move them. Each key is used once.
  struct TBalanceKey {
    qint64 AccountID = 0;
    QString Currency;
    int TransactionType = 0;
    bool operator==(const TBalanceKey&) const = default;
  };
  QList<TBalanceKey> AbsentBalances;

  // A null value is stored as an empty text; a set name (any case) is replaced.
  void SetFieldValue(const QString& FieldName, const QVariant& Value);
  // The pending value of a column; none when it is not set.
  std::optional<QString> FieldValue(const QString& FieldName) const;

  // Throws EDatabaseError (database failures, failed preconditions unless Silent) or
  // EZRException; Silent only quiets the preconditions and the station message.
  TiResult Post(bool SkipCheckFloating, bool Silent, bool AcceptZRSpecialChar, int InsertVersion);

 private:
  void FixFloatsAndDates();
  void LedgerLineFields();
  void StandAloneOperator();
  void ExecuteInsert(bool AcceptZRSpecialChar);
  void PostLedger(bool AcceptZRSpecialChar);
  void UpdateBalance();
  [[noreturn]] void FailRoad(const QString& message, bool database, bool built, bool Silent,
                             int InsertVersion);
  void Set(const QString& name, const QString& value);
  QString ValueOr(const QString& name, const QString& fallback) const;
};

// Pure: the date text as year-month-day without padding, "1000-01-01" when none of
// the formats reads it.
QString NormalizedDate(const QString& value, const QStringList& formats);

}  // namespace zr::runtime
