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

// Moves an amount from one account to another and answers with a flag and a text. Run resets the
// answer, Steps does the work and End clears up whatever is left. Steps first refuses what it can
// without a lock, from facts read in a single statement, then Posted locks both balances, checks
// the payer's and posts; notices and after hooks follow only a successful posting. The steps hand
// data on through facts_, movement_, fromFee_, balanceCheck_ and output_, so their order cannot be
// changed freely and one instance handles one transfer at a time.
const QString kLogType = QStringLiteral("Server ipw");
const QString kSystemError = QStringLiteral("System error, retry later");

// Statement parameters are passed as texts, so each numeric ID and type goes through here first.
QString N(qint64 value) {
  return QString::number(value);
}

// The transfer's facts in one row per hook settings row (at least one): the parties, the code's
// hash, the paying user and its code, the currency, the type names, the root users and the hook
// settings of the three accounts.
QStringList FactsStatement() {
  // Each account's first root user, by NEng; its NEng (0 without one) and its language.
  const auto root = [](const char* account, const char* column) {
    // Builds a subquery with the column and the parameter name filled in: root("From", "NEng")
    // selects NEng where AccessAccountID=:From. Both pieces are literals of this function, while
    // request values arrive as bound parameters. Without a root user the subquery gives NULL.
    return QStringLiteral(
               "(SELECT %1 FROM ZRAccountsUsers WHERE RootUser=\"1\" AND "
               "AccessAccountID=:%2 ORDER BY NEng LIMIT 1)")
        .arg(QLatin1String(column), QLatin1String(account));
  };
  // Turns the NULL of an account without a root user into 0, so the payer expression below still
  // yields a number.
  const auto rootNEng = [&root](const char* account) {
    return QStringLiteral("COALESCE(") + root(account, "NEng") + QStringLiteral(", 0)");
  };
  // The derived table k settles the payer once for the other subqueries: with UserID 0 it is the
  // sender's first root user, otherwise UserID itself. The COUNT columns tell a missing row from
  // one whose value is NULL. The left join keeps one row when no account has hook settings, and
  // with several settings rows the facts repeat on each.
  return {
      QStringLiteral("SELECT k.Payer, PASSWORD(OLD_PASSWORD(:Code)) AS EncryptedPassword,"),
      QStringLiteral("(SELECT COUNT(*) FROM ZRAccounts WHERE NEng=:From) AS FromFound,"),
      QStringLiteral("(SELECT HolderName FROM ZRAccounts WHERE NEng=:From LIMIT 1) AS FromName,"),
      QStringLiteral("(SELECT COUNT(*) FROM ZRAccounts WHERE NEng=:To) AS ToFound,"),
      QStringLiteral("(SELECT HolderName FROM ZRAccounts WHERE NEng=:To LIMIT 1) AS ToName,"),
      rootNEng("From") + QStringLiteral(" AS FromRoot, ") + root("From", "LanguageID") +
          QStringLiteral(" AS FromLanguage,"),
      rootNEng("To") + QStringLiteral(" AS ToRoot, ") + root("To", "LanguageID") +
          QStringLiteral(" AS ToLanguage,"),
      rootNEng("Head") + QStringLiteral(" AS HeadRoot,"),
      QStringLiteral("(SELECT COUNT(*) FROM ZRAccountsUsers WHERE NEng=k.Payer AND "
                     "AccessAccountID=:From) AS PayerFound,"),
      QStringLiteral("(SELECT UserPassWordFinancial FROM ZRAccountsUsers WHERE NEng=k.Payer AND "
                     "AccessAccountID=:From LIMIT 1) AS StoredCode,"),
      QStringLiteral("(SELECT COUNT(*) FROM ZRAccountsUsersStatus WHERE UserID=k.Payer) AS "
                     "StatusFound,"),
      QStringLiteral("(SELECT PinKey FROM ZRAccountsUsersStatus WHERE UserID=k.Payer LIMIT 1) AS "
                     "PinKey,"),
      QStringLiteral("(SELECT COUNT(*) FROM ZRCurrencies WHERE AlphabeticCode=:Currency) AS "
                     "CurrencyFound,"),
      QStringLiteral("(SELECT TypeName FROM zraccountbalancestype WHERE TransactionType=:Type "
                     "ORDER BY NEng LIMIT 1) AS TypeName,"),
      QStringLiteral("(SELECT TypeName FROM zraccountbalancestype WHERE TransactionType=:Output "
                     "ORDER BY NEng LIMIT 1) AS OutputTypeName,"),
      QStringLiteral("(SELECT TransactionType FROM zraccountbalancestype WHERE "
                     "TransactionType=:Output AND Disabled=\"0\" ORDER BY NEng DESC LIMIT 1) AS "
                     "EnabledOutput,"),
      // The hook settings rows of the three accounts, one result row each (at least one).
      QStringLiteral("s.AccountID AS HookAccountID, s.") +
          TMoneyHooks::SettingsColumns().join(QStringLiteral(", s.")),
      QStringLiteral("FROM (SELECT CAST(IF(:UserID=0, ") + rootNEng("From") +
          QStringLiteral(", :UserID) AS SIGNED) AS Payer) AS k"),
      QStringLiteral("LEFT JOIN zrsmssettings AS s ON s.AccountID IN (:From,:To,:Head)"),
      QStringLiteral("LIMIT 3")};
}

}  // namespace

