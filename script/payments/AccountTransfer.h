// The final step of a transfer between two accounts: the checks, the financial code, the hooks,
// the two ledger rows in one transaction, then the notices.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "script/interpreter/BuiltinInterface.h"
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
  void ReadFacts();
  bool FindParties();
  bool CodeAccepted();
  bool PinFailed();
  bool BeforeHooksPassed();
  bool CurrencyAndGateway();
  bool Posted();
  int OutputType() const;
  double LockedPayerBalance(int OutputType);
  QString InsufficientText();
  void PostRows(int OutputType);
  qint64 PostRow(bool Debit, int OutputType);
  void Notices(int OutputType);
  TMessageRows NoticeRows();
  void NoticeToReceiver(int OutputType);
  void NoticeToSender();
  void ApplicationNotice(qint64 UserID, const QString& LanguageID, const QString& Body);
  void AfterHooks(int OutputType);
  void End();
  void Failed(const char* Prefix, const std::exception& Error, bool Pooled);

  runtime::TServerObjectLight& object_;
  const TTransfer* transfer_ = nullptr;
  TAllResultTypeExtended* result_ = nullptr;
  std::unique_ptr<TPaymentQuery> query_;
  std::unique_ptr<TMoneyHooks> hooks_;
  TMovement movement_;
  QString amountText_;
  double fromFee_ = 0;
  qint64 userID_ = 0;
  bool balanceCheck_ = true;
  int ownTransaction_ = -1;
  int noticesTransaction_ = -1;  // opened by the money's commit
  int output_ = 0;               // the credit type the receiver gets
  struct TParty {
    bool Found = false;
    QString Name;
    qint64 RootUser = 0;  // the account's first root user, 0 without one
    QString LanguageID;
  };
  // What the checks and the notices need, read in one statement before the hooks.
  struct TFacts {
    TParty From, To;
    qint64 HeadRootUser = 0;
    QString Encrypted;
    qint64 Payer = 0;  // the paying user: the given one, else the payer's root user
    bool PayerFound = false, StatusFound = false, CurrencyFound = false;
    QString StoredCode, PinKey;
    QString TypeName, OutputTypeName;
    std::optional<int> EnabledOutputType;
  } facts_;
  // The balances the two rows left, for the notices.
  double senderBalance_ = 0, receiverBalance_ = 0;
};

}  // namespace zr::payments
