// Statements of the payment services on the service object's connection.
#include "script/payments/query/PaymentQuery.h"

#include "script/runtime/service/ServerObjectLight.h"

namespace zr::payments {

// Runs the payment services' SQL on the service object's own connection: the constructor makes
// sure it is open, and Open and Exec both pass through Prepare to load the text and bind the
// values.
void OpenIfClosed(runtime::TServerObjectLight& Object) {
  if (!Object.HasDataBase() || !Object.DataBase.isOpen()) Object.EnsureOpen();
}

TPaymentQuery::TPaymentQuery(runtime::TServerObjectLight& Object) {
  OpenIfClosed(Object);
  query_ = std::make_unique<interp::TZRSADOQuery>(Object.Host().RuntimeLayer());
  query_->SetConnection(Object.DataBase);
}

void TPaymentQuery::Prepare(const QStringList& Lines, std::initializer_list<TBound> Values) {
  // Closing first lets one object run several statements, but rows from an earlier Open are gone
  // afterwards.
  query_->Close();
  query_->SetParamCheck(false);
  query_->SQL = Lines;
  for (const TBound& value : Values)
    query_->SetParamValue(QString::fromLatin1(value.Name), value.Value);
}

TPaymentQuery& TPaymentQuery::Open(const QStringList& Lines, std::initializer_list<TBound> Values) {
  Prepare(Lines, Values);
  query_->Open();
  return *this;
}

int TPaymentQuery::Exec(const QStringList& Lines, std::initializer_list<TBound> Values) {
  Prepare(Lines, Values);
  query_->ExecSQL();
  // Conditional updates rely on this count to learn whether their WHERE clause matched.
  return query_->RowsAffected();
}

}  // namespace zr::payments
