// The final step of a transfer between two accounts: the checks, the financial code, the hooks,
// the two ledger rows in one transaction, then the notices.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "script/interpreter/ResultRecord.h"
#include "script/payments/MoneyHooks.h"
#include "script/payments/query/PaymentQuery.h"
#include "script/services/AccountServices.h"

namespace zr::runtime {
class TServerObjectLight;
}

namespace zr::payments {

class TMessageRows;
using interp::TAllResultTypeExtended;
using TTransfer = builtins::IAccountServices::TTransfer;

inline const QString kTransferError = QStringLiteral("Server internal transfer error.");

class TAccountTransfer final {
 public:
  explicit TAccountTransfer(runtime::TServerObjectLight& Object);
  ~TAccountTransfer();

  // One transfer into Result; never raises.
  void Run(const TTransfer& Transfer, TAllResultTypeExtended& Result);

  // Test seam: called with the connection still in the own transaction, then after its commit.
  enum class TStage { BeforeCommit, AfterCommit };
  std::function<void(TStage)> Seam;
  // Test seam: handed to the movement's hooks.
  TMoneyHooks::TRan HookRan;

 private:
  void Steps();
  bool Checked();
  bool FindParties();
  bool CodeAccepted();
  bool PinFailed();
  bool BeforeHooksPassed();
  bool CurrencyAndGateway();
  bool Posted();
  int OutputType();
  double LockedPayerBalance(int OutputType);
  QString InsufficientText();
  void PostRows(int OutputType);
  qint64 PostRow(bool Debit, int OutputType);
  void Notices(int OutputType);
  void ReadNoticeFacts(int OutputType);
  TMessageRows NoticeRows();
  void NoticeToReceiver(int OutputType);
  void NoticeToSender();
  void ApplicationNotice(qint64 UserID, const QString& LanguageID, const QString& Body);
  QString TypeName(int Type);
  void AfterHooks(int OutputType);
  void End();
  void Failed(const char* Prefix, const std::exception& Error, bool Pooled);

  runtime::TServerObjectLight& object_;
  const TTransfer* transfer_ = nullptr;
  TAllResultTypeExtended* result_ = nullptr;
  std::unique_ptr<TPaymentQuery> query_;
  std::unique_ptr<TMoneyHooks> hooks_;
  TMovement movement_;
  QString encrypted_, pinKey_, amountText_;
  double fromFee_ = 0;
  qint64 userID_ = 0;
  bool balanceCheck_ = true;
  int ownTransaction_ = -1;
  int output_ = 0;  // the credit type the receiver gets
  // What the notices tell, read once for both parties after the commit.
  struct TNoticeParty {
    bool Found = false;
    qint64 RootUser = 0;
    QString LanguageID;
  };
  struct TNoticeFacts {
    double ReceiverBalance = 0, SenderBalance = 0;
    std::optional<QString> ReceiverTypeName, SenderTypeName;
    TNoticeParty Receiver, Sender, Head;
  } notice_;
};

}  // namespace zr::payments
