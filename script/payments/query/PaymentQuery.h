// Statements of the payment services: one clause per line, every value bound by name.
#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <memory>

#include "script/interpreter/BuiltinInterface.h"

namespace zr::runtime {
class TServerObjectLight;
}

namespace zr::payments {

// Opens the object's connection when it is not open; raises when the object has none. An open
// connection is used as it is: opening again would set its isolation level again.
void OpenIfClosed(runtime::TServerObjectLight& Object);

struct TBound {
  const char* Name;  // without the colon
  QString Value;
};

// A query on the object's own connection, opened first; raises when the object has none.
class TPaymentQuery final {
 public:
  explicit TPaymentQuery(runtime::TServerObjectLight& Object);

  // Runs a SELECT; the rows stay readable through Rows().
  TPaymentQuery& Open(const QStringList& Lines, std::initializer_list<TBound> Values = {});
  // Runs any other statement; the number of rows it changed.
  int Exec(const QStringList& Lines, std::initializer_list<TBound> Values = {});
  interp::TZRSADOQuery& Rows() { return *query_; }
  bool Empty() const { return query_->GetRecordCount() == 0; }

 private:
  void Prepare(const QStringList& Lines, std::initializer_list<TBound> Values);

  std::unique_ptr<interp::TZRSADOQuery> query_;
};

}  // namespace zr::payments
