// Message rows through the service object's message inserter; each row ends with its stamps.
#include "script/payments/MessageRows.h"

#include <QDateTime>

#include "script/interpreter/Errors.h"
#include "script/payments/MessageCounts.h"
#include "script/payments/query/PaymentQuery.h"
#include "script/runtime/service/ServerObjectLight.h"
#include "script/runtime/service/iTable.h"

namespace zr::payments {
namespace {

const QString kLogType = QStringLiteral("Server ipw");

QString N(qint64 value) {
  return QString::number(value);
}

}  // namespace

// Points table_ at the service object's inserter and starts a row for Table. It must come before
// Stamps, AutoDestroyColumns and Post, which all work through table_ and do not check it for null.
runtime::TiTable& TMessageRows::Begin(const QString& Table) {
  table_ = object_.iTableSMDR.get();
  // A refusal becomes an exception, so that WriteSMS, WriteZRSPaid and WriteZRS log it and answer
  // false through their usual catch.
  if (!object_.iTableAppend(table_, Table, QString()))
    throw interp::EZRException(QStringLiteral("No row inserter"));
  return *table_;
}

// Writes three columns whose names end in Suffix: with "Build" they are DateTimeBuild, IDDateBuild
// and IDDateTimeBuild, and with the default empty suffix the plain names.
void TMessageRows::Stamps(const QString& Suffix) {
  runtime::TServerObjectProtocol& protocol = object_.ProtocolObject;
  const QString now = protocol.GetDateTime();
  table_->SetFieldValue(QStringLiteral("DateTime") + Suffix, now);
  // The day number comes from the date part of the text just stored, the piece before the first
  // space, so the two columns agree even when midnight passes between the calls.
  table_->SetFieldValue(QStringLiteral("IDDate") + Suffix,
                        N(protocol.GetIDDate(now.section(u' ', 0, 0))));
  table_->SetFieldValue(QStringLiteral("IDDateTime") + Suffix, N(protocol.GetIDDateTime()));
}

// The last step of a row, once its fields and stamps are set. The connection is checked right
// before the insert.
void TMessageRows::Post() {
  OpenIfClosed(object_);
  table_->Post(false, false, false, 2);
}

// Measures the text after filtering, because that is what the row stores; the length of the
// caller's text could differ. The writers call it before Begin, so a body that is too long raises
// before a row is started.
TMessageRows::TBody TMessageRows::Filtered(const QString& Body, const QString& Recipient) {
  TBody body;
  body.Text = object_.ProtocolObject.USSDStringFilter(Body);
  const std::optional<QString> length = MessageLengthText(body.Text);
  // Reached from 10,485,760 units on (160 × 65,536), where MessageLengthText gives no value.
  if (!length) throw interp::EZRException(QStringLiteral("Message too long to count its parts"));
  body.Length = *length;
  body.Recipients = RecipientCount(Recipient);
  return body;
}

void TMessageRows::Failed(const char* Prefix, const std::exception& Error) {
  // The pointer cast gives null for other exception types, and their what() text is then read as
  // UTF-8. An EZRException hands over its own message.
  const auto* known = dynamic_cast<const interp::EZRException*>(&Error);
  object_.WriteStationMessage(
      QString::fromLatin1(Prefix) + (known ? known->Message() : QString::fromUtf8(Error.what())),
      kLogType, QString());
}

bool TMessageRows::WriteSMS(qint64 AccountID, const QString& Recipient, const QString& SMSBody,
                            const QString& Sender, int MsgType, int SkeepBilling, int GateWay,
                            int SupportAds) {
  // Empty input is turned down without a log line, unlike the failures caught below.
  if (Recipient.isEmpty() || SMSBody.isEmpty()) return false;
  try {
    const TBody body = Filtered(SMSBody, Recipient);
    runtime::TiTable& t = Begin(QStringLiteral("ZRSMS"));
    t.SetFieldValue(QStringLiteral("AccountID"), N(AccountID));
    t.SetFieldValue(QStringLiteral("Recipient"), Recipient);
    t.SetFieldValue(QStringLiteral("SMSBody"), body.Text);
    t.SetFieldValue(QStringLiteral("Sender"), Sender);
    t.SetFieldValue(QStringLiteral("MsgType"), N(MsgType));
    t.SetFieldValue(QStringLiteral("SkeepBilling"), N(SkeepBilling));
    t.SetFieldValue(QStringLiteral("GateWay"), N(GateWay));
    t.SetFieldValue(QStringLiteral("SupportAds"), N(SupportAds));
    // MsgLength carries the part count inside its text, while NBSMS below holds the number of
    // recipients, not of parts.
    t.SetFieldValue(QStringLiteral("MsgLength"), body.Length);
    t.SetFieldValue(QStringLiteral("NBSMS"), N(body.Recipients));
    Stamps();
    Post();
    return true;
  } catch (const std::exception& e) {
    Failed("WriteSMS :", e);
    return false;
  }
}

// Queues into the same table as WriteSMS, but with Category and MsgType fixed at 1 and without
// setting Sender, GateWay or SupportAds.
bool TMessageRows::WriteZRSPaid(qint64 AccountID, const QString& Recipient, const QString& ZRSBody,
                                int SkeepBilling, const QString& ImageID, int ThirdPartyID,
                                int ThirdPartyIDType, bool RootLogin) {
  if (Recipient.isEmpty() || ZRSBody.isEmpty()) return false;
  try {
    const TBody body = Filtered(ZRSBody, Recipient);
    runtime::TiTable& t = Begin(QStringLiteral("ZRSMS"));
    t.SetFieldValue(QStringLiteral("AccountID"), N(AccountID));
    t.SetFieldValue(QStringLiteral("Recipient"), Recipient);
    // Without RootLogin the column is not set at all, rather than set to an empty text.
    if (RootLogin) t.SetFieldValue(QStringLiteral("UserLogin"), Recipient);
    t.SetFieldValue(QStringLiteral("SMSBody"), body.Text);
    t.SetFieldValue(QStringLiteral("ImageID"), ImageID);
    t.SetFieldValue(QStringLiteral("Category"), QStringLiteral("1"));
    t.SetFieldValue(QStringLiteral("MsgType"), QStringLiteral("1"));
    t.SetFieldValue(QStringLiteral("SkeepBilling"), N(SkeepBilling));
    t.SetFieldValue(QStringLiteral("ThirdPartyID"), N(ThirdPartyID));
    t.SetFieldValue(QStringLiteral("ThirdPartyIDType"), N(ThirdPartyIDType));
    t.SetFieldValue(QStringLiteral("MsgLength"), body.Length);
    t.SetFieldValue(QStringLiteral("NBSMS"), N(body.Recipients));
    Stamps();
    Post();
    return true;
  } catch (const std::exception& e) {
    Failed("WriteZRSPaid :", e);
    return false;
  }
}

// Answers from what KnowRootUser stored, else from the database. A looked-up value is not kept, so
// repeated calls for an account the caller did not announce query each time.
qint64 TMessageRows::RootUser(qint64 AccountID) {
  // Tests for the entry and not for its value, because a stored 0 is a full answer: the account is
  // known to have no root user.
  if (const auto known = knownRootUsers_.constFind(AccountID); known != knownRootUsers_.cend())
    return *known;
  TPaymentQuery query(object_);
  query.Open({QStringLiteral("SELECT NEng FROM ZRAccountsUsers"),
              QStringLiteral("WHERE AccessAccountID=:AccountID"),
              QStringLiteral("AND RootUser=\"1\""), QStringLiteral("LIMIT 1")},
             {{"AccountID", N(AccountID)}});
  return query.Rows().FieldByNameInt64(QStringLiteral("NEng"));
}

// Writes to the row that Begin started, so it belongs between Begin and Post. An empty text or "0"
// means no self-destruction, and both columns stay unset.
void TMessageRows::AutoDestroyColumns(const QString& AutoDestroyDateTime) {
  if (AutoDestroyDateTime.isEmpty() || AutoDestroyDateTime == QLatin1String("0")) return;
  const settings::FormatSettings fs = object_.ProtocolObject.Formats();
  const QLocale c = QLocale::c();
  QDateTime when;
  // Goes from the fullest format to the shortest, and the first that fits the whole text wins.
  // With seconds in the long time format and none in the short one, a text with only hours and
  // minutes fails the first and matches the second; a bare date matches the third and means
  // midnight.
  for (const QString& format :
       {fs.ShortDateFormat + u' ' + fs.LongTimeFormat,
        fs.ShortDateFormat + u' ' + fs.ShortTimeFormat, fs.ShortDateFormat}) {
    when = c.toDateTime(AutoDestroyDateTime.trimmed(), format);
    if (when.isValid()) break;
  }
  // A text that is no date-time leaves the message without a self-destruction time.
  if (!when.isValid()) return;
  // The number comes from the parsed time, while the text column below keeps the caller's own
  // wording, untrimmed.
  table_->SetFieldValue(QStringLiteral("AutoDestroyIDDateTime"),
                        N(object_.ProtocolObject.GetIDDateTime(when)));
  table_->SetFieldValue(QStringLiteral("AutoDestroyDateTime"), AutoDestroyDateTime);
}

bool TMessageRows::WriteZRS(qint64 FromAccountID, qint64 ToAccountID, qint64 FromUserID,
                            qint64 ToUserID, const QString& ZRSBody, const QString& ImagesIDs,
                            QString ThirdPartyID, QString ThirdPartyIDType, qint64 GroupID,
                            const QString& AdsID, int SystemMsg, const QString& AutoDestroyDateTime,
                            int ItemSharedLinkID) {
  // The three checks require a sender (account or user), a target (account, user or group) and
  // some content: a body, or a third-party item other than "0". A message that fails one is
  // refused without a log line.
  if (FromAccountID == 0 && FromUserID == 0) return false;
  if (ToAccountID == 0 && ToUserID == 0 && GroupID == 0) return false;
  if (ZRSBody.isEmpty() && (ThirdPartyID.isEmpty() || ThirdPartyID == QLatin1String("0")))
    return false;
  // Both arguments are taken by value, so an empty one can be turned into the "0" that the row
  // stores.
  if (ThirdPartyID.isEmpty()) ThirdPartyID = QStringLiteral("0");
  if (ThirdPartyIDType.isEmpty()) ThirdPartyIDType = QStringLiteral("0");
  try {
    // A given user wins over the account; the account's root user is looked up only when the user
    // is 0.
    const qint64 sender = FromUserID != 0 ? FromUserID : RootUser(FromAccountID);
    qint64 receiver = ToUserID;
    // A group message with no user keeps receiver 0, even if an account was given: ToUserID 0 with
    // GroupID 7 stores 0 and 7.
    if (ToUserID == 0 && GroupID == 0) receiver = RootUser(ToAccountID);
    runtime::TiTable& t = Begin(QStringLiteral("zrmessenger"));
    const QString none;
    // The pair type is spelled out so that each value becomes a QString and one loop can set fixed
    // and computed columns alike. ConferenceMembersSeenID starts with the sender's own number.
    for (const auto& [column, value] : std::initializer_list<std::pair<const char*, QString>>{
             {"UserIDSender", N(sender)},
             {"UserLoginSender", none},
             {"UserIDReceiver", N(receiver)},
             {"UserLoginReceiver", none},
             {"MsgText", ZRSBody},
             {"ConferenceReference", none},
             {"ConferenceMembers", none},
             {"ConferenceMembersSeenID", N(sender)},
             {"ImagesIDs", ImagesIDs},
             {"MediaDevice", N(5)},
             {"MediaID", N(5)},
             {"MediaIDSub", N(0)},
             {"MsgType", N(0)},
             {"GroupID", N(GroupID)},
             {"MediaType", N(0)},
             {"ThirdPartyID", ThirdPartyID},
             {"ThirdPartyIDType", ThirdPartyIDType},
             {"AdsID", AdsID},
             {"SystemMsg", N(SystemMsg)},
             {"ItemSharedLinkID", N(ItemSharedLinkID)},
             {"Pending", N(0)}})
      t.SetFieldValue(QString::fromLatin1(column), value);
    AutoDestroyColumns(AutoDestroyDateTime);
    Stamps();
    Post();
    return true;
  } catch (const std::exception& e) {
    Failed("WriteZRS :", e);
    return false;
  }
}

// Unlike RootUser, it still finds a user when the account has no root user, and it does not
// consult knownRootUsers_.
qint64 TMessageRows::AnyUser(qint64 AccountID) {
  // The root user first, then the oldest: the same user whatever order the rows come in.
  TPaymentQuery query(object_);
  // The comparison yields 1 for the root user and 0 for the others, so DESC puts the root user on
  // top and NEng decides among the rest.
  query.Open({QStringLiteral("SELECT NEng FROM zraccountsusers"),
              QStringLiteral("WHERE AccessAccountID=:AccountID"),
              QStringLiteral("ORDER BY RootUser=\"1\" DESC, NEng"), QStringLiteral("LIMIT 1")},
             {{"AccountID", N(AccountID)}});
  return query.Rows().FieldByNameInt64(QStringLiteral("NEng"));
}

qint64 TMessageRows::AccountOfUser(qint64 UserID) {
  TPaymentQuery query(object_);
  query.Open({QStringLiteral("SELECT AccessAccountID FROM zraccountsusers"),
              QStringLiteral("WHERE NEng=:UserID"), QStringLiteral("LIMIT 1")},
             {{"UserID", N(UserID)}});
  return query.Rows().FieldByNameInt64(QStringLiteral("AccessAccountID"));
}

void TMessageRows::ZRInsertUserDirectMessage(qint64 AccountID, qint64 UserID,
                                             const QString& MessageBody, int MessageRelavance) {
  if (MessageBody.isEmpty() || (AccountID == 0 && UserID == 0)) return;
  try {
    // The check above leaves at most one of the two numbers at 0, so no more than one of these
    // lookups runs, each working from the number that was given.
    if (UserID == 0) UserID = AnyUser(AccountID);
    if (AccountID == 0) AccountID = AccountOfUser(UserID);
    runtime::TiTable& t = Begin(QStringLiteral("zrusersmessages"));
    t.SetFieldValue(QStringLiteral("AccountID"), N(AccountID));
    t.SetFieldValue(QStringLiteral("UserID"), N(UserID));
    t.SetFieldValue(QStringLiteral("Relavance"), N(MessageRelavance));
    t.SetFieldValue(QStringLiteral("UserMessage"), MessageBody);
    t.SetFieldValue(QStringLiteral("Alerted"), N(0));
    Stamps();
    Post();
    // The message row is already posted here; a relevance below 1 means it gets no notification.
    if (MessageRelavance < 1) return;
    // Starts a second row, so nothing set for the message carries over by intent: every column
    // needed is set again.
    Begin(QStringLiteral("zrnotifications"));
    t.SetFieldValue(QStringLiteral("AccountID"), N(AccountID));
    t.SetFieldValue(QStringLiteral("UserID"), N(UserID));
    t.SetFieldValue(QStringLiteral("AlertType"), N(11));
    // Stored one higher than the message's own value, so the lowest relevance that gets here, 1,
    // is written as 2.
    t.SetFieldValue(QStringLiteral("Relevance"), N(MessageRelavance + 1));
    t.SetFieldValue(QStringLiteral("Pushed"), N(1));
    Stamps();
    // The notification carries a second set of stamps in the columns ending in Build, taken from
    // fresh clock readings.
    Stamps(QStringLiteral("Build"));
    t.SetFieldValue(QStringLiteral("NotificationText"), MessageBody);
    Post();
  } catch (...) {
    // Nothing is reported to the caller, as with a message that was never asked for.
  }
}

}  // namespace zr::payments
