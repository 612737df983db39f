// Reads the simulator's log lines: "command", "slots", "rule" and "keys".
#include "tests/app/TourRequests.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace zr::tour {
namespace {

// The request slots that name the account, person, publication or item the
// answer must be about; a rule must choose its answer by one of them.
struct TNamedSlots {
  const char* Command;
  QList<int> Slots;
};
const TNamedSlots kNamed[] = {
    {"GET_SOCIAL_PAGE_INFOS", {0, 1}},  // page account, page user
    {"PUB_DETAILS_FULL", {0}},
    {"ACCOUNT_PROD_GALLERY_LIST", {0, 2}},  // item, publication or album
    {"ACCOUNT_PRODUCT_INFOS", {0}},
    {"ACCOUNT_ADS_LOAD", {0}},
    {"SALE_GET_DELIVERY_INFOS", {0}},
};

// None, or the signed-in demo account and user: the catch-all's own data.
bool NamesSomeone(const QString& value) {
  static const QSet<QString> kNobody{"", "0", "1001", "2001"};
  return !kNobody.contains(value);
}

QString Describe(const QJsonObject& line, const QString& what) {
  const QStringList slotList = line.value("slots").toVariant().toStringList();
  return QStringLiteral("%1 %2 [%3]")
      .arg(line.value("command").toString(), what, slotList.mid(0, 12).join(u','));
}

// Answered by a rule that did not choose by any slot naming someone.
bool AnsweredForSomeoneElse(const QJsonObject& line) {
  const QString command = line.value("command").toString();
  const QStringList slotList = line.value("slots").toVariant().toStringList();
  QSet<int> keys;
  for (const QJsonValue& key : line.value("keys").toArray()) keys.insert(key.toInt());
  for (const TNamedSlots& named : kNamed) {
    if (command != QLatin1String(named.Command)) continue;
    bool asked = false;
    for (int slot : named.Slots) {
      if (!NamesSomeone(slotList.value(slot))) continue;
      if (keys.contains(slot)) return false;
      asked = true;
    }
    return asked;
  }
  return false;
}

bool Allowed(const QString& command) {
  for (const TFallThrough& allowed : AllowedFallThroughs())
    if (allowed.Command == command) return true;
  return false;
}

}  // namespace

const std::vector<TFallThrough>& AllowedFallThroughs() {
  // None so far: every request the tour makes has a rule.
  static const std::vector<TFallThrough> allowed = {};
  return allowed;
}

QStringList RequestFaultsOf(const QList<QByteArray>& lines) {
  QStringList faults;
  for (const QByteArray& text : lines) {
    const QJsonObject line = QJsonDocument::fromJson(text).object();
    const QString rule = line.value("rule").toString();
    if (rule.isEmpty()) continue;  // not a protocol request
    if (rule == QStringLiteral("catch-all") && !Allowed(line.value("command").toString()))
      faults << Describe(line, QStringLiteral("fell to the catch-all"));
    else if (AnsweredForSomeoneElse(line))
      faults << Describe(line, QStringLiteral("answered by ") + rule + " for someone else");
  }
  return faults;
}

QStringList RequestFaults(const QString& logPath) {
  QFile log(logPath);
  if (!log.open(QIODevice::ReadOnly))
    return {QStringLiteral("the platform's log %1: %2").arg(logPath, log.errorString())};
  return RequestFaultsOf(LogLines(logPath));
}

QList<QByteArray> LogLines(const QString& logPath) {
  QFile log(logPath);
  QList<QByteArray> lines;
  if (!log.open(QIODevice::ReadOnly)) return lines;
  while (!log.atEnd()) lines << log.readLine();
  return lines;
}

QStringList ActionRequests(const QList<QByteArray>& lines) {
  // Sent on timers and by the notification centre, whatever the user does.
  static const QSet<QString> kBackground{"GET_SOCIAL_NOTIFICATIONS", "GET_RELATIONS_CONTACTS_LIST",
                                         "GET_ACCOUNT_SALES_ALERTS_COUNT",
                                         "GET_MESSENGER_MSG_RECEIVED", "GET_ZRIMAGE_PROFILE_ID"};
  QStringList commands;
  for (const QByteArray& text : lines) {
    const QJsonObject line = QJsonDocument::fromJson(text).object();
    const QString command = line.value("command").toString();
    if (line.value("path").toString() == QLatin1String("/ZR/PROTOCOLFINAL") && !command.isEmpty() &&
        !kBackground.contains(command))
      commands << command;
  }
  return commands;
}

}  // namespace zr::tour
