// The account's USSD access codes: the paged list by kind, delete, the
// reservation of a free code for an access point, and what a code opens when
// the terminal dials it.
#include <algorithm>
#include <optional>

#include "tools/platform-sim/model/ModelCommands.h"
#include "tools/platform-sim/model/ReplyShape.h"

namespace zr::sim {
namespace {

constexpr int kPageSlot = 12, kPagesSlot = 19, kCodesPageSize = 5;

// Request: 0 the account, 1 the kind (0 every one), 12 the page. Reply
// columns: 1 id, 2 code, 3 name, 4 kind, 5 expiry, 6 disabled, 7 country,
// 8 paid (shown as active); 19 the pages.
ModelAnswer CodesList(DemoModel& model, const QStringList& s) {
  const int kind = s.value(1).toInt();
  const ModelRows all = model.Rows(
      QStringLiteral("SELECT id, code, name, kind, expires, disabled, country, paid FROM "
                     "access_codes WHERE account = ? AND (? = 0 OR kind = ?) ORDER BY id"),
      {s.value(0).toLongLong(), kind, kind});
  const ModelRows page = PageOf(all, std::max(1, s.value(kPageSlot).toInt()), kCodesPageSize);
  QStringList reply{QString::number(page.size())};
  reply += ListColumns(page, 8);
  while (reply.size() <= kPagesSlot) reply.append(QString());
  reply[kPagesSlot] = QString::number(all.isEmpty() ? 0 : PageCount(all.size(), kCodesPageSize));
  return {reply, {0, 1, kPageSlot}};
}

// Request: 0 the code's id. A code an access point answers on stays.
ModelAnswer CodeDelete(DemoModel& model, const QStringList& s) {
  const qint64 id = s.value(0).toLongLong();
  const ModelRows code =
      model.Rows(QStringLiteral("SELECT account, code FROM access_codes WHERE id = ?"), {id});
  if (code.isEmpty()) return {Refused(QStringLiteral("Access code not found.")), {0}};
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM access_points WHERE account = ? AND "
                                 "access_code = ?"),
                  {code[0].value(0), code[0].value(1)}) > 0)
    return {Refused(QStringLiteral("This code is in use by an access point.")), {0}};
  model.Exec(QStringLiteral("DELETE FROM access_codes WHERE id = ?"), {id});
  return {{QStringLiteral("OK"), QStringLiteral("Access code deleted.")}, {0}};
}

// Request: 0 the access point, 1 the account, 2 the kind. Reply: "OK" and the
// first free code of the kind (on, paid, not expired, answered by no access
// point, not reserved yet), which is reserved from then on.
ModelAnswer CodeRequest(DemoModel& model, const QStringList& s) {
  const ModelRows free = model.Rows(
      QStringLiteral("SELECT c.id, c.code FROM access_codes c WHERE c.account = ? AND c.kind = ? "
                     "AND c.disabled = 0 AND c.paid = 1 AND c.reserved = 0 AND "
                     "(c.expires IS NULL OR c.expires >= ?) AND NOT EXISTS (SELECT 1 FROM "
                     "access_points p WHERE p.account = c.account AND p.access_code = c.code) "
                     "ORDER BY c.id LIMIT 1"),
      {s.value(1).toLongLong(), s.value(2).toInt(),
       model.Today().toString(QStringLiteral("yyyy-MM-dd"))});
  if (free.isEmpty())
    return {Refused(QStringLiteral("No free code left. Buy one in My Access Codes.")), {1, 2}};
  model.Exec(QStringLiteral("UPDATE access_codes SET reserved = 1 WHERE id = ?"),
             {free[0].value(0)});
  return {{QStringLiteral("OK"), free[0].value(1).toString()}, {1, 2}};
}