TAccountTransfer::TAccountTransfer(runtime::TServerObjectLight& Object) : object_(Object) {}

// Does no rollback of its own; a transaction left open is closed by End, which Run calls.
TAccountTransfer::~TAccountTransfer() = default;

// Keeps pointers to both arguments, so they must stay alive until it returns. The answer starts as
// a refusal, which lets the steps return early after setting only a text. End follows each normal
// return of Steps, including those after a caught exception.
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
  // Written as a negated comparison because NaN fails every comparison: 0, -5 and NaN stop at the
  // first test, and positive infinity at the second.
  if (!(t.Amount > 0) || !std::isfinite(t.Amount)) {
    result_->ResultString = QStringLiteral("Invalid Amount");
    return;
  }
  const QChar separator = object_.ProtocolObject.Formats().DecimalSeparator;
  const std::optional<double> fromFee = FeeValue(OptionValue(t.Options, "FromFee"), separator);
  // The receiver's fee is only tested for being readable here; its value is not kept. Only the
  // sender's fee enters the balance check.
  if (!fromFee || !FeeValue(OptionValue(t.Options, "ToFee"), separator)) {
    result_->ResultString = QStringLiteral("Invalid Fee");
    return;
  }
  fromFee_ = *fromFee;
  amountText_ = GeneralNumber(t.Amount, separator);
  try {
    if (!Checked()) return;
  } catch (const std::exception& e) {
    // Logged twice on purpose of placement: first through the service object, then through a
    // pooled one when available, whose line does not depend on a transaction the caller may have
    // open.
    Failed("ACCOUNT_TRANSFER_FINAL_USSD :", e, false);
    Failed("ACCOUNT_TRANSFER_FINAL_USSD2 :", e, true);
    return;
  }
  bool posted = false;
  try {
    posted = Posted();
  } catch (const std::exception& e) {
    // End comes before the logging so that the rollback frees the balance rows first. The second
    // End, from Run, then finds both transaction numbers at -1 and has nothing to roll back.
    End();
    Failed("ACCOUNT_TRANSFER_FINAL_USSD1 :", e, true);
    return;
  }
  // After a refused balance the transfer's own transaction is still open here; End in Run rolls it
  // back.
  if (!posted) return;
  // The rows are committed: a failing notice or after hook leaves the transfer done.
  try {
    Notices(output_);
    AfterHooks(output_);
  } catch (const std::exception& e) {
    // Failed overwrites the answer with a general error, so the success already reached is saved
    // before it and put back after it.
    const bool done = result_->ResultBoolean;
    const QString text = result_->ResultString;
    Failed("ACCOUNT_TRANSFER_FINAL_USSD1 :", e, true);
    result_->ResultBoolean = done;
    result_->ResultString = text;
  }
}

// The facts must be read first, since the tests that follow use them. The chain stops at the first
// refusal, so the before hooks run only once the parties exist and the code is accepted, and the
// refusing step has already set the text.
bool TAccountTransfer::Checked() {
  query_ = std::make_unique<TPaymentQuery>(object_);
  hooks_ = std::make_unique<TMoneyHooks>(object_);
  hooks_->Ran = HookRan;
  ReadFacts();
  return FindParties() && CodeAccepted() && BeforeHooksPassed() && CurrencyAndGateway();
}

