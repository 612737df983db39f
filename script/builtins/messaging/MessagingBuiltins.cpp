// The messaging family's table: one row per built-in, the work of each above it. The gates come
// first, in the order each built-in checks them; script values reach SQL only as bound values.
#include "script/builtins/messaging/MessagingBuiltins.h"

#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/ArrayStore.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/BuiltinRow.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/messaging/CreditTransfer.h"
#include "script/builtins/messaging/MailService.h"
#include "script/services/AccountServices.h"
#include "script/services/ScriptServiceRequest.h"
#include "script/services/WebSocketClients.h"

namespace zr::builtins {
namespace {

using interp::TTerminalUserSession;
using interp::TZRSADOQuery;

// Carries out the messaging and account built-ins and lists them in one table. A row ties a script
// name to its argument rule and its function; the function runs its own gates, calls a service, a
// connection or the database, and shapes the reply into the text the script receives. Service
// replies mostly pass through Adopt, which replaces the whole result record, so the answer text
// has to be set after it. Push notices alone choose here between a request and the database;
// credit transfers make that choice in Credit_Transfer.
const QString kString = QStringLiteral("STRING");
const QString kInteger = QStringLiteral("INTEGER");

// Reads an argument the count rule does not guarantee: one that was not passed gives an empty text
// instead of an index past the end.
QString Opt(const TBuiltinCall& c, int index) {
  return index < c.Count() ? c.Text(index) : QString();
}

QString Quoted(const QString& text) {
  return u'"' + text + u'"';
}

// The service's record becomes the answer; the success flag stays the frame's.
void Adopt(TBuiltinCall& c, const TAllResultTypeExtended& sub) {
  // Saved first because the assignment below overwrites every field. If the frame holds true and
  // the service brings false, the script still gets true here, and the service's own outcome stays
  // in ResultBoolean.
  const bool success = c.Result.ResultBoolean1;
  c.Result = sub;
  c.Result.ResultBoolean1 = success;
}

// A gate's refusal: the text as errors and as answer, the call failed.
void Refuse(TBuiltinCall& c, const QString& text) {
  ErrorsFailure(c, text);
  SetString(c, text);
}

// Tests the account that owns the session, not the user working in it.
bool OwnerIsPlatform(TBuiltinCall& c) {
  return SessionOf(c.Compiler).OwnerAccountID == kPlatformAccountID;
}

QString NoAccess(const TBuiltinCall& c) {
  return QStringLiteral("Your account has no access to this Function ") + Quoted(c.Name) + u'.';
}

// Compares the argument's type tag, not its content: "5" tagged STRING does not count as INTEGER.
// The index is not checked, so the caller must already know that the argument exists.
bool TypeIs(const TBuiltinCall& c, int index, const QString& type) {
  return c.Args[std::size_t(index)].TypeVariable.text() == type;
}

// ---- SENDEMAIL

const char* const kArrayRoles[] = {"RecipientsNames", "RecipientsAdresses",
                                   "RecipientsReplyToAdresses"};

// Arguments 0 to 11 are the message's texts; 12 to 14 are names of script arrays that hold the
// recipients. All arrays are resolved before the sender is called, so an unknown name stops the
// mail as a whole.
void SendEmail(TBuiltinCall& c) {
  QStringList sets[3];
  // The row guarantees 14 arguments, so the first two arrays are always named. The reply-to array
  // is the fifteenth; without it, its list stays empty.
  const int arrays = c.Count() > 14 ? 3 : 2;
  for (int i = 0; i < arrays; ++i) {
    // A negative index means the run has no array of that name. The message adds the role, so the
    // script's author can tell which of the three arguments was wrong.
    const int index = FindArray(c.Compiler, c.Text(12 + i));
    if (index < 0)
      return ResultFailure(c, QStringLiteral("0. Array ") + Quoted(c.Text(12 + i)) +
                                  QStringLiteral(" not found for ") +
                                  QString::fromLatin1(kArrayRoles[i]));
    sets[i] = ArrayDimension(c.Compiler, index, 0);
  }
  // Filled by position, so the order must follow the fields of TMailRequest: twelve texts, then
  // three lists. Two swapped texts would still compile and send the wrong values.
  TMailRequest mail{c.Text(0),  c.Text(1),  c.Text(2), c.Text(3), c.Text(4),
                    c.Text(5),  c.Text(6),  c.Text(7), c.Text(8), c.Text(9),
                    c.Text(10), c.Text(11), sets[0],   sets[1],   sets[2]};
  Adopt(c, MailServiceOf(c.Compiler.ServerObjectLight).SendMail(mail));
  // Reads the outcome Adopt has just copied in. A failure with the reason "timeout" becomes "0,
  // timeout"; on success the sender's own text is replaced by "1, Sent".
  SetString(c, c.Result.ResultBoolean ? QStringLiteral("1, Sent")
                                      : QStringLiteral("0, ") + c.Result.ResultString);
}

// ---- SENDPUSHNOTIFICATION

bool IsInteger(const QString& text) {
  // The conversion itself is the test, so a text accepted here also converts later on. Only
  // EZRException counts as "not an integer"; other exceptions pass through.
  try {
    ArgToInt64(text);
    return true;
  } catch (const interp::EZRException&) {
    return false;
  }
}

// The first failing value check's text, or empty.
QString PushValueRefusal(const TBuiltinCall& c) {
  // The texts start with a bracket and end with "]" because SendPushNotification puts them right
  // after "function call [" and the name.
  if (!IsInteger(c.Text(0))) return QStringLiteral("(AppID is Invalid)]");
  if (!IsInteger(c.Text(1))) return QStringLiteral("(UserID is Invalid)]");
  if (!IsInteger(c.Text(6))) return QStringLiteral("(Priority is Invalid)]");
  // Safe to convert only after the integer check above, since ArgToInt64 raises on other texts. A
  // user of 0 is not refused here: PushTargetRefusal treats it as no particular user.
  if (ArgToInt64(c.Text(0)) == 0) return QStringLiteral("(AppID is Invalid)]");
  if (c.Text(4).isEmpty()) return QStringLiteral("(TerminalLink is Invalid)]");
  return {};
}

// Builds the body by position, so an absent optional value still takes its place. A call with
// seven arguments sends eleven fields: the seven, a "0" and three empty ones.
void PushByRequest(TBuiltinCall& c) {
  QStringList fields;
  for (int i = 0; i < 7; ++i) fields << c.Text(i);
  fields << (c.Count() > 7 ? c.Text(7) : QStringLiteral("0")) << Opt(c, 8) << Opt(c, 9)
         << Opt(c, 10);
  // The twelfth field is added only when the script passed it; the body then has twelve fields
  // instead of eleven.
  if (c.Count() > 11) fields << c.Text(11);
  PostScriptService(c.Compiler,
                    {QStringLiteral("/ZR/APPS/SENDNOTIF"), QString(), fields.join(u'&'), true},
                    c.Result);
}

// The refusal of the application, user and installation checks, or empty; the target account.
QString PushTargetRefusal(TBuiltinCall& c, QString& appAccount, QString& targetAccount) {
  // The checks run from the application to the user to the installation, and the first failure
  // gives the text. The out parameters are complete only when the returned text is empty.
  const TTerminalUserSession& s = SessionOf(c.Compiler);
  TZRSADOQuery& query = GeneralQuery(c.Compiler);
  const QString owner = QString::number(s.OwnerAccountID);
  const QString appID = c.Text(0);
  const QString userID = c.Text(1);
  // An account finds only its own applications, while owner 9 finds those of all accounts. Owner
  // 42 asking for an application of account 50 gets no row, the same answer as for an ID that does
  // not exist. The owner is bound twice, under two names.
  int rows = OpenLines(
      query,
      {QStringLiteral("SELECT NEng, Disabled, AccountID, Name FROM zrussdaccesspointsfolders"),
       QStringLiteral("WHERE "), QStringLiteral("("), QStringLiteral("AccountID=:Owner"),
       QStringLiteral("OR"), QStringLiteral(":OwnerAgain='9'"), QStringLiteral(")"),
       QStringLiteral("AND NEng=:AppID"), QStringLiteral("LIMIT 1")},
      {{QStringLiteral("Owner"), owner},
       {QStringLiteral("OwnerAgain"), owner},
       {QStringLiteral("AppID"), appID}});
  if (rows == 0) return QStringLiteral("AppID not found.");
  if (query.FieldByName(QStringLiteral("Disabled")) == QLatin1StringView("1"))
    return QStringLiteral("AppID is disabled.");
  // Read now because the same query object is opened again below for the user. This is the
  // application's account, which can differ from the session's owner.
  appAccount = query.FieldByName(QStringLiteral("AccountID"));
  targetAccount = QStringLiteral("0");
  // Without a user there is no account to look up and no installation to check, so the notice
  // keeps target account "0".
  if (userID.isEmpty() || userID == QLatin1StringView("0")) return {};
  rows = OpenLines(query,
                   {QStringLiteral("SELECT AccessAccountID FROM zrAccountsUsers"),
                    QStringLiteral("WHERE NEng=:UserID"), QStringLiteral("LIMIT 1")},
                   {{QStringLiteral("UserID"), userID}});
  if (rows == 0) return QStringLiteral("UserID not found.");
  targetAccount = query.FieldByName(QStringLiteral("AccessAccountID"));
  // The platform's own account may notify a user who has not installed the application. For other
  // owners an installation row must exist and must not be disabled.
  if (s.OwnerAccountID == kPlatformAccountID) return {};
  rows = OpenLines(query,
                   {QStringLiteral("SELECT NEng, Disabled FROM zrussdaccesspointsfoldersinstalled"),
                    QStringLiteral("WHERE UserID=:UserID"), QStringLiteral("AND AppID=:AppID"),
                    QStringLiteral("LIMIT 1")},
                   {{QStringLiteral("UserID"), userID}, {QStringLiteral("AppID"), appID}});
  if (rows == 0) return QStringLiteral("App not installed by this user.");
  if (query.FieldByName(QStringLiteral("Disabled")) == QLatin1StringView("1"))
    return QStringLiteral("App disabled by this user.");
  return {};
}

void PushByDatabase(TBuiltinCall& c) {
  QString appAccount, targetAccount;
  const QString refusal = PushTargetRefusal(c, appAccount, targetAccount);
  // Leaves before anything is written, so a refused notice adds no row.
  if (!refusal.isEmpty()) return ResultFailure(c, refusal);
  // Taken once, so that the three time columns of the row describe the same moment.
  const TRowStamp stamp = RowStampOf(c.Compiler);
  interp::TFieldValues row = {
      {QStringLiteral("AppID"), c.Text(0)},
      {QStringLiteral("AppAccountID"), appAccount},
      {QStringLiteral("AccountID"), targetAccount},
      {QStringLiteral("UserID"), c.Text(1)},
      {QStringLiteral("NotificationHeader"), c.Text(2)},
      {QStringLiteral("NotificationBody"), c.Text(3)},
      {QStringLiteral("TerminalLink"), c.Text(4)},
      {QStringLiteral("Status"), QStringLiteral("0")},
      {QStringLiteral("Priority"), c.Text(6)},
      {QStringLiteral("Disabled"), QStringLiteral("0")},
      {QStringLiteral("DateTime"), stamp.DateTime},
      {QStringLiteral("IDDate"), QString::number(stamp.IDDate)},
      {QStringLiteral("IDDateTime"), QString::number(stamp.IDDateTime)},
  };
  // The order matches arguments 7 to 11: argument 9 goes to optional[2], which is
  // SystemExecuteParam2. Adding a column here also means raising the limit of 12 in the loop.
  const char* const optional[] = {"SystemExecute", "SystemExecuteParam1", "SystemExecuteParam2",
                                  "SystemExecuteParam3", "CoverItemData"};
  // Columns whose arguments were not passed are left out of the row altogether, not written as
  // empty values.
  for (int i = 7; i < c.Count() && i < 12; ++i)
    row.append({QString::fromLatin1(optional[i - 7]), c.Text(i)});
  c.Compiler.ServerObjectLight->iTableAppendRow(
      QStringLiteral("zrussdaccesspointsappsnotifications"), row);
  SetString(c, QStringLiteral("1 notification sent."));
  c.Result.ResultBoolean = true;
}

// The value checks come before the choice of road, so a bad value is refused with the same text in
// and out of production, without a request or a query.
void SendPushNotification(TBuiltinCall& c) {
  const QString refusal = PushValueRefusal(c);
  if (!refusal.isEmpty())
    return ErrorsFailure(
        c, QStringLiteral("Invalid parameters value for function call [") + c.Name + refusal);
  if (!c.Compiler.InProduction) return PushByRequest(c);
  PushByDatabase(c);
}

// ---- WebSocket clients

QString StatusObject(bool ok, const QString& text, bool blank) {
  // Builds the text by hand, and blank only decides whether a space follows the comma: true with
  // "Open" gives {"Status":"True", "Messsage":"Open"}. KnownConnection writes the same keys
  // itself, so a change to a key has to be made in both places.
  return QStringLiteral("{\"Status\":\"") +
         (ok ? QStringLiteral("True") : QStringLiteral("False")) +
         (blank ? QStringLiteral("\", \"Messsage\":\"") : QStringLiteral("\",\"Messsage\":\"")) +
         text + QStringLiteral("\"}");
}

void AnswerStatus(TBuiltinCall& c, const TAllResultTypeExtended& sub, bool blank) {
  Adopt(c, sub);
  SetString(c, StatusObject(sub.ResultBoolean, sub.ResultString, blank));
}

void WebSocketClientConnect(TBuiltinCall& c) {
  // Connecting is the one operation that creates an entry for an unknown name. Writing and
  // disconnecting only look the name up.
  const auto connection = WebSocketClients().FindOrCreate(c.Text(0));
  AnswerStatus(c, connection->Connect(c.Compiler, c.Text(1)), false);
}

// The connection of the name, or null after answering that there is none.
std::shared_ptr<IWebSocketConnection> KnownConnection(TBuiltinCall& c) {
  // On null the answer is already written and the caller has nothing left to do. Otherwise the
  // shared pointer keeps the connection alive for the whole call, even if the registry lets go of
  // it meanwhile.
  auto connection = WebSocketClients().Find(c.Text(0));
  if (!connection)
    SetString(c,
              QStringLiteral("{\"Status\":\"False\",\"Messsage\":\"Connect object not found\"}"));
  return connection;
}

void WebSocketClientDisconnect(TBuiltinCall& c) {
  if (const auto connection = KnownConnection(c))
    AnswerStatus(c, connection->DisConnect(c.Compiler, QString()), true);
}

void WebSocketClientWriteData(TBuiltinCall& c) {
  if (const auto connection = KnownConnection(c))
    AnswerStatus(c, connection->WriteData(c.Compiler, c.Text(1)), true);
}

// ---- account and money

const QString kRegistrationSignature =
    QStringLiteral("(CountryPhoneCode, UssdPhoneNumber : String)]");

// Hands the borrowed service object back on every way out.
class TBorrowedServiceObject final {
 public:
  // Raises before anything is borrowed when there is no layer. The destructor does not run for an
  // object whose constructor threw, so it can use layer_ without a test.
  explicit TBorrowedServiceObject(interp::TRunState& compiler) {
    layer_ = compiler.Host().RuntimeLayer;
    if (!layer_) throw interp::EZRException(QStringLiteral("No runtime layer for this run"));
    // Borrowed with the connection text of the run's own service object.
    object_ = layer_->ServerObjectLightGet(compiler.ServerObjectLight->ConnectionText(), nullptr,
                                           QString());
  }
  ~TBorrowedServiceObject() { layer_->GarbageCollect(object_, 1, false); }
  // A copy would hand the same object back twice.
  TBorrowedServiceObject(const TBorrowedServiceObject&) = delete;
  TBorrowedServiceObject& operator=(const TBorrowedServiceObject&) = delete;
  interp::IServiceObject* Object() const { return object_; }

