// A credit collection: the payer is charged, with principal and card fall-backs, the receiver is
// credited and the platform's share is taken from the receiver.
#pragma once

#include <QString>
#include <memory>

#include "script/interpreter/BuiltinInterface.h"
#include "script/payments/MoneyHooks.h"
#include "script/payments/query/PaymentQuery.h"
#include "script/services/AccountServices.h"

namespace zr::runtime {
class TServerObjectLight;
}

namespace zr::payments {

using interp::TAllResultTypeExtended;
// What one collection is asked to do.
using TCollection = builtins::IAccountServices::TCollection;

inline const QString kInsufficientBalance = QStringLiteral("Insufficient Balance.");

class TCreditCollection final {
 public:
  explicit TCreditCollection(runtime::TServerObjectLight& Object);
  ~TCreditCollection();

  // One collection into Result (also the record of its fall-backs); never raises.
  void Run(const TCollection& Collection, TAllResultTypeExtended& Result);

  // Test seam: handed to the collection's hooks.
  TMoneyHooks::TRan HookRan;

 private:
  void Steps();
  bool FindParties();
  bool BeforeHooksPassed();
  // The balance read and its fall-backs; false when the collection ends here.
  bool BalanceChosen();
  bool FellBack(int Type, bool FromPrincipal, bool FromCard);
  void Insufficient();
  bool Posted();
  int OutputType();
  double LockedBalance();
  void PaymentRequest();
  qint64 PostRow(int Kind, double Amount);
  void Share();
  double ShareRate();
  void ShareRecord(double Rate, double Amount);
  QString CountryCode(qint64 AccountID);
  void Notices();
  void NoticeRow();
  void AfterHooks();
  void End();
  void Failed(const std::exception& Error);

  runtime::TServerObjectLight& object_;
  const TCollection* collection_ = nullptr;
  TAllResultTypeExtended* result_ = nullptr;
  std::unique_ptr<TPaymentQuery> query_;
  std::unique_ptr<TMoneyHooks> hooks_;
  TMovement movement_;
  QString debitCurrency_, itemDesignation_, itemDescription_;
  double rate_ = 1;
  int type_ = 0, output_ = 0;
  qint64 requestID_ = 0;
  int ownTransaction_ = -1;
};

}  // namespace zr::payments
