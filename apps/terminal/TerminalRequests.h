// The terminal's exchanges: the USSD proxy body and where it may go, the
// search, banner, fan, share and rate requests over plain HTTP, and the
// activity request of embedded feed items.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "apps/neighbours/IActivityFeed.h"
#include "core/request/RequestResult.h"

namespace zr::http {
class HttpClient;
}
namespace zr::core {
class TServerObject;
}

namespace zr::apps::terminal {

inline constexpr auto kProxyPath = "/ZR/USSD/PROXYFINAL";
inline constexpr auto kSearchPath = "/ZR/USSD/SEARCH";
inline constexpr auto kBannerPath = "/ZR/BUSINESS/ADS/BANNER";
inline constexpr auto kFanPath = "/ZR/USSD/ACCESSPOINT/FAN";
inline constexpr auto kSharePath = "/ZR/USSD/ACCESSPOINT/SHARE";
inline constexpr auto kRatePath = "/ZR/USSD/ACCESSPOINT/RATE";
inline constexpr auto kActivitiesCommand = "ZR_SOCIAL_ACTIVITIES_LIST";

// Operation types of the proxy.
inline constexpr int kOpStart = 1;
inline constexpr int kOpReply = 3;

// The signed-in identity a proxy body carries (the password is a secret).
struct TProxyIdentity {
  qint64 AccountIDInit = 0;
  QString Password;
  qint64 UserID = 0;
};

struct TProxyCall {
  QString UssdString;
  int OpType = kOpStart;
  int GuiUssd = 0;  // the selected tab: 0 "Native", 1 "Graphic"
  QString SessionID;
  qint64 SearchID = 0;
  quint32 Notifications = 0;
  // Items 10 to 30, sent on a start only.
  int SessionsInitCount = 0;
  QString TerminalInstance;
  int ScreenWidth = 0;
  int ScreenHeight = 0;
};

// Nine items for a reply, thirty for a start, each "key=value".
QStringList ProxyItems(const TProxyIdentity& identity, const TProxyCall& call);
// The items joined by the separator; a separator inside a value is removed.
QByteArray JoinProxyItems(const QStringList& items);

// The proxy's address: verified https on the SSL host, else plain http only
// to a loopback host (the body holds the password); none otherwise.
std::optional<QByteArray> ProxyUrl(const QString& activeHost, const QString& activeHostSSL);
bool IsLoopbackHost(const QString& hostAndPort);
inline constexpr auto kSecureConnectionRequired =
    "A secure connection to the platform is required.";

// "%", "&" and "=" percent-encoded, so a value cannot add or split fields.
QString EncodeFieldValue(QString value);

QByteArray SearchBody(qint64 accountID, const QString& text, int block);
QByteArray BannerUrl(const QString& baseUrl, qint64 accountID, qint64 userID,
                     const QString& sessionID);

// The identities of a social bar, as the screen gave them.
struct TSocialIds {
  qint64 UssdUser = 0;
  qint64 AccessPointNEng = 0;
  qint64 CRMLineID = 0;
  qint64 GroupID = 0;
  qint64 AppID = 0;
  QString TerminalLink;
};
QByteArray FanBody(const TSocialIds& ids);
QByteArray ShareBody(const TSocialIds& ids, const QString& description);
QByteArray RateBody(qint64 accountID, qint64 userID, const TSocialIds& ids,
                    const QString& description, int stars);

// One plain exchange: Ok when a complete 2xx answer came; its body as UTF-8.
struct TTextReply {
  bool Ok = false;
  QString Text;
};
TTextReply PostText(http::HttpClient& client, const QByteArray& url, const QByteArray& body);
TTextReply GetText(http::HttpClient& client, const QByteArray& url);

// Fifteen slots loading one activity.
QStringList ActivitySlots(qint64 accountID, qint64 userID, qint64 userIDRoot, qint64 activityID,
                          qint64 signedInAccountID);
// Columns 2 to 60 split with the row count; none for a reply without rows.
std::optional<neighbours::TActivityColumns> ReadActivityColumns(const core::Reply& reply);
// The activity's columns; none when the request fails or holds no rows.
std::optional<neighbours::TActivityColumns> LoadActivityColumns(core::TServerObject& server,
                                                                qint64 accountID, qint64 userID,
                                                                qint64 userIDRoot,
                                                                qint64 activityID,
                                                                qint64 signedInAccountID);

}  // namespace zr::apps::terminal
