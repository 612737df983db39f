// The proxy's password is masked in the request log; every other item is
// logged as sent. Sessions live as long as the simulator.
#include "tools/platform-sim/UssdRoutes.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace zr::sim {
namespace {

const QString kSeparator = QStringLiteral("**1ZREOLZR1**");
const QStringList kItemColumns{"Text",  "RawText", "SelectID", "Hint",      "Input",
                               "Color", "Blink",   "Height",   "TextAlign", "ImageDetails"};

// The protocol's go-back code.
const QString kGoBack = QStringLiteral("00");

struct UssdSession {
  QString start;        // the screen its start code opened
  QString current;      // the screen on display
  QJsonObject screens;  // its own, before the data's: an access point's service
};

// A screen of the session's own, else of the data.
QJsonObject ScreenOf(const UssdSession& session, const QJsonObject& screens, const QString& name) {
  return session.screens.contains(name) ? session.screens.value(name).toObject()
                                        : screens.value(name).toObject();
}

struct UssdState {
  QJsonObject data;
  PlatformSim* sim = nullptr;  // answers the commands a screen runs
  QMutex mutex;
  QHash<QString, UssdSession> sessions;           // by SessionID
  QHash<QString, QHash<QString, QString>> typed;  // SessionID -> screen -> answer
  int nextBanner = 0;
};

QString Escaped(QString value) {
  value.replace(u'\n', QStringLiteral("**ZREOL10**"));
  value.replace(u'\r', QStringLiteral("**ZREOL13**"));
  return value;
}

// "key=value" items; the first "=" splits.
QHash<QString, QString> Fields(const QStringList& items) {
  QHash<QString, QString> fields;
  for (const QString& item : items) fields.insert(item.section(u'=', 0, 0), item.section(u'=', 1));
  return fields;
}

QString Decoded(QString value) {
  value.replace(QStringLiteral("%3D"), QStringLiteral("="));
  value.replace(QStringLiteral("%26"), QStringLiteral("&"));
  value.replace(QStringLiteral("%25"), QStringLiteral("%"));
  return value;
}

QByteArray GraphicScreen(const QJsonArray& items) {
  QString text = QStringLiteral("*GUI*") + kSeparator + QString::number(items.size()) + kSeparator;
  for (const QString& column : kItemColumns) {
    QString slot;
    for (const QJsonValue& item : items) slot += item.toObject().value(column).toString() + u'`';
    text += Escaped(slot) + kSeparator;
  }
  return text.toUtf8();
}

RouteReply TextReply(const QByteArray& body) {
  RouteReply reply;
  reply.body = body;
  return reply;
}

// A listed reply first; then a screen that takes only some answers (an
// amount) sends any other to its refusal screen, before anything is asked of
// the platform. A screen with no way on keeps the session, and Back returns
// it to its start.
QString NextScreen(const QJsonObject& screen, const QString& answer, const UssdSession& at) {
  const QJsonObject replies = screen.value(u"replies").toObject();
  if (replies.contains(answer)) return replies.value(answer).toString();
  const QString accept = screen.value(u"accept").toString();
  if (!accept.isEmpty() &&
      !QRegularExpression(QRegularExpression::anchoredPattern(accept)).match(answer).hasMatch())
    return screen.value(u"refused").toString(at.current);
  if (screen.contains(u"default")) return screen.value(u"default").toString(at.current);
  return answer == kGoBack ? at.start : at.current;
}

// Why the platform refused what was typed for a recharge screen; none when it took it.
std::optional<QString> Recharge(UssdState& state, const QJsonObject& screen,
                                const QHash<QString, QString>& fields,
                                const QHash<QString, QString>& typed) {
  const QJsonObject recharge = screen.value(u"recharge").toObject();
  if (recharge.isEmpty() || !state.sim) return std::nullopt;
  // With an amount screen it is a mobile-money recharge confirmed by the
  // user's code; without one, the code typed is a recharge code.
  const QString amountScreen = recharge.value(u"amount").toString();
  QStringList slotList(15);
  slotList[0] = fields.value(QStringLiteral("MyAccountID"));
  slotList[4] = typed.value(recharge.value(u"code").toString());
  if (amountScreen.isEmpty()) {
    slotList[8] = QStringLiteral("3");
  } else {
    slotList[3] = QStringLiteral("Mobile money");
    slotList[7] = typed.value(amountScreen);
    slotList[8] = QStringLiteral("1");
  }
  const QStringList reply = state.sim
                                ->Ask(QString::fromLatin1(kUssdProxyPath),
                                      QStringLiteral("ACCOUNT_RECHARGE_ZR"), slotList, {4})
                                .value_or(QStringList());
  if (reply.value(0) == u"OK") return std::nullopt;
  return reply.value(1, QStringLiteral("Recharge refused."));
}

const QString kService = QStringLiteral("service");

// The screens of an access point's service as the platform's start reply
// gives them, "service" first and "service-N" where answer N leads.
QJsonObject ServiceScreens(const QStringList& reply) {
  QJsonObject screens, replies;
  const QStringList answers = reply.value(2).split(u'`', Qt::SkipEmptyParts);
  const QStringList texts = reply.value(3).split(u'`');
  for (qsizetype at = 0; at < answers.size(); ++at) {
    const QString name = kService + u'-' + answers[at];
    replies.insert(answers[at], name);
    screens.insert(name, QJsonObject{{QStringLiteral("text"), texts.value(at)}});
  }
  screens.insert(kService, QJsonObject{{QStringLiteral("text"), reply.value(1)},
                                       {QStringLiteral("replies"), replies}});
  return screens;
}

// The session `code` opens, as the platform decides: an access point's
// service, or an application's menu, which the data's screens for the code
// show (as they do for a code the platform holds nothing of). None, with the
// platform's words, when the code opens nothing.
std::optional<UssdSession> Opened(UssdState& state, const QString& code, QString& refusal) {
  const QStringList reply = state.sim ? state.sim
                                            ->Ask(QString::fromLatin1(kUssdProxyPath),
                                                  QStringLiteral("USSD_SERVICE_START"), {code})
                                            .value_or(QStringList())
                                      : QStringList();
  const bool opens = reply.value(0) == u"OK";
  const bool menu = opens && !reply.value(4).isEmpty();
  const bool unknown = !opens && (reply.isEmpty() || reply.value(2) == u"unknown");
  const QString own = state.data.value(u"starts").toObject().value(code).toString();
  if (!own.isEmpty() && (menu || unknown)) return UssdSession{own, own, {}};
  if (!opens) {
    refusal = reply.value(1, QStringLiteral("Unknown USSD code %1.").arg(code));
    return std::nullopt;
  }
  return UssdSession{kService, kService, ServiceScreens(reply)};
}

RouteReply AnswerProxy(UssdState& state, const QHash<QString, QString>& fields) {
  const QJsonObject screens = state.data.value(u"screens").toObject();
  const QString session = fields.value(QStringLiteral("SessionID"));
  const QString ussd = fields.value(QStringLiteral("ussdString"));
  QString name;
  bool reached = true;  // the answer moved the session onto `name`
  QHash<QString, QString> typed;
  const bool starts = fields.value(QStringLiteral("ussdOpType")) == u"1";
  // A refusal is the platform's words alone: the terminal shows a reply
  // that is not "OK" as it stands.
  UssdSession opened;
  if (starts) {
    QString refusal;
    const auto session = Opened(state, ussd, refusal);
    if (!session) return TextReply(refusal.toUtf8());
    opened = *session;
  }
  {
    QMutexLocker lock(&state.mutex);
    if (starts) {
      name = opened.start;
      state.sessions.insert(session, opened);
    } else {
      const auto at = state.sessions.find(session);
      if (at == state.sessions.end()) return TextReply("This session has expired.");
      name = NextScreen(ScreenOf(*at, screens, at->current), ussd, *at);
      state.typed[session].insert(at->current, ussd);
      reached = name != at->current;
      at->current = name;
      opened = *at;
    }
    typed = state.typed.value(session);
  }
  QJsonObject screen = ScreenOf(opened, screens, name);
  // A screen books as the session reaches it; answers while it stays there
  // book nothing more.
  const auto reason = reached ? Recharge(state, screen, fields, typed) : std::optional<QString>();
  if (reason) {
    // The refusal is a screen of its own, with its way back; "{reason}" in it
    // is the platform's word.
    const QString refused = screen.value(u"recharge").toObject().value(u"refused").toString();
    if (refused.isEmpty()) return TextReply(reason->toUtf8());
    {
      QMutexLocker lock(&state.mutex);
      state.sessions[session].current = refused;
    }
    screen = screens.value(refused).toObject();
    screen.insert(u"text",
                  screen.value(u"text").toString().replace(QStringLiteral("{reason}"), *reason));
  }
  const bool graphic = fields.value(QStringLiteral("GUIUssd")) == u"1";
  RouteReply reply = TextReply(UssdScreenReply(screen, graphic));
  if (const QString cookie = state.data.value(u"cookie").toString(); !cookie.isEmpty())
    reply.headers.emplace_back("Set-Cookie", cookie.toUtf8() + "; Path=/");
  return reply;
}

Route ProxyRoute(std::shared_ptr<UssdState> state) {
  return [state](const RouteRequest& request, RecordedRequest& record) {
    const QStringList items = QString::fromUtf8(request.body).split(kSeparator);
    record.command = QStringLiteral("PROXYFINAL");
    for (const QString& item : items)
      record.slotList << (item.startsWith(u"Password=") ? QStringLiteral("Password=***") : item);
    for (const auto& [name, value] : request.headers)
      if (name.compare(u"Cookie", Qt::CaseInsensitive) == 0)
        record.headers.emplace_back(name, value);
    return AnswerProxy(*state, Fields(items));
  };
}

bool Matches(const QJsonObject& result, const QString& text) {
  for (const char* key : {"SearchText1", "SearchText3", "AccountName", "LinkAddress"})
    if (result.value(QLatin1String(key)).toString().contains(text, Qt::CaseInsensitive))
      return true;
  return false;
}

QByteArray SearchPage(const QJsonObject& search, const QString& text, int block) {
  QJsonArray found;
  for (const QJsonValue& result : search.value(u"results").toArray())
    if (Matches(result.toObject(), text)) found.append(result);
  const int size = std::max(1, search.value(u"pageSize").toInt(10));
  const int pages = int((found.size() + size - 1) / size);
  const int page = std::clamp(block <= 0 ? 1 : block, 1, std::max(pages, 1));
  const QJsonArray rows =
      QJsonArray::fromVariantList(found.toVariantList().mid((page - 1) * size, size));
  QStringList slotList(22);
  slotList[0] = QString::number(rows.size());
  const QStringList columns{"LinkAddress", "AccountName", "ItemID",   "SearchText1", "SearchText2",
                            "SearchText3", "SearchText4", "ItemType", "SearchStats"};
  for (int c = 0; c < columns.size(); ++c)
    for (const QJsonValue& row : rows)
      slotList[2 + c] += row.toObject().value(columns[c]).toString() + u'`';
  slotList[20] = QStringLiteral("%1 services found for \"%2\"").arg(found.size()).arg(text);
  slotList[21] = QString::number(pages);
  QString body = QStringLiteral("OK|");
  for (const QString& slot : slotList) body += Escaped(slot) + kSeparator;
  return body.toUtf8();
}

Route SearchRoute(std::shared_ptr<UssdState> state) {
  return [state](const RouteRequest& request, RecordedRequest& record) {
    const QStringList items = QString::fromUtf8(request.body).split(u'&');
    record.command = QStringLiteral("SEARCH");
    record.slotList = items;
    const QHash<QString, QString> fields = Fields(items);
    return TextReply(SearchPage(state->data.value(u"search").toObject(),
                                Decoded(fields.value(QStringLiteral("ussdString"))),
                                fields.value(QStringLiteral("SearchBlock")).toInt()));
  };
}

Route BannerRoute(std::shared_ptr<UssdState> state) {
  return [state](const RouteRequest& request, RecordedRequest& record) {
    record.command = QStringLiteral("BANNER");
    for (const char* key : {"MyAccountID", "MyUserID", "SessionID"})
      record.slotList << QLatin1String(key) + u'=' + request.query.value(QLatin1String(key));
    const QJsonArray banners = state->data.value(u"banners").toArray();
    if (banners.isEmpty()) return TextReply({});
    QMutexLocker lock(&state->mutex);
    const int index = state->nextBanner++ % int(banners.size());
    return TextReply(banners.at(index).toString().toUtf8());
  };
}

Route SocialRoute(std::shared_ptr<UssdState> state, const QString& command) {
  return [state, command](const RouteRequest& request, RecordedRequest& record) {
    record.command = command;
    record.slotList = QString::fromUtf8(request.body).split(u'&');
    return TextReply(state->data.value(command.toLower()).toString().toUtf8());
  };
}

}  // namespace

