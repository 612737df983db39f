// The transfer's checks, financial code and before hooks, then its own transaction: both balance
// rows locked, the balance checked under the lock, the two rows posted and sealed, the commit.
#include "script/payments/AccountTransfer.h"

#include <cmath>
#include <optional>
#include <utility>

#include "script/interpreter/Errors.h"
#include "script/payments/Ledger.h"
#include "script/payments/TransferTexts.h"
#include "script/payments/gateways/GatewayTexts.h"
#include "script/runtime/service/ServerObjectLight.h"
#include "script/runtime/service/iTable.h"

namespace zr::payments {
namespace {

const QString kLogType = QStringLiteral("Server ipw");
const QString kSystemError = QStringLiteral("System error, retry later");

QString N(qint64 value) {
  return QString::number(value);
}

}  // namespace

TAccountTransfer::TAccountTransfer(runtime::TServerObjectLight& Object) : object_(Object) {}

TAccountTransfer::~TAccountTransfer() = default;

void TAccountTransfer::Run(const TTransfer& Transfer, TAllResultTypeExtended& Result) {
  transfer_ = &Transfer;
  result_ = &Result;
  Result.ResultBoolean = false;
  Result.ResultBoolean1 = true;
  Result.ResultString.clear();
  Steps();
  End();
}

void TAccountTransfer::Steps() {
  const TTransfer& t = *transfer_;
  if (!(t.Amount > 0) || !std::isfinite(t.Amount)) {
    result_->ResultString = QStringLiteral("Invalid Amount");
    return;
  }
  const QChar separator = object_.ProtocolObject.Formats().DecimalSeparator;
  const std::optional<double> fromFee = FeeValue(OptionValue(t.Options, "FromFee"), separator);
  if (!fromFee || !FeeValue(OptionValue(t.Options, "ToFee"), separator)) {
    result_->ResultString = QStringLiteral("Invalid Fee");
    return;
  }
  fromFee_ = *fromFee;
  amountText_ = GeneralNumber(t.Amount, separator);
  try {
    if (!Checked()) return;
  } catch (const std::exception& e) {
    Failed("ACCOUNT_TRANSFER_FINAL_USSD :", e, false);
    Failed("ACCOUNT_TRANSFER_FINAL_USSD2 :", e, true);
    return;
  }
  bool posted = false;
  try {
    posted = Posted();
  } catch (const std::exception& e) {
    End();
    Failed("ACCOUNT_TRANSFER_FINAL_USSD1 :", e, true);
    return;
  }
  if (!posted) return;
  // The rows are committed: a failing notice or after hook leaves the transfer done.
  try {
    Notices(output_);
    AfterHooks(output_);
  } catch (const std::exception& e) {
    const bool done = result_->ResultBoolean;
    const QString text = result_->ResultString;
    Failed("ACCOUNT_TRANSFER_FINAL_USSD1 :", e, true);
    result_->ResultBoolean = done;
    result_->ResultString = text;
  }
}

bool TAccountTransfer::Checked() {
  query_ = std::make_unique<TPaymentQuery>(object_);
  hooks_ = std::make_unique<TMoneyHooks>(object_);
  hooks_->Ran = HookRan;
  return FindParties() && CodeAccepted() && BeforeHooksPassed() && CurrencyAndGateway();
}

bool TAccountTransfer::FindParties() {
  const TTransfer& t = *transfer_;
  query_->Open(
      {QStringLiteral("SELECT NEng, HolderName FROM ZRAccounts"),
       QStringLiteral("WHERE NEng IN (:AccountID,:AccountIDTo)"), QStringLiteral("LIMIT 2")},
      {{"AccountID", N(t.AccountID)}, {"AccountIDTo", N(t.AccountIDTo)}});
  std::optional<QString> from, to;
  interp::TZRSADOQuery& rows = query_->Rows();
  rows.First();
  for (int row = 0; row < rows.GetRecordCount(); ++row, rows.Next()) {
    const qint64 account = rows.FieldByNameInt64(QStringLiteral("NEng"));
    if (account == t.AccountID) from = rows.FieldByName(QStringLiteral("HolderName"));
    if (account == t.AccountIDTo) to = rows.FieldByName(QStringLiteral("HolderName"));
  }
  if (!from) {
    result_->ResultString =
        QStringLiteral("Invalid Account: (Sender) does not exist. ") + N(t.AccountID);
    return false;
  }
  if (!to) {
    result_->ResultString =
        QStringLiteral("Invalid Account (Receiver or payer) does not exist.") + N(t.AccountIDTo);
    return false;
  }
  movement_.FromAccountName = *from;
  movement_.ToAccountName = *to;
  movement_.FromAccountID = t.AccountID;
  movement_.ToAccountID = t.AccountIDTo;
  movement_.Amount = t.Amount;
  movement_.Currency = t.Currency;
  movement_.CreditType = t.TransactionType;
  movement_.Reference = t.TransactionReference;
  movement_.FromUserID = object_.Session.UserID;
  movement_.System = t.SkipPIN;
  movement_.QrID = t.QrID;
  movement_.CreditTypeOutput = t.CreditTypeOutput;
  movement_.SystemReference = t.SystemReference;
  movement_.SessionAccountID = t.AccountID;
  return true;
}

bool TAccountTransfer::CodeAccepted() {
  const TTransfer& t = *transfer_;
  // The code's hash and the payer's root user in one statement.
  query_->Open({QStringLiteral("SELECT PASSWORD(OLD_PASSWORD(:Code)) AS EncryptedPassword,"),
                QStringLiteral("(SELECT NEng FROM ZRAccountsUsers WHERE RootUser=\"1\" AND "
                               "AccessAccountID=:AccountID LIMIT 1) AS RootUser")},
               {{"Code", t.FinancialCode}, {"AccountID", N(t.AccountID)}});
  encrypted_ = query_->Rows().FieldByName(QStringLiteral("EncryptedPassword"));
  userID_ = t.UserID;
  if (userID_ == 0) userID_ = query_->Rows().FieldByNameInt64(QStringLiteral("RootUser"));
  if (t.SkipPIN) return true;
  // The paying user must be one of the paying account's users.
  query_->Open({QStringLiteral("SELECT NEng, UserPassWordFinancial FROM ZRAccountsUsers"),
                QStringLiteral("WHERE NEng=:UserID AND AccessAccountID=:AccountID"),
                QStringLiteral("LIMIT 1")},
               {{"UserID", N(userID_)}, {"AccountID", N(t.AccountID)}});
  if (query_->Empty()) {
    result_->ResultString = QStringLiteral("Payer Not found...");
    return false;
  }
  // An empty hash (no code) never matches a user who has no code stored.
  const QString stored = query_->Rows().FieldByName(QStringLiteral("UserPassWordFinancial"));
  if (!encrypted_.isEmpty() && stored == encrypted_) return true;
  query_->Open({QStringLiteral("SELECT PinKey FROM ZRAccountsUsersStatus"),
                QStringLiteral("WHERE UserID=:UserID"), QStringLiteral("LIMIT 1")},
               {{"UserID", N(userID_)}});
  if (query_->Empty()) {
    result_->ResultString = QStringLiteral("Payer account system error...");
    return false;
  }
  pinKey_ = query_->Rows().FieldByName(QStringLiteral("PinKey"));
  if (!pinKey_.isEmpty() && pinKey_ == encrypted_) return true;
  return PinFailed();
}

bool TAccountTransfer::PinFailed() {
  const TTransfer& t = *transfer_;
  const QString session = object_.Session.SessionID;
  try {
    const std::optional<QString> answer = hooks_->Run(
        kPinFailHooks, movement_,
        [this, &t, &session](qint64 account) {
          // Only the payer's own hook may see the payer's key.
          return PinFailParameters(account == t.AccountID ? pinKey_ : QString(), session,
                                   t.Options);
        },
        [](const QString& answer) { return !answer.isEmpty(); });
    result_->ResultString = answer ? *answer : QStringLiteral("Invalid Pin...");
  } catch (const std::exception& e) {
    result_->ResultString = kSystemError + ErrorText(e);
  }
  result_->ResultBoolean = false;
  return false;
}

bool TAccountTransfer::BeforeHooksPassed() {
  const QString parameters = MovementParameters(object_.Session.SessionID, transfer_->Options);
  try {
    const std::optional<QString> veto = hooks_->Run(
        kBeforeHooks, movement_, [&parameters](qint64) { return parameters; },
        [](const QString& answer) { return !answer.isEmpty() && answer != QLatin1String("OK"); });
    if (!veto) return true;
    result_->ResultString = *veto;
  } catch (const std::exception& e) {
    result_->ResultString = kSystemError + ErrorText(e);
  }
  result_->ResultBoolean = false;
  return false;
}

bool TAccountTransfer::CurrencyAndGateway() {
  const TTransfer& t = *transfer_;
  query_->Open({QStringLiteral("SELECT NEng FROM ZRCurrencies"),
                QStringLiteral("WHERE AlphabeticCode=:Currency"), QStringLiteral("LIMIT 1")},
               {{"Currency", t.Currency}});
  if (query_->Empty()) {
    result_->ResultString = QStringLiteral("Invalid Currency Code");
    return false;
  }
  balanceCheck_ = true;
  const qint64 head = object_.Host().ZRHO();
  if (head == 0 || object_.Session.OwnerAccountID != head) return true;
  query_->Open(
      {QStringLiteral("SELECT NEng, CanRecharge, Disabled, Suspended, SuspensionMessage "
                      "FROM zrfinancialoperators"),
       QStringLiteral("WHERE ZRType=\"1\" AND AccountID=:AccountID"), QStringLiteral("LIMIT 1")},
      {{"AccountID", N(t.AccountID)}});
  if (query_->Rows().GetRecordCount() != 1) return true;
  interp::TZRSADOQuery& gateway = query_->Rows();
  if (gateway.FieldByName(QStringLiteral("CanRecharge")) == QLatin1String("1"))
    balanceCheck_ = false;
  if (gateway.FieldByName(QStringLiteral("Disabled")) == QLatin1String("1")) {
    result_->ResultString = QStringLiteral("Gateway Disabled.");
    return false;
  }
  if (gateway.FieldByName(QStringLiteral("Suspended")) == QLatin1String("1")) {
    result_->ResultString = gateway.FieldByName(QStringLiteral("SuspensionMessage"));
    return false;
  }
  return true;
}

int TAccountTransfer::OutputType() {
  const TTransfer& t = *transfer_;
  if (t.CreditTypeOutput == -1) return t.TransactionType;
  query_->Open({QStringLiteral("SELECT TransactionType FROM zraccountbalancestype"),
                QStringLiteral("WHERE TransactionType=:Type"), QStringLiteral("AND Disabled=\"0\""),
                QStringLiteral("ORDER BY NEng DESC"), QStringLiteral("LIMIT 1")},
               {{"Type", N(t.CreditTypeOutput)}});
  if (query_->Empty()) return t.TransactionType;
  return int(query_->Rows().FieldByNameInt64(QStringLiteral("TransactionType")));
}

bool TAccountTransfer::Posted() {
  const TTransfer& t = *transfer_;
  if (!object_.InTransaction()) {
    ownTransaction_ = object_.DataBaseBeginTransZR();
    if (ownTransaction_ == -1)
      throw interp::EZRException(QStringLiteral("The transfer's transaction did not begin"));
  }
  output_ = OutputType();
  const double balance = LockedPayerBalance(output_);
  if (balanceCheck_ && t.Amount + fromFee_ > balance) {
    result_->ResultString = InsufficientText();
    return false;
  }
  PostRows(output_);
  result_->ResultBoolean = true;
  result_->ResultString =
      QStringLiteral("Successful transfer of ") + amountText_ + u' ' + t.Currency;
  if (Seam) Seam(TStage::BeforeCommit);
  if (ownTransaction_ != -1) {
    const int own = std::exchange(ownTransaction_, -1);
    if (object_.DataBaseCommitTranZR(own) == -1) {
      result_->ResultBoolean = false;
      result_->ResultString = kTransferError;
      object_.WriteStationMessage(
          QStringLiteral("ACCOUNT_TRANSFER_FINAL_USSD1 :The commit was refused"), kLogType,
          QString());
      return false;
    }
  }
  if (Seam) Seam(TStage::AfterCommit);
  return true;
}

double TAccountTransfer::LockedPayerBalance(int OutputType) {
  const TTransfer& t = *transfer_;
  struct TKey {
    qint64 Account;
    int Type;
    bool operator<(const TKey& other) const {
      return Account != other.Account ? Account < other.Account : Type < other.Type;
    }
    bool operator==(const TKey& other) const = default;
  };
  const TKey payer{t.AccountID, t.TransactionType};
  const TKey receiver{t.AccountIDTo, OutputType};
  // One order for every transfer, so two opposite transfers never wait on each other.
  const TKey order[] = {payer < receiver ? payer : receiver, payer < receiver ? receiver : payer};
  double payerAmount = 0;
  for (int i = 0; i < 2; ++i) {
    if (i == 1 && order[1] == order[0]) break;
    query_->Open(
        {QStringLiteral("SELECT Amount FROM zraccountbalances"),
         QStringLiteral("WHERE AccountID=:AccountID"), QStringLiteral("AND Currency=:Currency"),
         QStringLiteral("AND TransactionType=:Type"), QStringLiteral("LIMIT 1 FOR UPDATE")},
        {{"AccountID", N(order[i].Account)}, {"Currency", t.Currency}, {"Type", N(order[i].Type)}});
    if (order[i] == payer && !query_->Empty())
      payerAmount = query_->Rows().FieldByNameDouble(QStringLiteral("Amount"));
  }
  return payerAmount;
}

QString TAccountTransfer::InsufficientText() {
  const TTransfer& t = *transfer_;
  const QString language = object_.Session.LanguageID;
  const QChar separator = object_.ProtocolObject.Formats().DecimalSeparator;
  const QString fee =
      object_.LanguageDOVarTextTranslation(QStringLiteral("Fee"), language, 0, QString(), QString())
          .ResultString;
  const QString detail = amountText_ + u' ' + t.Currency + QStringLiteral(", ") + fee + u' ' +
                         GeneralNumber(fromFee_, separator) + u' ' + t.Currency +
                         QStringLiteral(" (") + TypeName(t.TransactionType) + u')';
  return object_
      .LanguageDOVarTextTranslation(
          QStringLiteral("Insufficient balance for ") + object_.LanguageADDTransVar(detail, 1),
          language, 0, QString(), QString())
      .ResultString;
}

QString TAccountTransfer::TypeName(int Type) {
  query_->Open({QStringLiteral("SELECT TypeName FROM zraccountbalancestype"),
                QStringLiteral("WHERE TransactionType=:Type"), QStringLiteral("LIMIT 1")},
               {{"Type", N(Type)}});
  return query_->Empty() ? QString() : query_->Rows().FieldByName(QStringLiteral("TypeName"));
}

void TAccountTransfer::End() {
  try {
    if (ownTransaction_ != -1 && object_.InTransaction() &&
        object_.TransactionTag() == ownTransaction_)
      object_.DataBaseRollbackTranZR(ownTransaction_);
  } catch (...) {
    // The end's steps each run whatever the others did.
  }
  ownTransaction_ = -1;
  query_.reset();
  hooks_.reset();
}

void TAccountTransfer::Failed(const char* Prefix, const std::exception& Error, bool Pooled) {
  result_->ResultBoolean = false;
  result_->ResultString = kTransferError;
  const QString message = ErrorText(Error);
  try {
    interp::IRuntimeLayer* layer = object_.Host().RuntimeLayer();
    // A pooled object writes on a connection of its own, outside any transaction of the run.
    if (Pooled && layer && !object_.ConnectionString.isEmpty()) {
      interp::IServiceObject* pooled =
          layer->ServerObjectLightGet(object_.ConnectionString, nullptr, QString());
      pooled->WriteStationMessage(QString::fromLatin1(Prefix) + message, kLogType, QString());
      layer->GarbageCollect(pooled, 1, false);
    } else {
      object_.WriteStationMessage(QString::fromLatin1(Prefix) + message, kLogType, QString());
    }
    if (layer) layer->LogObjectAdd(QStringLiteral("ACCOUNT_TRANSFER_FINAL_USSD"), message, 0, 0);
  } catch (...) {
    // A lost log line never changes the answer.
  }
}

}  // namespace zr::payments