QString Setting(DemoModel& model, qint64 accessPoint, int slot) {
  return model
      .Value(QStringLiteral("SELECT value FROM access_point_settings WHERE access_point = ? AND "
                            "slot = ?"),
             {accessPoint, slot})
      .toString()
      .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString Chosen(const QString& choice) {
  return QStringLiteral("You chose %1. Thank you!").arg(choice);
}

// The choices an access point offers: an inquiry its menu items switched on
// (load slots 48 texts, 50 short descriptions, 51 states), a vote its items.
QList<std::pair<QString, QString>> Choices(DemoModel& model, qint64 accessPoint, int kind) {
  QList<std::pair<QString, QString>> choices;
  if (kind == 3) {
    for (const ModelRow& item : model.Rows(
             QStringLiteral("SELECT name FROM vote_items WHERE access_point = ? ORDER BY id"),
             {accessPoint}))
      choices.append({item.value(0).toString(), Chosen(item.value(0).toString())});
    return choices;
  }
  const QStringList texts = Setting(model, accessPoint, 48).split(u',', Qt::SkipEmptyParts);
  const QStringList answers = Setting(model, accessPoint, 50).split(u',');
  const QStringList states = Setting(model, accessPoint, 51).split(u',');
  for (qsizetype at = 0; at < texts.size(); ++at)
    if (states.value(at) != u"0") {
      const QString answer = answers.value(at).trimmed();
      choices.append({texts[at], answer.isEmpty() ? Chosen(texts[at]) : answer});
    }
  return choices;
}

// An application's link opens its menu: the terminal's own screens of it,
// named in slot 4; switched off, a screen that says so.
ModelAnswer ApplicationMenu(const ModelRow& application) {
  const QString name = application.value(1).toString();
  if (application.value(3).toBool())
    return {{QStringLiteral("OK"), name + QStringLiteral("\nThis application is switched off."),
             QString(), QString()},
            {0}};
  return {{QStringLiteral("OK"), name + u'\n' + application.value(2).toString(), QString(),
           QString(), application.value(0).toString()},
          {0}};
}

// Why a code's own row (disabled, paid, expires) opens nothing; none when it
// is switched on, active and not past its day.
std::optional<QString> DialRefusal(DemoModel& model, const QString& code, const ModelRow& row) {
  if (row.value(0).toBool()) return QStringLiteral("The code %1 is switched off.").arg(code);
  if (!row.value(1).toBool()) return QStringLiteral("The code %1 is not active.").arg(code);
  const QDate expires = QDate::fromString(row.value(2).toString(), Qt::ISODate);
  if (expires.isValid() && expires < model.Today())
    return QStringLiteral("The code %1 has expired.").arg(code);
  return std::nullopt;
}

// The terminal's start of a session on a code (slot 0), decided by the
// platform's own rows. An application's link opens its menu. Any other code
// opens only when its own row is on, active and not expired, and then only
// the access point of its account and kind on it. Reply: "OK", the first
// screen, then one column a slot: the answers it takes and the screen each
// leads to; a service or its application switched off says so. A refusal
// says why in words, with "unknown" in slot 2 when no row holds the code.
ModelAnswer ServiceStart(DemoModel& model, const QStringList& s) {
  const QString code = s.value(0).trimmed();
  if (const ModelRows application = model.Rows(
          QStringLiteral("SELECT id, name, description, disabled FROM applications WHERE link = ? "
                         "AND link <> '' ORDER BY id LIMIT 1"),
          {code});
      !application.isEmpty())
    return ApplicationMenu(application[0]);
  const ModelRows held = model.Rows(
      QStringLiteral("SELECT disabled, paid, expires, account, kind FROM access_codes WHERE code "
                     "= ? ORDER BY id LIMIT 1"),
      {code});
  if (held.isEmpty())
    return {{QStringLiteral("NO"), QStringLiteral("Unknown USSD code %1.").arg(code),
             QStringLiteral("unknown")},
            {0}};
  if (const auto refusal = DialRefusal(model, code, held[0])) return {Refused(*refusal), {0}};
  const ModelRows found = model.Rows(
      QStringLiteral("SELECT p.id, p.name, p.kind, p.disabled OR p.suspended OR "
                     "COALESCE(a.disabled, 0) FROM access_points p LEFT JOIN applications a ON "
                     "a.id = p.application WHERE p.account = ? AND p.access_code = ? AND p.kind = "
                     "? ORDER BY p.id LIMIT 1"),
      {held[0].value(3), code, held[0].value(4)});
  if (found.isEmpty())
    return {Refused(QStringLiteral("No service answers on %1 yet.").arg(code)), {0}};
  const qint64 id = found[0].value(0).toLongLong();
  QString screen = found[0].value(1).toString();
  if (found[0].value(3).toBool())
    return {{QStringLiteral("OK"), screen + QStringLiteral("\nThis service is switched off."),
             QString(), QString()},
            {0}};
  if (const QString text = Setting(model, id, 11).trimmed();
      !text.isEmpty() && found[0].value(2).toInt() == 1)
    screen += u'\n' + text;
  QString answers, screens;
  const auto choices = Choices(model, id, found[0].value(2).toInt());
  for (qsizetype at = 0; at < choices.size(); ++at) {
    screen += QStringLiteral("\n%1. %2").arg(at + 1).arg(choices[at].first);
    answers += QString::number(at + 1) + u'`';
    screens += choices[at].second + u'`';
  }
  return {{QStringLiteral("OK"), screen, answers, screens}, {0}};
}

}  // namespace

void RegisterAccessCodeCommands(ModelCommands& commands) {
  commands.insert(QStringLiteral("ACCOUNT_USSD_ACCESS_CODES_LIST"), {CodesList, {0, 1, kPageSlot}});
  commands.insert(QStringLiteral("ACCOUNT_USSD_ACCESS_CODE_DELETE"), {CodeDelete, {0}});
  commands.insert(QStringLiteral("ACCOUNT_USSD_ACCESS_POINTS_CODE_REQUEST"), {CodeRequest, {1, 2}});
  commands.insert(QStringLiteral("USSD_SERVICE_START"), {ServiceStart, {0}});
}

}  // namespace zr::sim
