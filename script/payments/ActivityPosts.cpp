// Activity posts: the group's visibility and the item account's root user looked up first, so
// a post that cannot be completed writes nothing; the new id read back on the same connection.
#include "script/payments/ActivityPosts.h"

#include "script/interpreter/Errors.h"
#include "script/payments/query/PaymentQuery.h"
#include "script/runtime/service/ServerObjectLight.h"
#include "script/runtime/service/iTable.h"

namespace zr::payments {
namespace {

QString N(qint64 value) {
  return QString::number(value);
}

// The single value of a one-row answer as an integer; raises as the conversion would.
qint64 IntegerOf(TPaymentQuery& query, const QString& column) {
  // An empty answer becomes an empty text, which toLongLong refuses, so a missing row raises just
  // as a text that is no number does. Publish relies on this to stop before Write.
  const QString text = query.Empty() ? QString() : query.Rows().FieldByName(column);
  bool ok = false;
  const qint64 value = text.toLongLong(&ok);
  if (!ok)
    throw interp::EZRException(u'\'' + text + QStringLiteral("' is not a valid integer value"));
  return value;
}

}  // namespace

qint64 TActivityPosts::GroupVisibility(qint64 GroupID) {
  // Group 0 means no group: visibility 0 without a query. Another id must have a row, else
  // IntegerOf raises.
  if (GroupID == 0) return 0;
  TPaymentQuery query(object_);
  query.Open({QStringLiteral("SELECT Visibility FROM zrgroups"),
              QStringLiteral("WHERE NEng=:Group"), QStringLiteral("LIMIT 1")},
             {{"Group", N(GroupID)}});
  return IntegerOf(query, QStringLiteral("Visibility"));
}

qint64 TActivityPosts::RootUser(qint64 AccountID) {
  // A post without an item account gets user 0 here; for a nonzero account, a missing root user
  // raises.
  if (AccountID == 0) return 0;
  TPaymentQuery query(object_);
  query.Open({QStringLiteral("SELECT NEng FROM zraccountsusers"),
              QStringLiteral("WHERE AccessAccountID=:Account"),
              QStringLiteral("AND RootUser=\"1\""), QStringLiteral("LIMIT 1")},
             {{"Account", N(AccountID)}});
  return IntegerOf(query, QStringLiteral("NEng"));
}

qint64 TActivityPosts::Write(const TActivityPost& p, qint64 VisibilityGroup, qint64 ItemUserID) {
  runtime::TiTable* table = object_.iTable.get();
  if (!object_.iTableAppend(table, QStringLiteral("zractivities"), QString()))
    throw interp::EZRException(QStringLiteral("No row inserter"));
  // A non-empty ItemUssdLink makes the post a terminal one: the link also fills ItemWebLink, and
  // the title is built from ItemUssdHeader, so the caller's own ItemWebLink and ItemWebLinkTitle
  // are not used.
  const bool terminal = !p.ItemUssdLink.isEmpty();
  const auto set = [table](const char* column, const QString& value) {
    table->SetFieldValue(QString::fromLatin1(column), value);
  };
  set("AccountID", N(p.AccountID));
  set("UserID", N(p.UserID));
  set("AppID", N(p.AppID));
  set("ItemText", p.ItemText);
  set("ItemUssdLink", p.ItemUssdLink);
  set("GroupID", N(p.GroupID));
  set("VisibilityGroup", N(VisibilityGroup));
  set("Visibility", N(p.Visibility));
  set("ItemAccountID", N(p.ItemAccountID));
  set("ItemUserID", N(ItemUserID));
  set("ItemWebLink", terminal ? p.ItemUssdLink : p.ItemWebLink);
  set("ItemWebLinkImage", p.ItemWebLinkImage);
  set("ItemWebLinkTitle",
      terminal ? QStringLiteral("Terminal Link: ") + p.ItemUssdHeader : p.ItemWebLinkTitle);
  for (const char* zero : {"UserIDPage", "ItemTypeSub", "MediaType", "Pending"}) set(zero, N(0));
  set("ItemType", N(4));
  set("UsersIDs", QString());
  set("MediaDevice", N(5));
  set("QRCodeID", N(p.QRCodeID));
  runtime::TServerObjectProtocol& protocol = object_.ProtocolObject;
  // IDDate is derived from this same text, the part before the first space, so the two columns
  // cannot fall on different days around midnight.
  const QString now = protocol.GetDateTime();
  set("DateTime", now);
  set("IDDate", N(protocol.GetIDDate(now.section(u' ', 0, 0))));
  set("IDDateTime", N(protocol.GetIDDateTime()));
  OpenIfClosed(object_);
  table->Post(false, false, false, 2);
  // LAST_INSERT_ID is kept per connection and moves with the next insert that generates an id, so
  // no other insert may come between the Post and this read.
  TPaymentQuery id(object_);
  id.Open({QStringLiteral("SELECT LAST_INSERT_ID() AS NEng")});
  return id.Rows().FieldByNameInt64(QStringLiteral("NEng"));
}

TAllResultTypeExtended TActivityPosts::Publish(const TActivityPost& Post) {
  TAllResultTypeExtended r;
  if (Post.ItemText.isEmpty())
    r.ResultString = QStringLiteral("Invalid publish text.");
  else if (Post.AccountID == 0)
    r.ResultString = QStringLiteral("Invalid AccountID.");
  else if (Post.UserID == 0)
    r.ResultString = QStringLiteral("Invalid UserID.");
  // ResultString doubles as the refusal flag: the checks above stop at the first failure, and a
  // text here means nothing has been looked up or written.
  if (!r.ResultString.isEmpty()) return r;
  try {
    // Both lookups can raise and must stay ahead of Write, which appends the row.
    const qint64 visibilityGroup = GroupVisibility(Post.GroupID);
    const qint64 itemUser = RootUser(Post.ItemAccountID);
    r.ResultInteger = Write(Post, visibilityGroup, itemUser);
    r.ResultString = N(r.ResultInteger);
    // Set last, so a raise in a lookup or in Write leaves the answer without success and without a
    // text; the reason goes to the station log alone.
    r.ResultBoolean = true;
  } catch (const std::exception& e) {
    const auto* known = dynamic_cast<const interp::EZRException*>(&e);
    object_.WriteStationMessage(QStringLiteral("ZR_ACTIVITIES_POST_PUBLISH_USSD :") +
                                    (known ? known->Message() : QString::fromUtf8(e.what())),
                                QStringLiteral("Server ipw"), QString());
  }
  return r;
}

}  // namespace zr::payments
