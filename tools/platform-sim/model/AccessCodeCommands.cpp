// The account's USSD access codes: the paged list by kind, delete, and the
// reservation of a free code for an access point.
#include <algorithm>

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

}  // namespace

void RegisterAccessCodeCommands(ModelCommands& commands) {
  commands.insert(QStringLiteral("ACCOUNT_USSD_ACCESS_CODES_LIST"), {CodesList, {0, 1, kPageSlot}});
  commands.insert(QStringLiteral("ACCOUNT_USSD_ACCESS_CODE_DELETE"), {CodeDelete, {0}});
  commands.insert(QStringLiteral("ACCOUNT_USSD_ACCESS_POINTS_CODE_REQUEST"), {CodeRequest, {1, 2}});
}

}  // namespace zr::sim
