// The registration of an account and its root user from a full data array: the refusals, then the
// account and its user together, then the country fan, the platform page and the owner link.
#pragma once

#include <QStringList>
#include <functional>
#include <memory>

#include "script/interpreter/BuiltinInterface.h"
#include "script/payments/query/PaymentQuery.h"

namespace zr::runtime {
class TServerObjectLight;
}

namespace zr::payments {

using interp::TAllResultTypeExtended;

class TAccountRegistration final {
 public:
  explicit TAccountRegistration(runtime::TServerObjectLight& Object);
  ~TAccountRegistration();

  // Never raises. Position 15 of the data array is rewritten with the cleaned phone number.
  TAllResultTypeExtended Run(QStringList& DataArray, qint64 PageAccountOwnerID, int AccountType);

  // Runs between the account row and its user; tests make it fail.
  std::function<void()> AfterAccount;

 private:
  void Steps();
  QString Refusal();
  void Create();
  qint64 PostAccount();
  qint64 PostUser(qint64 AccountID, const QString& Password);
  void Pages(qint64 AccountID, qint64 UserID, const QString& Password);
  void WriteFan(qint64 AccountID, qint64 UserID, qint64 CountryPage);
  void WriteLink(qint64 AccountID, qint64 UserID, const QString& Password);
  void Undo();
  void End();

  runtime::TServerObjectLight& object_;
  QStringList* data_ = nullptr;
  qint64 owner_ = 0;
  int accountType_ = 0;
  TAllResultTypeExtended result_;
  std::unique_ptr<TPaymentQuery> query_;
  int ownTransaction_ = -1;
  qint64 newAccount_ = 0, newUser_ = 0;
  QString password_;
  bool locked_ = false;
};

}  // namespace zr::payments
