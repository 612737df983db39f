// Operator numbers: the process lock keeps runs of one process in turn; the increment itself is
// one statement and the first row meets the unique key, so other processes never share a number.
#include "script/payments/OperatorNumbers.h"

#include <QMutexLocker>

#include "script/interpreter/Errors.h"
#include "script/payments/query/PaymentQuery.h"
#include "script/runtime/service/ServerObjectLight.h"
#include "script/runtime/service/iTable.h"

namespace zr::payments {

// Overwrites the refusal that GetFinancialOperatorLastTransactionID puts in Result beforehand, so
// it may run only once the number is really stored.
void TOperatorNumbers::Answer(qint64 Number, const QString& Text, TAllResultTypeExtended& Result) {
  Result.ResultBoolean = true;
  Result.ResultInteger = Number;
  Result.ResultString = QStringLiteral("Successfull");
  Result.ResultString1 = Text;
}

// LAST_INSERT_ID(expression) stores the raised value for this connection as well as in the row.
// With 41 stored, the UPDATE writes 42 and the SELECT reads 42 back, even if another process has
// raised the row to 43 meanwhile. Both statements must therefore run on one connection with no
// insert between them.
bool TOperatorNumbers::Increment(qint64 OperatorID, TAllResultTypeExtended& Result) {
  const QString id = QString::number(OperatorID);
  TPaymentQuery query(object_);
  const int changed =
      query.Exec({QStringLiteral("UPDATE zrfinancialoperatorstransactionsids SET "
                                 "LastTransactionID=LAST_INSERT_ID(LastTransactionID+1)"),
                  QStringLiteral("WHERE OperatorID=:OperatorID"), QStringLiteral("LIMIT 1")},
                 {{"OperatorID", id}});
  // Adding one alters a stored number, so a row that was found counts as changed. Zero means there
  // is no row for this operator, and Result is left untouched.
  if (changed < 1) return false;
  query.Open({QStringLiteral("SELECT LAST_INSERT_ID() AS LastTransactionID, LastTransactionText "
                             "FROM zrfinancialoperatorstransactionsids"),
              QStringLiteral("WHERE OperatorID=:OperatorID"), QStringLiteral("LIMIT 1")},
             {{"OperatorID", id}});
  interp::TZRSADOQuery& row = query.Rows();
  Answer(row.FieldByNameInt64(QStringLiteral("LastTransactionID")),
         row.FieldByName(QStringLiteral("LastTransactionText")), Result);
  return true;
}

bool TOperatorNumbers::IsOperator(qint64 OperatorID) {
  TPaymentQuery query(object_);
  query.Open({QStringLiteral("SELECT NEng FROM zrfinancialoperators"),
              QStringLiteral("WHERE AccountID=:AccountID"), QStringLiteral("LIMIT 1")},
             {{"AccountID", QString::number(OperatorID)}});
  return !query.Empty();
}

// Called only after Increment found no row and IsOperator found the operator.
void TOperatorNumbers::First(qint64 OperatorID, TAllResultTypeExtended& Result) {
  runtime::TiTable& table = *object_.iTable;
  if (!object_.iTableAppend(&table, QStringLiteral("zrfinancialoperatorstransactionsids"), {}))
    throw interp::EZRException(QStringLiteral("No row inserter"));
  table.SetFieldValue(QStringLiteral("OperatorID"), QString::number(OperatorID));
  table.SetFieldValue(QStringLiteral("LastTransactionID"), QStringLiteral("1"));
  table.SetFieldValue(QStringLiteral("LastTransactionText"), QString());
  try {
    // The number 1 is answered only after the insert went through. If the insert fails and
    // Increment then finds no row either, the failure was no duplicate key and the database error
    // is raised again.
    table.Post(false, false, false, 2);
    Answer(1, QString(), Result);
  } catch (const interp::EDatabaseError&) {
    // Another process wrote the row first (OperatorID is unique): count on through it.
    if (!Increment(OperatorID, Result)) throw;
  }
}

TAllResultTypeExtended TOperatorNumbers::GetFinancialOperatorLastTransactionID(qint64 OperatorID) {
  TAllResultTypeExtended r;
  r.ResultBoolean = false;
  r.ResultInteger = 0;
  r.ResultString = QStringLiteral("Invalid OperatorID (%1)").arg(OperatorID);
  if (OperatorID == 0) return r;
  // Held until return, so the increment, the operator check and the first insert, which fills the
  // object's shared iTable, form one turn.
  QMutexLocker lock(&object_.Host().CSTransactionObject());
  try {
    if (Increment(OperatorID, r)) return r;
    if (!IsOperator(OperatorID)) {
      // ResultInteger 1 is also a valid first number, so callers must look at ResultBoolean first.
      r.ResultInteger = 1;
      r.ResultString = QStringLiteral("Unknowed OperatorID");
      return r;
    }
    First(OperatorID, r);
  } catch (const std::exception& e) {
    const auto* known = dynamic_cast<const interp::EZRException*>(&e);
    r.ResultBoolean = false;
    r.ResultInteger = 0;
    r.ResultString = known ? known->Message() : QString::fromUtf8(e.what());
    // Errors is filled only here, which tells a raised failure from a refused OperatorID.
    r.Errors = r.ResultString;
  }
  return r;
}

}  // namespace zr::payments