void TAccountTransfer::ReadFacts() {
  const TTransfer& t = *transfer_;
  query_->Open(FactsStatement(), {{"Code", t.FinancialCode},
                                  {"From", N(t.AccountID)},
                                  {"To", N(t.AccountIDTo)},
                                  {"Head", N(object_.Host().ZRHO())},
                                  {"UserID", N(t.UserID)},
                                  {"Currency", t.Currency},
                                  {"Type", N(t.TransactionType)},
                                  {"Output", N(t.CreditTypeOutput)}});
  interp::TZRSADOQuery& row = query_->Rows();
  // The first row is enough for the facts, as each row repeats them; the loop further down walks
  // all rows for the hook settings alone.
  row.First();
  const auto text = [&row](const char* column) { return row.FieldByName(QLatin1String(column)); };
  const auto number = [&row](const char* column) {
    return row.FieldByNameInt64(QLatin1String(column));
  };
  // Clears values of an earlier run, above all EnabledOutputType, which is assigned below only
  // when the column has a value.
  facts_ = {};
  facts_.From = {number("FromFound") > 0, text("FromName"), number("FromRoot"),
                 text("FromLanguage")};
  facts_.To = {number("ToFound") > 0, text("ToName"), number("ToRoot"), text("ToLanguage")};
  facts_.HeadRootUser = number("HeadRoot");
  facts_.Encrypted = text("EncryptedPassword");
  facts_.Payer = number("Payer");
  facts_.PayerFound = number("PayerFound") > 0;
  facts_.StatusFound = number("StatusFound") > 0;
  facts_.CurrencyFound = number("CurrencyFound") > 0;
  facts_.StoredCode = text("StoredCode");
  facts_.PinKey = text("PinKey");
  facts_.TypeName = text("TypeName");
  facts_.OutputTypeName = text("OutputTypeName");
  if (!text("EnabledOutput").isEmpty()) facts_.EnabledOutputType = int(number("EnabledOutput"));
  std::vector<TMoneyHooks::TSettingsRow> settings;
  const QStringList columns = TMoneyHooks::SettingsColumns();
  for (int at = 0; at < row.GetRecordCount(); ++at, row.Next()) {
    // An empty account ID marks the row that the left join produced without any settings; it
    // carries facts but no hook.
    if (text("HookAccountID").isEmpty()) continue;
    TMoneyHooks::TSettingsRow hook{number("HookAccountID"), {}};
    for (const QString& column : columns)
      hook.Columns.emplace_back(column, row.FieldByName(column));
    settings.push_back(std::move(hook));
  }
  hooks_->KnowSettings(std::move(settings));
}

// Existence is judged by the row counts, so an account with an empty holder name still passes. It
// also fills movement_, which the hooks receive, and so must come before CodeAccepted, whose
// failure path already runs hooks.
bool TAccountTransfer::FindParties() {
  const TTransfer& t = *transfer_;
  if (!facts_.From.Found) {
    result_->ResultString =
        QStringLiteral("Invalid Account: (Sender) does not exist. ") + N(t.AccountID);
    return false;
  }
  if (!facts_.To.Found) {
    result_->ResultString =
        QStringLiteral("Invalid Account (Receiver or payer) does not exist.") + N(t.AccountIDTo);
    return false;
  }
  movement_.FromAccountName = facts_.From.Name;
  movement_.ToAccountName = facts_.To.Name;
  movement_.FromAccountID = t.AccountID;
  movement_.ToAccountID = t.AccountIDTo;
  movement_.Amount = t.Amount;
  movement_.Currency = t.Currency;
  movement_.CreditType = t.TransactionType;
  movement_.Reference = t.TransactionReference;
  // This is the user of the session, which can differ from the paying user kept in userID_.
  movement_.FromUserID = object_.Session.UserID;
  movement_.System = t.SkipPIN;
  movement_.QrID = t.QrID;
  movement_.CreditTypeOutput = t.CreditTypeOutput;
  movement_.SystemReference = t.SystemReference;
  movement_.SessionAccountID = t.AccountID;
  return true;
}

// Accepts either of two stored values equal to the hash of the code sent: the payer's financial
// code or the PinKey of its status row. With SkipPIN neither the code nor the payer's membership
// of the account is tested, but userID_ is set all the same.
bool TAccountTransfer::CodeAccepted() {
  userID_ = facts_.Payer;
  if (transfer_->SkipPIN) return true;
  // The paying user must be one of the paying account's users.
  if (!facts_.PayerFound) {
    result_->ResultString = QStringLiteral("Payer Not found...");
    return false;
  }
  // An empty hash (no code) never matches a user who has no code stored.
  const QString& encrypted = facts_.Encrypted;
  if (!encrypted.isEmpty() && facts_.StoredCode == encrypted) return true;
  // Reached only when the financial code did not match, so a payer without a status row can still
  // pay with that code.
  if (!facts_.StatusFound) {
    result_->ResultString = QStringLiteral("Payer account system error...");
    return false;
  }
  // The emptiness test matters because two empty texts are equal: without it, no code sent and no
  // PinKey stored would count as a match.
  if (!facts_.PinKey.isEmpty() && facts_.PinKey == encrypted) return true;
  return PinFailed();
}