 private:
  interp::IRuntimeLayer* layer_ = nullptr;
  interp::IServiceObject* object_ = nullptr;
};

void AccountRegistration(TBuiltinCall& c) {
  // The gates run in the order account, production, types, values. A foreign account is therefore
  // told only that it has no access, whatever it passed.
  if (!OwnerIsPlatform(c)) return Refuse(c, NoAccess(c));
  if (!c.Compiler.InProduction)
    return Refuse(c, Quoted(c.Name) + QStringLiteral(" works only on production."));
  if (!TypeIs(c, 0, kString) || !TypeIs(c, 1, kString))
    return ErrorsFailure(c, TypeText(kRegistrationSignature).For(c.Name));
  if (c.Text(0).isEmpty() || c.Text(1).isEmpty())
    return ErrorsFailure(c, QStringLiteral("Invalid parameters value for function call [") +
                                c.Name + kRegistrationSignature);
  // Declared outside the block because the record is still needed after the service object has
  // gone back. The block returns that object before the answer is built, and also when the
  // registration throws.
  TAllResultTypeExtended registration;
  {
    TBorrowedServiceObject borrowed(c.Compiler);
    registration = AccountServicesOf(borrowed.Object())
                       .ACCOUNT_REGISTRATION_USSD(c.Text(0), c.Text(1), 0, 0, false, false);
  }
  // The IDs and the language are taken from the reply only on success. A failure with the text
  // "Exists" answers Failed, that text, "0" for both IDs and an empty language. The record is not
  // adopted, so its other fields do not reach the script.
  const bool ok = registration.ResultBoolean;
  SetString(c, QStringLiteral("{\"Status\":\"") +
                   (ok ? QStringLiteral("OK") : QStringLiteral("Failed")) +
                   QStringLiteral("\",\"Message\":\"") + registration.ResultString +
                   QStringLiteral("\",\"AccountID\":\"") +
                   (ok ? QString::number(registration.ResultInteger) : QStringLiteral("0")) +
                   QStringLiteral("\",\"UserID\":\"") +
                   (ok ? QString::number(registration.ResultInteger1) : QStringLiteral("0")) +
                   QStringLiteral("\",\"LanguageID\":\"") +
                   (ok ? registration.ResultString1 : QString()) + QStringLiteral("\"}"));
}

bool StandAloneDatabase(const TBuiltinCall& c) {
  // All three conditions must hold. The platform is compared first, so on other platforms the
  // service object is not touched.
  return c.Compiler.ZRPlatform == QLatin1StringView("PF_STAND_ALONE") &&
         c.Compiler.ServerObjectLight->HasDataBase() && c.Compiler.DatabaseEnabled;
}

const QString kOperatorSignature = QStringLiteral("(OperatorID : Integer)]");

void GetFinancialOperatorLastTransactionID(TBuiltinCall& c) {
  if (!OwnerIsPlatform(c))
    return Refuse(c, QStringLiteral("0:::Access denied to this function (") + c.Name +
                         QStringLiteral(") for your account."));
  // Outside production the call is still allowed on a stand-alone run that has its own enabled
  // database.
  if (!c.Compiler.InProduction && !StandAloneDatabase(c))
    return Refuse(
        c, QStringLiteral("Alerte : ") + c.Name + QStringLiteral(" works only on production."));
  // Must come before the type check, which reads argument 0 without testing that it is there.
  if (c.Count() != 1) return ErrorsFailure(c, CountText(kOperatorSignature).For(c.Name));
  if (!TypeIs(c, 0, kInteger)) return ErrorsFailure(c, TypeText(kOperatorSignature).For(c.Name));
  const TAllResultTypeExtended next =
      AccountServicesOf(c.Compiler.ServerObjectLight)
          .GetFinancialOperatorLastTransactionID(ArgToInt64(c.Text(0)));
  SetIntegerAndText(c, next.ResultInteger);
}

// Paired by index with the types in CreditTransferBuiltin; the two lists must keep the same order
// and length.
const char* const kTransferArgs[] = {"PhoneNumber", "FinancialCode", "Amount", "CreditType",
                                     "Currency"};

void CreditTransferBuiltin(TBuiltinCall& c) {
  // Amount has to be tagged INTEGER although it is converted to a floating-point value below. The
  // first argument with another tag is named in the message, and the transfer is not started.
  const QString types[] = {kString, kString, kInteger, kInteger, kString};
  for (int i = 0; i < 5; ++i)
    if (!TypeIs(c, i, types[i]))
      return ErrorsFailure(
          c, QStringLiteral("Invalid parameters type ") +
                 Quoted(QString::fromLatin1(kTransferArgs[i])) +
                 QStringLiteral(" for function call [") + c.Name +
                 QStringLiteral("(PhoneNumber : String, FinancialCode : String, Amount : Integer, "
                                "CreditType : Integer, Currency : String)]"));
  Credit_Transfer(c.Compiler, c.Text(0), c.Text(1), ArgToFloat(c.Text(2)), ArgToInt32(c.Text(3)),
                  c.Text(4), c.Result);
}

void GetUpdatedIDs(TBuiltinCall& c) {
  if (!c.Compiler.DatabaseEnabled)
    return Refuse(c, QStringLiteral("Database not enabled for Function ") + Quoted(c.Name) + u'.');
  // Either condition is enough to get in: the platform's account, or an engine type other than 0.
  if (!OwnerIsPlatform(c) && c.Compiler.StandAloneEngineType == 0) return Refuse(c, NoAccess(c));
  // Set before the attempt, so the answer is typed as a string even when the service throws and
  // the handler drops the exception.
  c.Result.TypeResult = kString;
  try {
    const TAllResultTypeExtended updated =
        AccountServicesOf(c.Compiler.ServerObjectLight)
            .GetUpdatedIDs(c.Text(0), c.Text(1), c.Text(2), c.Text(3), c.Text(4));
    Adopt(c, updated);
    SetString(c, QStringLiteral("{\"Status\":\"") +
                     (updated.ResultBoolean ? QStringLiteral("True") : QStringLiteral("False")) +
                     QStringLiteral("\", \"Message\":\"") + updated.ResultString +
                     QStringLiteral("\"}"));
  } catch (...) {
    // The answer stays as it was.
  }
}

void CheckPaymentStatus(TBuiltinCall& c) {
  TTerminalUserSession& s = SessionOf(c.Compiler);
  // Simulated sessions are turned away before the payment number is converted or the service is
  // asked.
  if (s.IsSimulationSession == 1)
    return ErrorsFailure(
        c, u'[' + c.Name + QStringLiteral(" works on real session only; //Return String]"));
  // The platform's account asks with 0 in place of its own number; owner 42 asks with 42.
  const qint64 account = s.OwnerAccountID == kPlatformAccountID ? 0 : s.OwnerAccountID;
  const TAllResultTypeExtended status = AccountServicesOf(c.Compiler.ServerObjectLight)
                                            .CheckPaymentStatus(account, ArgToInt64(c.Text(0)));
  Adopt(c, status);
  SetString(c, status.ResultString);
}

// The answer carries the service's own success: a failed request does not answer "1:::".
void AnswerSubscription(TBuiltinCall& c, const TAllResultTypeExtended& sub) {
  Adopt(c, sub);
  // The four texts are joined even when empty, so each keeps its position. A success with only
  // "ok" in the first gives "1:::ok" and nine more colons, which splits into five parts.
  SetString(
      c, (sub.ResultBoolean ? QStringLiteral("1:::") : QStringLiteral("0:::")) +
             QStringList{sub.ResultString, sub.ResultString1, sub.ResultString2, sub.ResultString3}
                 .join(QStringLiteral(":::")));
}

// Passes the eight texts in the order of the row's signature. The row demands exactly eight, so
// none is tested here.
void MtnSubscribeProduct(TBuiltinCall& c) {
  AnswerSubscription(c, AccountServicesOf(c.Compiler.ServerObjectLight)
                            .MTNSubscribeProduct(c.Text(0), c.Text(1), c.Text(2), c.Text(3),
                                                 c.Text(4), c.Text(5), c.Text(6), c.Text(7)));
}

void MtnUnSubscribeProduct(TBuiltinCall& c) {
  AnswerSubscription(c, AccountServicesOf(c.Compiler.ServerObjectLight)
                            .MTNUnSubscribeProduct(c.Text(0), c.Text(1), c.Text(2), c.Text(3),
                                                   c.Text(4), c.Text(5), c.Text(6), c.Text(7)));
}

void ApiSwitchRequest(TBuiltinCall& c) {
  // The switch location is the optional fourth argument, while the row guarantees the first three.
  const TAllResultTypeExtended reply =
      AccountServicesOf(c.Compiler.ServerObjectLight)
          .ApiSwitchRequest(c.Text(0), c.Text(1), c.Text(2), Opt(c, 3));
  Adopt(c, reply);
  SetString(c, reply.ResultString);
}

using enum TCountRule;
using enum TExceptionForm;

// Takes the row by value, applies the change and returns it, so a row can be adjusted in place
// inside the list below.
TBuiltinRow With(TBuiltinRow row, auto change) {
  change(row);
  return row;
}

std::vector<TBuiltinRow> MessagingRows() {
  const auto copyCount = [](TBuiltinRow& r) { r.CountExtra = TCountExtra::CopyMessage; };
  const QString mtn = QStringLiteral(
      "(spId, spPassword, msisdn, ProductID, isAutoExtend, operCode, channelID, isProduction : "
      "String); //Return String]");
  // The number in each row is what lets its function read arguments without testing the count.
  // Lowering one means guarding the matching reads first.
  return {
      UntypedRow({"SENDEMAIL"}, AtLeast, 14,
                 "(Username, Password, Host, Port, MailSubject, FromName, FromUser, FromText, "
                 "FromDomain, DisplayName, FromAddress, MailBody : String; RecipientsNames, "
                 "RecipientsAdresses, RecipientsReplyToAdresses : Array)]",
                 ZeroComma, &SendEmail),
      UntypedRow({"SENDPUSHNOTIFICATION"}, AtLeast, 7,
                 "(AppID, UserID : Integer, HeaderText, BodyText, TerminalLink : String, MediasIds "
                 "(ID:Type) : String, Priority : Integer (1 to 5), SystemExecute : Integer, "
                 "SystemExeParam1, SystemExeParam2, SystemExeParam3 : String, CoverItemData : "
                 "String); //-Return String 0=Sent",
                 ZeroComma, &SendPushNotification),
      With(UntypedRow({"WEBSOCKETCLIENTCONNECT"}, Exactly, 2,
                      "(WebSocketName, ParametersJSON : String)]", Outer, &WebSocketClientConnect),
           copyCount),
      With(UntypedRow({"WEBSOCKETCLIENTDISCONNECT"}, Exactly, 1, "(WebSocketName)]", Outer,
                      &WebSocketClientDisconnect),
           copyCount),
      With(UntypedRow({"WEBSOCKETCLIENTWRITEDATA"}, Exactly, 2, "(WebSocketName, Data : String)]",
                      Outer, &WebSocketClientWriteData),
           copyCount),
      UntypedRow({"ACCOUNT_REGISTRATION"}, AtLeast, 2, kRegistrationSignature, ZeroComma,
                 &AccountRegistration),
      // Its gates come before the count check, which the work makes itself.
      UntypedRow({"GETFINANCIALOPERATORLASTTRANSACTIONID"}, AtLeast, 0, kOperatorSignature,
                 ZeroComma, &GetFinancialOperatorLastTransactionID),
      With(
          UntypedRow({"CREDIT_TRANSFER"}, Exactly, 5, QString(), ZeroComma, &CreditTransferBuiltin),
          [](TBuiltinRow& r) {
            // This row is built without a signature, so its count message is set here in two
            // parts. The type message is put together separately in CreditTransferBuiltin, and a
            // changed parameter list affects both.
            r.CountMessage = {QStringLiteral("Invalid parameter count for function call ["),
                              QStringLiteral("(PhoneNumber : String, FinancialCode : String, "
                                             "Amount : Integer, CreditType : Integer, Currency : "
                                             "String)); //Return String]")};
          }),
      UntypedRow({"GETUPDATEDIDS"}, Exactly, 5,
                 "(TableName, NEngs, UpdateField, UpdateFieldValues, UpdateFieldValuesSeperator : "
                 "String)]",
                 Outer, &GetUpdatedIDs),
      UntypedRow({"CHECKPAYMENTSTATUS"}, Exactly, 1, "(ZRPaymentID : String); //Return String]",
                 TripleColon, &CheckPaymentStatus),
      UntypedRow({"MTNSUBSCRIBEPRODUCT"}, Exactly, 8, mtn, TripleColon, &MtnSubscribeProduct),
      UntypedRow({"MTNUNSUBSCRIBEPRODUCT"}, Exactly, 8, mtn, TripleColon, &MtnUnSubscribeProduct),
      With(UntypedRow({"APISWITCHREQUEST"}, AtLeast, 3,
                      "(Request : String; UriZRSwith : String; UriDistantAPI : String; "
                      "SwitchLocation : String); //Return String]",
                      TripleColon, &ApiSwitchRequest),
           copyCount),
  };
}

}  // namespace

void RegisterMessagingBuiltins(interp::TBuiltinRegistry& Registry) {
  RegisterRows(Registry, MessagingRows());
}

}  // namespace zr::builtins
