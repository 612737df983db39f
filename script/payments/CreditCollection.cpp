// The collection's parties, before hooks, balance road with its fall-backs, and its transaction:
// the payer's balance locked and checked again before the rows are posted.
#include "script/payments/CreditCollection.h"

#include <utility>

#include "script/interpreter/Errors.h"
#include "script/payments/Ledger.h"
#include "script/payments/TransferTexts.h"
#include "script/payments/gateways/GatewayTexts.h"
#include "script/runtime/service/ServerObjectLight.h"

namespace zr::payments {
namespace {

const QString kLogType = QStringLiteral("Server ipw");

QString N(qint64 value) {
  return QString::number(value);
}

}  // namespace

TCreditCollection::TCreditCollection(runtime::TServerObjectLight& Object) : object_(Object) {}

TCreditCollection::~TCreditCollection() = default;

void TCreditCollection::Run(const TCollection& Collection, TAllResultTypeExtended& Result) {
  // Zero, negative and NaN amounts return with Result untouched, so the caller sees whatever it
  // held before.
  if (!(Collection.ToAmount > 0)) return;
  collection_ = &Collection;
  result_ = &Result;
  Result.ResultBoolean = true;
  Result.ResultBoolean1 = false;
  Result.ResultString = Collection.ToCurrency;
  Result.ResultDouble = 0;
  // Debit currency and rate start as a one-to-one charge in the receiver's currency. They stay so
  // when the balance check is skipped, since only BalanceChosen replaces them.
  debitCurrency_ = Collection.ToCurrency;
  rate_ = 1;
  Steps();
  // Also reached after Steps has already called End in its error path; the second call finds no
  // transaction left to roll back.
  End();
}

void TCreditCollection::Steps() {
  bool posted = false;
  try {
    query_ = std::make_unique<TPaymentQuery>(object_);
    hooks_ = std::make_unique<TMoneyHooks>(object_);
    hooks_->Ran = HookRan;
    // The order matters: the hooks need the names FindParties reads, and a veto must come before
    // any balance is touched. Whichever step returns false has already put the answer into Result,
    // even a success when a fall-back did the collection.
    if (!FindParties() || !BeforeHooksPassed() || !BalanceChosen()) return;
    posted = Posted();
  } catch (const std::exception& e) {
    // The rollback comes before the log line, so the message is not written inside the transaction
    // being undone.
    End();
    Failed(e);
    return;
  }
  if (!posted) return;
  // Committed: a failing notice or after hook leaves the collection done.
  const TAllResultTypeExtended done = *result_;
  try {
    Notices();
    AfterHooks();
  } catch (const std::exception& e) {
    Failed(e);
    *result_ = done;
  }
}

bool TCreditCollection::FindParties() {
  const TCollection& c = *collection_;
  // The payer is looked up first, so when both accounts are unknown the answer names the sender.
  for (const bool payer : {true, false}) {
    const qint64 id = payer ? c.FromAccountID : c.ToAccountID;
    query_->Open({QStringLiteral("SELECT HolderName, NEng FROM ZRAccounts"),
                  QStringLiteral("WHERE NEng=:AccountID"), QStringLiteral("LIMIT 1")},
                 {{"AccountID", N(id)}});
    // An unknown party would get rows under account 0: refused before anything runs.
    if (query_->Empty()) {
      result_->ResultBoolean = false;
      result_->ResultString =
          payer ? QStringLiteral("Invalid Account: (Sender) does not exist. ") + N(id)
                : QStringLiteral("Invalid Account (Receiver or payer) does not exist.") + N(id);
      return false;
    }
    (payer ? movement_.FromAccountName : movement_.ToAccountName) =
        query_->Rows().FieldByName(QStringLiteral("HolderName"));
  }
  movement_.FromAccountID = c.FromAccountID;
  movement_.ToAccountID = c.ToAccountID;
  movement_.Amount = c.ToAmount;
  movement_.Currency = c.ToCurrency;
  movement_.CreditType = c.TransactionType;
  movement_.Reference = c.TransactionReference;
  movement_.FromUserID = c.FromUserID;
  movement_.QrID = c.QrID;
  movement_.CreditTypeOutput = c.CreditTypeOutput;
  movement_.SystemReference = c.SystemReference;
  return true;
}

bool TCreditCollection::BeforeHooksPassed() {
  try {
    // An empty answer or exactly "OK" lets the collection go on; another text is a veto and
    // becomes the caller's ResultString.
    const std::optional<QString> veto = hooks_->Run(
        kCollectBeforeHooks, movement_, {},
        [](const QString& answer) { return !answer.isEmpty() && answer != QLatin1String("OK"); });
    if (!veto) return true;
    result_->ResultString = *veto;
  } catch (const std::exception&) {
    // A hook that raises refuses the collection instead of being passed over; the caller gets this
    // general text, not the error's own.
    result_->ResultString = QStringLiteral("System error, retry later");
  }
  result_->ResultBoolean = false;
  return false;
}

bool TCreditCollection::BalanceChosen() {
  const TCollection& c = *collection_;
  // DenySubCredit forces the principal, type 0, which also rules out the fall-backs below.
  type_ = c.DenySubCredit ? 0 : c.TransactionType;
  if (c.SkipBalanceCheck) return true;
  // The ledger answers through Result: the balance in ResultDouble, its currency in ResultString
  // and the rate in ResultDouble1. Nothing is locked yet, so Posted checks again under lock.
  TLedger(object_).GetUserBalance(c.FromAccountID, c.ToCurrency, type_, *result_);
  debitCurrency_ = result_->ResultString;
  rate_ = result_->ResultDouble1;
  // The rate must be positive because Posted divides by it.
  if (result_->ResultDouble >= c.ToAmount && rate_ > 0) {
    result_->ResultBoolean = true;
    result_->ResultBoolean1 = false;
    return true;
  }
  // Type 3 short of money tries type 0 first, then the card, type 5, if allowed. The nesting ends
  // after one level: the first inner collection has type 0 and the second has
  // CanCollectFromPrincipal false, so neither passes this test.
  if (type_ != 0 && c.CanCollectFromPrincipal) {
    // A fall-back that succeeded has posted its rows and run its notices and hooks, so false here
    // keeps Steps from charging a second time.
    if (FellBack(0, c.CanCollectFromPrincipal, true)) return false;
    result_->ResultDouble = 0;
    if (type_ != 5 && c.CanCollectFromCard && FellBack(5, false, true)) return false;
  }
  Insufficient();
  return false;
}

// Runs a whole collection of its own with another credit type, before hooks included, and lets it
// write into the same Result. It joins a transaction that is already open, else begins its own.
bool TCreditCollection::FellBack(int Type, bool FromPrincipal, bool FromCard) {
  const TCollection& c = *collection_;
  TCollection inner;
  inner.FromAccountID = c.FromAccountID;
  inner.FromUserID = c.FromUserID;
  inner.ToAccountID = c.ToAccountID;
  inner.ToAmount = c.ToAmount;
  inner.ToCurrency = c.ToCurrency;
  inner.TransactionType = Type;
  inner.CanCollectFromPrincipal = FromPrincipal;
  inner.Category = c.Category;
  inner.NotificationMessage = c.NotificationMessage;
  inner.DenySubCredit = c.DenySubCredit;
  inner.SkipBalanceCheck = c.SkipBalanceCheck;
  inner.AppID = c.AppID;
  inner.TakeZRRevenueShare = c.TakeZRRevenueShare;
  inner.CanCollectFromCard = FromCard;
  TCreditCollection collection(object_);
  collection.HookRan = HookRan;
  collection.Run(inner, *result_);
  return result_->ResultBoolean;
}

// ResultBoolean1 tells a lack of money from other refusals, which leave it false. After failed
// fall-backs this text replaces the one they left.
void TCreditCollection::Insufficient() {
  result_->ResultBoolean = false;
  result_->ResultBoolean1 = true;
  result_->ResultString = kInsufficientBalance;
  result_->ResultStringShort = kInsufficientBalance;
}

// -1 means the receiver gets the type that was charged. A type that is unknown or disabled in the
// table falls back to that as well.
int TCreditCollection::OutputType() {
  const int asked = collection_->CreditTypeOutput;
  if (asked == -1) return type_;
  query_->Open({QStringLiteral("SELECT TransactionType FROM zraccountbalancestype"),
                QStringLiteral("WHERE TransactionType=:Type"), QStringLiteral("AND Disabled=\"0\""),
                QStringLiteral("ORDER BY NEng DESC"), QStringLiteral("LIMIT 1")},
               {{"Type", N(asked)}});
  return query_->Empty() ? type_ : asked;
}

// Must run inside a transaction: FOR UPDATE holds its row locks until the commit or rollback,
// which keeps the balance valid while the rows are posted.
double TCreditCollection::LockedBalance() {
  const TCollection& c = *collection_;
  struct TKey {
    qint64 Account;
    QString Currency;
    int Type;
  };
  TKey keys[] = {{c.FromAccountID, debitCurrency_, type_}, {c.ToAccountID, c.ToCurrency, output_}};
  // Account order for every movement, so two opposite ones never wait on each other.
  if (keys[1].Account < keys[0].Account) std::swap(keys[0], keys[1]);
  double payer = 0;
  for (const TKey& key : keys) {
    query_->Open(
        {QStringLiteral("SELECT Amount FROM zraccountbalances"),
         QStringLiteral("WHERE AccountID=:AccountID"), QStringLiteral("AND Currency=:Currency"),
         QStringLiteral("AND TransactionType=:Type"), QStringLiteral("LIMIT 1 FOR UPDATE")},
        {{"AccountID", N(key.Account)}, {"Currency", key.Currency}, {"Type", N(key.Type)}});
    // The swap may have put the payer second, so its row is recognised by account, currency and
    // type. A missing row counts as 0.
    if (key.Account == c.FromAccountID && key.Currency == debitCurrency_ && key.Type == type_ &&
        !query_->Empty())
      payer = query_->Rows().FieldByNameDouble(QStringLiteral("Amount"));
  }
  return payer;
}

bool TCreditCollection::Posted() {
  const TCollection& c = *collection_;
  // Inside a caller's transaction ownTransaction_ stays -1, and the commit or rollback is left to
  // that caller.
  if (!object_.InTransaction()) {
    ownTransaction_ = object_.DataBaseBeginTransZR();
    if (ownTransaction_ == -1)
      throw interp::EZRException(QStringLiteral("The collection's transaction did not begin"));
  }
  // Comes before LockedBalance, which uses output_ to lock the receiver's row.
  output_ = OutputType();
  const double locked = LockedBalance();
  // The rate turns debit currency into receiver currency: 100 to collect at rate 2 charges the
  // payer 50.
  const double debit = c.ToAmount / rate_;
  if (!c.SkipBalanceCheck && locked < debit) {
    // The transaction may still be open on this return; End rolls it back if it was begun here.
    Insufficient();
    return false;
  }
  result_->ResultInteger = type_;
  itemDesignation_ = c.ItemDesignation;
  itemDescription_ = c.ItemDescription;
  if (type_ == 5) PaymentRequest();
  result_->ResultReverseID1 = PostRow(0, debit);
  result_->ResultReverseID2 = PostRow(1, c.ToAmount);
  if (c.TakeZRRevenueShare) Share();
  result_->ResultDouble = (c.SkipBalanceCheck ? 0 : locked) - debit;
  // The tag is cleared before the commit runs, so End never rolls back a transaction already
  // handed over for commit.
  if (ownTransaction_ != -1 &&
      object_.DataBaseCommitTranZR(std::exchange(ownTransaction_, -1)) == -1)
    throw interp::EZRException(QStringLiteral("The collection's commit was refused"));
  result_->ResultBoolean = true;
  result_->ResultBoolean1 = false;
  result_->ResultString = debitCurrency_;
  result_->ResultDouble1 = rate_;
  return true;
}

void TCreditCollection::End() {
  try {
    // Rolls back only when the connection is still in the very transaction begun here; one opened
    // by a caller is left alone.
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

// Overwrites the answer with the error. When only a notice or after hook failed, Steps puts the
// saved success back afterwards.
void TCreditCollection::Failed(const std::exception& Error) {
  const QString message = ErrorText(Error);
  result_->ResultBoolean = false;
  result_->ResultString = message;
  result_->ResultDouble = 0;
  result_->ResultDouble1 = 0;
  try {
    object_.WriteStationMessage(QStringLiteral("CollectCredit :") + message, kLogType, QString());
  } catch (...) {
    // A lost log line never changes the answer.
  }
}

}  // namespace zr::payments