// Always refuses. A hook can only replace the standard wording with its own non-empty answer, and
// a hook that throws changes the text to a system error, not the outcome.
bool TAccountTransfer::PinFailed() {
  const TTransfer& t = *transfer_;
  const QString session = object_.Session.SessionID;
  try {
    const std::optional<QString> answer = hooks_->Run(
        kPinFailHooks, movement_,
        [this, &t, &session](qint64 account) {
          // Only the payer's own hook may see the payer's key.
          return PinFailParameters(account == t.AccountID ? facts_.PinKey : QString(), session,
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

// An empty answer and the exact text OK let the transfer go on; any other answer is a veto and
// becomes the reply. The comparison is case-sensitive, so "ok" refuses. A hook that throws refuses
// too, so no money moves when a hook's opinion is unknown.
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
  if (!facts_.CurrencyFound) {
    result_->ResultString = QStringLiteral("Invalid Currency Code");
    return false;
  }
  balanceCheck_ = true;
  const qint64 head = object_.Host().ZRHO();
  // The operator lookup applies only when the session's owner is the head account; a head of 0
  // means there is none to compare with. Everyone else keeps the balance check.
  if (head == 0 || object_.Session.OwnerAccountID != head) return true;
  // Opens the same query object again, which is why ReadFacts copied what it needed into facts_.
  query_->Open(
      {QStringLiteral("SELECT NEng, CanRecharge, Disabled, Suspended, SuspensionMessage "
                      "FROM zrfinancialoperators"),
       QStringLiteral("WHERE ZRType=\"1\" AND AccountID=:AccountID"), QStringLiteral("LIMIT 1")},
      {{"AccountID", N(t.AccountID)}});
  if (query_->Rows().GetRecordCount() != 1) return true;
  interp::TZRSADOQuery& gateway = query_->Rows();
  // Such an operator may send more than its balance holds, as Posted then skips the comparison.
  // The two refusals below still apply to it.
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

// Picks the balance type credited to the receiver: -1 means the same type as the payer's, and a
// requested type counts only if it is enabled. With TransactionType 1 and CreditTypeOutput 3, the
// result is 3 when type 3 is enabled and 1 when it is not.
int TAccountTransfer::OutputType() const {
  const TTransfer& t = *transfer_;
  if (t.CreditTypeOutput == -1) return t.TransactionType;
  return facts_.EnabledOutputType.value_or(t.TransactionType);
}

bool TAccountTransfer::Posted() {
  const TTransfer& t = *transfer_;
  // Inside a caller's transaction the rows join it and the commit below is left to the caller;
  // only a transaction begun here is committed here.
  if (!object_.InTransaction()) {
    ownTransaction_ = object_.DataBaseBeginTransZR();
    if (ownTransaction_ == -1)
      throw interp::EZRException(QStringLiteral("The transfer's transaction did not begin"));
  }
  // Kept in a member because Steps passes the same type to the notices and after hooks.
  output_ = OutputType();
  const double balance = LockedPayerBalance(output_);
  // The fee counts with the amount: 100 plus a fee of 2 is refused at a balance of 101 and passes
  // at 102. The balance was read under the lock in this transaction, so no other transfer can
  // spend it before the rows are posted.
  if (balanceCheck_ && t.Amount + fromFee_ > balance) {
    result_->ResultString = InsufficientText();
    return false;
  }
  PostRows(output_);
  result_->ResultBoolean = true;
  result_->ResultString =
      QStringLiteral("Successful transfer of ") + amountText_ + u' ' + t.Currency;
  // An exception from this optional callback reaches the catch in Steps, which rolls back a
  // transaction begun here.
  if (Seam) Seam(TStage::BeforeCommit);
  if (ownTransaction_ != -1) {
    // The notices get the next transaction in the commit's own statement.
    const int own = std::exchange(ownTransaction_, -1);
    noticesTransaction_ = object_.DataBaseCommitAndChainZR(own);
    // The success was written before the commit, so a refused commit has to take it back.
    if (noticesTransaction_ == -1) {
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

// Locks the balance rows of both parties and returns the payer's amount, or 0 when it has no row,
// which refuses any positive amount while the balance check is on. Keys sort by account, then
// type: a transfer from 7 to 3 and one from 3 to 7 both lock account 3 first.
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
  // One order for every transfer, so two opposite transfers never wait on each other: the
  // parts of a UNION ALL run in the order written, each locking its one row by the unique key.
  const TKey order[] = {payer < receiver ? payer : receiver, payer < receiver ? receiver : payer};
  // Payer and receiver share one balance row when account and type are both equal; the statement
  // then has a single part.
  const bool one = order[0] == order[1];
  // Each arg call fills both places of %1, so part 1 uses :Account1 and :Type1 and part 2 uses
  // :Account2 and :Type2; the currency is common to both.
  const QString part = QStringLiteral(
      "(SELECT AccountID, TransactionType, Amount FROM zraccountbalances WHERE "
      "AccountID=:Account%1 AND Currency=:Currency AND TransactionType=:Type%1 "
      "LIMIT 1 FOR UPDATE)");
  query_->Open({part.arg(1), one ? QString() : QStringLiteral("UNION ALL ") + part.arg(2)},
               {{"Account1", N(order[0].Account)},
                {"Type1", N(order[0].Type)},
                {"Account2", N(order[1].Account)},
                {"Type2", N(order[1].Type)},
                {"Currency", t.Currency}});
  double payerAmount = 0;
  bool found[2] = {false, false};
  interp::TZRSADOQuery& rows = query_->Rows();
  rows.First();
  for (int row = 0; row < rows.GetRecordCount(); ++row, rows.Next()) {
    // Rows are recognised by key and not by position, because a missing first row makes the second
    // one arrive in its place.
    const TKey key{rows.FieldByNameInt64(QStringLiteral("AccountID")),
                   int(rows.FieldByNameInt64(QStringLiteral("TransactionType")))};
    for (int i = 0; i < 2; ++i) found[i] = found[i] || key == order[i];
    if (key == payer) payerAmount = rows.FieldByNameDouble(QStringLiteral("Amount"));
  }
  // A row missing under the lock is inserted by its posting straight away.
  runtime::TiTable& table = *object_.iTableSMDR;
  // Emptied before filling, so the list describes only the rows missing in this transfer.
  table.AbsentBalances.clear();
  for (int i = 0; i < (one ? 1 : 2); ++i)
    if (!found[i]) table.AbsentBalances.append({order[i].Account, t.Currency, order[i].Type});
  return payerAmount;
}

// The word for the fee is translated first and placed in a detail such as "100 EUR, Fee 2 EUR
// (Main)", which then enters the translated sentence as a variable.
QString TAccountTransfer::InsufficientText() {
  const TTransfer& t = *transfer_;
  const QString language = object_.Session.LanguageID;
  const QChar separator = object_.ProtocolObject.Formats().DecimalSeparator;
  const QString fee =
      object_.LanguageDOVarTextTranslation(QStringLiteral("Fee"), language, 0, QString(), QString())
          .ResultString;
  const QString detail = amountText_ + u' ' + t.Currency + QStringLiteral(", ") + fee + u' ' +
                         GeneralNumber(fromFee_, separator) + u' ' + t.Currency +
                         QStringLiteral(" (") + facts_.TypeName + u')';
  return object_
      .LanguageDOVarTextTranslation(
          QStringLiteral("Insufficient balance for ") + object_.LanguageADDTransVar(detail, 1),
          language, 0, QString(), QString())
      .ResultString;
}

void TAccountTransfer::End() {
  // The money's transaction when not committed; the notices' one when they never came.
  for (const int own : {ownTransaction_, noticesTransaction_}) {
    try {
      // The tag must still be the one begun here, so a transaction belonging to someone else is
      // never rolled back by this step.
      if (own != -1 && object_.InTransaction() && object_.TransactionTag() == own)
        object_.DataBaseRollbackTranZR(own);
    } catch (...) {
      // The end's steps each run whatever the others did.
    }
  }
  ownTransaction_ = -1;
  noticesTransaction_ = -1;
  if (object_.iTableSMDR) object_.iTableSMDR->AbsentBalances.clear();
  query_.reset();
  hooks_.reset();
}

// The caller sees only the general error text; the exception's own message goes to the logs. When
// Pooled is asked for but there is no runtime layer or connection string, the line is written
// through the service object instead.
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
