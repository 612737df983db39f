// The proxy body is joined by hand, as the platform reads it; only the
// separator itself is kept out of the values. Bodies are never logged.
#include "apps/terminal/TerminalRequests.h"

#include <QHostAddress>

#include "apps/terminal/ScreenReader.h"
#include "core/request/ServerObject.h"
#include "core/wire/FieldLists.h"
#include "core/wire/Separators.h"
#include "platform/http/HttpClient.h"

namespace zr::apps::terminal {
namespace {

QString Num(qint64 value) {
  return QString::number(value);
}

// Joins without encoding, so free text has to pass through EncodeFieldValue before it gets here;
// an "&" in a value would otherwise start a new field.
QByteArray Joined(const QStringList& fields) {
  return fields.join(u'&').toUtf8();
}

QString HostPart(const QString& hostAndPort) {
  if (hostAndPort.startsWith(u'[')) return hostAndPort.mid(1, hostAndPort.indexOf(u']') - 1);
  if (hostAndPort.count(u':') > 1) return hostAndPort;  // a bare IPv6 address
  return hostAndPort.section(u':', 0, 0);
}

}  // namespace

QStringList ProxyItems(const TProxyIdentity& identity, const TProxyCall& call) {
  QStringList items{"MyAccountID=" + Num(identity.AccountIDInit),
                    "Password=" + identity.Password,
                    "ussdString=" + call.UssdString,
                    "ussdOpType=" + Num(call.OpType),
                    "GUIUssd=" + Num(call.GuiUssd),
                    "SessionID=" + call.SessionID,
                    "SearchID=" + Num(call.SearchID),
                    "UserID=" + Num(identity.UserID),
                    "Notifications=" + Num(call.Notifications)};
  // A reply ends with the nine items above; a start adds twenty-one more about the device and the
  // terminal. The order of the items is the order in the body, since JoinProxyItems keeps it.
  if (call.OpType != kOpStart) return items;
  items << QStringLiteral("Device_UUID=None") << QStringLiteral("Device_Serial_Number=")
        << QStringLiteral("Device_IP_Address=") << QStringLiteral("Device_MacAdress=")
        << QStringLiteral("Device_IMEI=None") << QStringLiteral("Device_Platform=Window")
        << QStringLiteral("Device_Model=PC Desktop") << QStringLiteral("Device_Version=30")
        << QStringLiteral("Device_SIM_Name=None") << QStringLiteral("Device_SIM_Country=None")
        << QStringLiteral("Device_Manifacturer=Zandorel Inc")
        << "Client_Sessions_Init_Count=" + Num(call.SessionsInitCount)
        << "TerminalInstance=" + call.TerminalInstance << QStringLiteral("TerminalIPAdress=")
        << QStringLiteral("TerminalVersion=44") << "ScreenWidth=" + Num(call.ScreenWidth)
        << "ScreenHeight=" + Num(call.ScreenHeight) << QStringLiteral("Latitude=0")
        << QStringLiteral("Longitude=0") << QStringLiteral("MediaDevice=1")
        << QStringLiteral("SessionControl=1");
  return items;
}

QByteArray JoinProxyItems(const QStringList& items) {
  QStringList clean;
  clean.reserve(items.size());
  for (const QString& item : items) {
    // Only the first "=" ends the key, so a password such as "a=b" stays whole. Without any "="
    // the index is -1, the key is empty and the whole item is cleaned as a value.
    const qsizetype eq = item.indexOf(u'=');
    QString value = item.mid(eq + 1);
    // Removing one separator may join the halves of another: repeat.
    while (value.contains(core::wire::csExtended)) value.remove(core::wire::csExtended);
    clean << item.left(eq + 1) + value;
  }
  return clean.join(core::wire::csExtended).toUtf8();
}

bool IsLoopbackHost(const QString& hostAndPort) {
  const QString host = HostPart(hostAndPort.trimmed());
  // The name is compared as text because QHostAddress parses numeric addresses only and looks
  // nothing up. Another host name gives a null address below and counts as not loopback.
  if (host.compare(u"localhost", Qt::CaseInsensitive) == 0) return true;
  const QHostAddress address(host);
  return !address.isNull() && address.isLoopback();
}

std::optional<QByteArray> ProxyUrl(const QString& activeHost, const QString& activeHostSSL) {
  const QByteArray path(kProxyPath);
  if (!activeHostSSL.isEmpty()) return "https://" + activeHostSSL.toUtf8() + path;
  if (!activeHost.isEmpty() && IsLoopbackHost(activeHost))
    return "http://" + activeHost.toUtf8() + path;
  return std::nullopt;
}

QString EncodeFieldValue(QString value) {
  // "%" has to be replaced first. After the other two it would encode their own percent signs
  // again, turning "&" into "%2526" instead of "%26".
  value.replace(u'%', QStringLiteral("%25"));
  value.replace(u'&', QStringLiteral("%26"));
  value.replace(u'=', QStringLiteral("%3D"));
  return value;
}

// The search text is the only field a user can shape, so it alone is encoded; the numbers can't
// hold a separator.
QByteArray SearchBody(qint64 accountID, const QString& text, int block) {
  return Joined({"MyAccountID=" + Num(accountID), "ussdString=" + EncodeFieldValue(text),
                 "SearchBlock=" + Num(block)});
}

QByteArray BannerUrl(const QString& baseUrl, qint64 accountID, qint64 userID,
                     const QString& sessionID) {
  // kBannerPath begins with a slash, so the base address is expected without one at its end.
  return (baseUrl + QLatin1String(kBannerPath) + "?MyAccountID=" + Num(accountID) +
          "&MyUserID=" + Num(userID) + "&SessionID=" + EncodeFieldValue(sessionID))
      .toUtf8();
}

// The user here is the one the screen gave in its social bar, not the signed-in identity;
// ShareBody does the same, while RateBody takes the user from its caller.
QByteArray FanBody(const TSocialIds& ids) {
  return Joined({"UserID=" + Num(ids.UssdUser), "AccessPointID=" + Num(ids.AccessPointNEng),
                 "CRMLineID=" + Num(ids.CRMLineID)});
}

QByteArray ShareBody(const TSocialIds& ids, const QString& description) {
  return Joined({"UserID=" + Num(ids.UssdUser), "AccessPointID=" + Num(ids.AccessPointNEng),
                 "CRMLineID=" + Num(ids.CRMLineID),
                 "TerminalLink=" + EncodeFieldValue(ids.TerminalLink),
                 "GroupID=" + Num(ids.GroupID), "Description=" + EncodeFieldValue(description)});
}

// Unlike the fan and share bodies this one ignores ids.UssdUser and names the account and user
// passed in; only the application and the link come from the screen.
QByteArray RateBody(qint64 accountID, qint64 userID, const TSocialIds& ids,
                    const QString& description, int stars) {
  return Joined({"AccountID=" + Num(accountID), "UserID=" + Num(userID), "AppID=" + Num(ids.AppID),
                 "Description=" + EncodeFieldValue(description),
                 "TerminalLink=" + EncodeFieldValue(ids.TerminalLink),
                 "StartsCount=" + Num(stars)});
}

// Hands back the finished exchange as its return value, so the calling thread waits for it; Send
// therefore runs it in a pool task and not on the window's thread.
TTextReply PostText(http::HttpClient& client, const QByteArray& url, const QByteArray& body) {
  http::HttpPostRequest request;
  request.Url = url;
  request.Body = body;
  request.ContentType = "text/xml; charset=utf-8";
  const http::HttpPostResult result = client.Post(std::move(request));
  // The body is converted whether or not the exchange succeeded, so callers have to look at Ok
  // before they use Text.
  return {result.Ok, QString::fromUtf8(result.Body)};
}

// The GET twin of PostText, with the same waiting and the same rule about Ok.
TTextReply GetText(http::HttpClient& client, const QByteArray& url) {
  http::HttpGetRequest request;
  request.Url = url;
  const http::HttpGetResult result = client.Get(std::move(request));
  return {result.Ok, QString::fromUtf8(result.Body)};
}

QStringList ActivitySlots(qint64 accountID, qint64 userID, qint64 userIDRoot, qint64 activityID,
                          qint64 signedInAccountID) {
  QStringList slotList;
  // The list starts empty, so it must get its fifteen slots before the assignments below can index
  // it. Slots 4, 5, 7 and 10 to 14 stay as this call leaves them.
  core::TServerObject::InitializeiDataBuffer(slotList, 15);
  slotList[0] = Num(accountID);
  slotList[1] = Num(userID);
  slotList[2] = Num(userIDRoot);
  slotList[3] = QStringLiteral("0");
  slotList[6] = Num(activityID);
  slotList[8] = QStringLiteral("0");
  // The signed-in account has a slot of its own beside the account in slot 0, as the two are
  // passed separately and may differ.
  slotList[9] = Num(signedInAccountID);
  return slotList;
}

std::optional<neighbours::TActivityColumns> LoadActivityColumns(core::TServerObject& server,
                                                                qint64 accountID, qint64 userID,
                                                                qint64 userIDRoot,
                                                                qint64 activityID,
                                                                qint64 signedInAccountID) {
  const core::RequestResult result =
      server.Request(QString::fromLatin1(kActivitiesCommand),
                     ActivitySlots(accountID, userID, userIDRoot, activityID, signedInAccountID));
  // A failed request and a reply without rows end in the same empty result, so the caller can't
  // tell them apart.
  return result ? ReadActivityColumns(*result) : std::nullopt;
}

std::optional<neighbours::TActivityColumns> ReadActivityColumns(const core::Reply& reply) {
  std::optional<neighbours::TActivityReply> read = neighbours::ReadActivityReply(reply);
  if (!read || read->Rows <= 0) return std::nullopt;
  // The move is written out because a member of a local is not moved implicitly on return; without
  // it all the columns would be copied.
  return std::move(read->Columns);
}

}  // namespace zr::apps::terminal