std::optional<QJsonObject> ParseUssdSection(const QByteArray& json) {
  const QJsonValue section = QJsonDocument::fromJson(json).object().value(u"ussd");
  if (!section.isObject()) return std::nullopt;
  return section.toObject();
}

QByteArray UssdScreenReply(const QJsonObject& screen, bool graphic) {
  const QJsonArray items = screen.value(u"items").toArray();
  const bool hasText = screen.contains(u"text");
  if (!items.isEmpty() && (graphic || !hasText)) return "OK|" + GraphicScreen(items);
  return "OK|" + screen.value(u"text").toString().toUtf8();
}

void AddUssdRoutes(PlatformSim& sim, QJsonObject section) {
  auto state = std::make_shared<UssdState>();
  state->data = std::move(section);
  state->sim = &sim;
  sim.AddRoute(QString::fromLatin1(kUssdProxyPath), ProxyRoute(state));
  sim.AddRoute(QString::fromLatin1(kUssdSearchPath), SearchRoute(state));
  sim.AddGetRoute(QString::fromLatin1(kUssdBannerPath), BannerRoute(state));
  sim.AddRoute(QString::fromLatin1(kUssdFanPath), SocialRoute(state, QStringLiteral("FAN")));
  sim.AddRoute(QString::fromLatin1(kUssdSharePath), SocialRoute(state, QStringLiteral("SHARE")));
  sim.AddRoute(QString::fromLatin1(kUssdRatePath), SocialRoute(state, QStringLiteral("RATE")));
}

bool RegisterUssd(PlatformSim& sim, const QString& path, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = file.errorString();
    return false;
  }
  if (std::optional<QJsonObject> section = ParseUssdSection(file.readAll()))
    AddUssdRoutes(sim, std::move(*section));
  return true;
}

}  // namespace zr::sim
