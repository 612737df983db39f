// Money hooks: the settings rows of the three accounts, the hook objects made once per movement,
// and one run per active row.
#include "script/payments/MoneyHooks.h"

#include "script/interpreter/BuiltinInterface.h"
#include "script/payments/query/PaymentQuery.h"
#include "script/runtime/service/ServerObjectLight.h"

namespace zr::payments {
namespace {

// The size of the variable set asked of InitCompilerVariables. FillVariables writes slots 1 to 20
// of it, so both numbers matter when a variable is added.
constexpr int kHookVariables = 22;
// Given to each hook session in place of the caller's own MaxChar.
constexpr int kHookMaxChar = 127;

QString N(qint64 value) {
  return QString::number(value);
}

// A row runs only with the flag exactly "1" and code that sets a result.
bool Active(const QString& Flag, const QString& Code) {
  // A plain text search in lower case: "Result" and "RESULT" count too, and it does not matter
  // where in the code the word stands. A flag such as "true" does not run.
  return Flag == QLatin1String("1") && !Code.isEmpty() &&
         Code.toLower().contains(QLatin1String("result"));
}

}  // namespace

TMoneyHooks::TMoneyHooks(runtime::TServerObjectLight& Object) : object_(Object) {}

// Drops the run state and the code source first, while the service object they worked with still
// exists, and only then hands that object back.
TMoneyHooks::~TMoneyHooks() {
  compiler_.reset();
  code_.reset();
  // There is nothing to hand back when no hook objects were made, or when the object is own_,
  // which its unique_ptr frees.
  if (!pooled_ || own_) return;
  try {
    if (interp::IRuntimeLayer* layer = object_.Host().RuntimeLayer())
      layer->GarbageCollect(pooled_, 1, false);
  } catch (...) {
    // The hand-back never stops the movement's end.
  }
}

// Runs its body once per TMoneyHooks; a set compiler_ marks that it is done. Later rows and hook
// points reuse the same objects, which is why FillVariables and CopySession reset them before each
// run.
void TMoneyHooks::MakeObjects() {
  if (compiler_) return;
  compiler_ = interp::TRunState::Make(interp::CompilerHost());
  compiler_->InSubRoutine = true;
  code_ = std::make_unique<interp::TiCodeSource>();
  // The hooks work on the movement's own connection, so they see its rows.
  if (interp::IRuntimeLayer* layer = object_.Host().RuntimeLayer()) {
    // Borrowed from the runtime layer, which gets it back in the destructor.
    pooled_ = layer->ServerObjectLightGet(object_.ConnectionString, &object_.DataBase, QString());
  } else {
    own_ = std::make_unique<runtime::TServerObjectLight>(
        object_.ConnectionString, &object_.DataBase, QString(), &object_.Host());
    // pooled_ is the pointer used from here on in both cases; own_ only records that the object
    // belongs to this class.
    pooled_ = own_.get();
  }
}

// Gives six names, flag then code for each of the three hook points, so rows read with them can
// serve every point.
QStringList TMoneyHooks::SettingsColumns() {
  QStringList columns;
  for (const THookPoint& point : {kPinFailHooks, kBeforeHooks, kAfterHooks})
    columns << QLatin1String(point.FlagColumn) << QLatin1String(point.CodeColumn);
  return columns;
}

// Reads the settings of the payer, the receiver and the head account. When two of these are the
// same account, the IN list simply matches fewer rows. Column names cannot be bound as values, so
// they are put into the text from the hook point, while the account numbers are bound.
std::vector<TMoneyHooks::TSettingsRow> TMoneyHooks::ReadSettings(const THookPoint& Point,
                                                                 const TMovement& Movement) {
  TPaymentQuery query(object_);
  query.Open(
      {QStringLiteral("SELECT AccountID, %1, %2 FROM zrsmssettings")
           .arg(QLatin1String(Point.FlagColumn), QLatin1String(Point.CodeColumn)),
       QStringLiteral("WHERE AccountID IN (:Payer,:Receiver,:Head)"), QStringLiteral("LIMIT 3")},
      {{"Payer", N(Movement.FromAccountID)},
       {"Receiver", N(Movement.ToAccountID)},
       {"Head", N(object_.Host().ZRHO())}});
  std::vector<TSettingsRow> rows;
  interp::TZRSADOQuery& found = query.Rows();
  found.First();
  for (int row = 0; row < found.GetRecordCount(); ++row, found.Next())
    rows.push_back(
        {found.FieldByNameInt64(QStringLiteral("AccountID")),
         {{QLatin1String(Point.FlagColumn), found.FieldByName(QLatin1String(Point.FlagColumn))},
          {QLatin1String(Point.CodeColumn), found.FieldByName(QLatin1String(Point.CodeColumn))}}});
  return rows;
}

// Runs the active rows one after another until Ends accepts an answer, and returns that answer. It
// returns nothing when there are no rows, when none is active, or when no answer ended the run.
std::optional<QString> TMoneyHooks::Run(const THookPoint& Point, TMovement& Movement,
                                        const THookParameters& Parameters,
                                        const THookAnswerEnds& Ends) {
  // Without the caller's rows, each point reads its own columns.
  const std::vector<TSettingsRow> read =
      settings_ ? std::vector<TSettingsRow>{} : ReadSettings(Point, Movement);
  // Only a reference is taken, so read must live as long as the loop; it stays empty when the
  // caller supplied the rows.
  const std::vector<TSettingsRow>& rows = settings_ ? *settings_ : read;
  // Leaves before MakeObjects, so a movement without settings rows never pays for the hook
  // objects.
  if (rows.empty()) return std::nullopt;
  MakeObjects();
  const QString flagColumn = QLatin1String(Point.FlagColumn);
  const QString codeColumn = QLatin1String(Point.CodeColumn);
  for (const TSettingsRow& row : rows) {
    QString flag, code;
    // Rows supplied by the caller may carry the columns of several points, so the pair for this
    // point is picked by name, whatever its letter case. A missing column leaves its text empty
    // and the row inactive.
    for (const auto& [column, value] : row.Columns) {
      if (column.compare(flagColumn, Qt::CaseInsensitive) == 0) flag = value;
      if (column.compare(codeColumn, Qt::CaseInsensitive) == 0) code = value;
    }
    if (!Active(flag, code)) continue;
    // Written into the movement itself, so later hooks and the caller see the default too. It
    // happens only once an active row is found, and a reference already present is kept.
    if (Movement.Reference.isEmpty())
      Movement.Reference = QString::fromLatin1(Point.ReferenceDefault);
    const qint64 hookAccount = row.AccountID;
    // Variables and session are built anew for each row, since both depend on the hook's account
    // and the run before may have changed them. Parameters is optional; without it the hook gets
    // an empty text.
    FillVariables(Movement, hookAccount, Parameters ? Parameters(hookAccount) : QString());
    CopySession(Movement, hookAccount);
    // The run changes the set; the seam is shown what the hook was given.
    const std::vector<interp::TiVariableRecord> given =
        Ran ? code_->Variables : std::vector<interp::TiVariableRecord>{};
    const QString answer = RunOne(Point, code);
    // Called before the answer is judged, so the answer that ends the run is reported as well.
    if (Ran) Ran(Point, given, answer);
    if (Ends(answer)) return answer;
  }
  return std::nullopt;
}

void TMoneyHooks::FillVariables(const TMovement& Movement, qint64 HookAccountID,
                                const QString& Parameters) {
  const runtime::TServerObjectProtocol& protocol = object_.ProtocolObject;
  const interp::TTerminalUserSession& caller = object_.Session;
  // Stays empty for an account on neither side, such as a head account that takes no part. If
  // payer and receiver are the same account, the later test wins and the value is "1".
  QString cashInOut;
  if (HookAccountID == Movement.FromAccountID) cashInOut = QStringLiteral("0");
  if (HookAccountID == Movement.ToAccountID) cashInOut = QStringLiteral("1");
  // Fifteen significant digits hide binary rounding: 0.1 + 0.2 is passed as 0.3. The point is then
  // replaced by the separator of the protocol's formats, so with a comma 12.5 becomes "12,5".
  QString amount = QString::number(Movement.Amount, 'g', 15);
  amount.replace(u'.', protocol.Formats().DecimalSeparator);
  // Matched with kNames purely by position: a new value needs its name at the same index, and the
  // loop bound of 20 must grow with them.
  const QString values[] = {N(Movement.FromAccountID),
                            N(Movement.ToAccountID),
                            Movement.FromAccountName,
                            Movement.ToAccountName,
                            amount,
                            Movement.Currency,
                            cashInOut,
                            protocol.GetDateTime(),
                            N(protocol.GetIDDate()),
                            N(protocol.GetIDDateTime()),
                            N(Movement.CreditType),
                            Movement.Reference,
                            N(caller.GUIType),
                            N(caller.IsActiveSession),
                            N(Movement.FromUserID),
                            Movement.System ? QStringLiteral("1") : QStringLiteral("0"),
                            N(Movement.QrID),
                            N(Movement.CreditTypeOutput),
                            Movement.SystemReference,
                            Parameters};
  static const char* const kNames[] = {"Credit_FromAccountID",
                                       "Credit_ToAccountID",
                                       "Credit_FromAccountName",
                                       "Credit_ToAccountName",
                                       "Credit_Amount",
                                       "Credit_Currency",
                                       "Credit_CashInOut",
                                       "Credit_DateTime",
                                       "Credit_IDDate",
                                       "Credit_IDDateTime",
                                       "Credit_Type",
                                       "Credit_Reference",
                                       "Credit_Connection_GUI",
                                       "Credit_IsActiveSession",
                                       "Credit_FromUserID",
                                       "Credit_System",
                                       "Credit_QrID",
                                       "Credit_CreditTypeOutput",
                                       "Credit_SystemReference",
                                       "ExternalFunctionParameters"};
  // A reused set is reset first, so every run sees all 22 variables.
  protocol.InitCompilerVariables(*code_, kHookVariables);
  // Slot 0 is left as the reset made it, so the first name, Credit_FromAccountID, lands in slot 1
  // and ExternalFunctionParameters in slot 20.
  for (int i = 0; i < 20; ++i) {
    interp::TiVariableRecord& v = code_->Variables[std::size_t(i + 1)];
    v.Nom = QString::fromLatin1(kNames[i]);
    v.Valeur = values[i];
    v.TypeVariable = QStringLiteral("STRING");
  }
}

// Gives the hook's service object a copy of the caller's session, so what a script changes there
// does not touch the original.
void TMoneyHooks::CopySession(const TMovement& Movement, qint64 HookAccountID) {
  const interp::TTerminalUserSession& from = object_.Session;
  interp::TTerminalUserSession& to = pooled_->TerminalUserSession();
  // Clears everything first, so a field not copied below cannot keep a value from an earlier hook
  // or an earlier use of the object.
  to = interp::TTerminalUserSession{};
  // The movement's account stands in only when the caller's session has none: session 0 and
  // movement 42 give 42, while session 7 stays 7.
  to.AccountID = from.AccountID == 0 && Movement.SessionAccountID != 0 ? Movement.SessionAccountID
                                                                       : from.AccountID;
  to.UserID = from.UserID;
  to.VirtualAccountID = from.VirtualAccountID;
  to.SessionID = from.SessionID;
  to.receiveCB = from.receiveCB;
  to.msIsdn = from.msIsdn;
  to.GUIType = from.GUIType;
  to.CRMLineID = from.CRMLineID;
  to.LanguageID = from.LanguageID;
  to.IsActiveSession = from.IsActiveSession;
  to.MaxChar = kHookMaxChar;
  to.SessionEntryCode = from.SessionEntryCode;
  to.AppID = from.AppID;
  to.APNEng = from.APNEng;
  to.HttpConnection = from.HttpConnection;
  to.APIType = from.APIType;
  // The script runs for the account that owns the hook.
  to.OwnerAccountID = HookAccountID;
}

QString TMoneyHooks::RunOne(const THookPoint& Point, const QString& Code) {
  if (Point.Silent) compiler_->Silent = true;
  interp::TAllResultTypeExtended result;
  // Runs the code against the prepared variables and the hook's own service object. Only
  // ResultString goes back to Run; the other result fields are dropped.
  compiler_->ExecuteExpression(Code, *code_, pooled_, nullptr, nullptr, nullptr, true, QString(),
                               nullptr, result);
  return result.ResultString;
}

}  // namespace zr::payments
