// The billing plans of an access point: the paged list, one plan, its save
// and its delete.
#include <QRegularExpression>

#include "tools/platform-sim/model/ModelCommands.h"
#include "tools/platform-sim/model/ReplyShape.h"

namespace zr::sim {
namespace {

// Answers requests about billing plans by turning numbered text slots into SQL on billing_plans
// and the rows back into a list of texts whose meaning lies in their position. Each handler also
// returns the indexes of the request slots it reads, and the registration at the end binds the
// handlers to their command names with the same indexes. Saving makes its checks before its first
// write and stops at the first that fails. What it stores, such as the seven-character day string,
// is what loading takes apart again, so the two change together. State kept between requests lives
// in the model.
constexpr int kPlansPageSize = 2;
// The page slot indexes the request, the pages slot the reply. The column count must equal the
// number of expressions in BillingList's SELECT, blanks included.
constexpr int kListPageSlot = 12, kListPagesSlot = 19, kListColumns = 15;

// A money amount as typed: digits with at most one decimal point, never negative.
bool IsAmount(const QString& text) {
  // Built once and reused. "12" and "12.5" match; ".5", "5.", "1,5" and "-1" do not.
  static const QRegularExpression kAmount(QStringLiteral("^\\d+(\\.\\d+)?$"));
  return kAmount.match(text.trimmed()).hasMatch();
}

// A request's text bound as text: an absent slot is "", never NULL.
QString PlanText(const QString& text) {
  return text.isNull() ? QStringLiteral("") : text.trimmed();
}

// An amount as stored: "0" for none.
QString AmountOf(const QString& text) {
  return text.trimmed().isEmpty() ? QStringLiteral("0") : text.trimmed();
}

// Exactly "1" is on. Anything else, an absent slot or " 1" with a space included, is stored as
// "0".
QString PlanFlag(const QString& text) {
  return text == u"1" ? QStringLiteral("1") : QStringLiteral("0");
}

// Request: 0 the account, 1 the access point, 12 the page (-1 or 0: the first).
// Reply: 0 the rows, columns 1 plan, 3 credit, 4 currency, 6 disabled,
// 8 external credit, 9 the plan's name; 19 the pages.
ModelAnswer BillingList(DemoModel& model, const QStringList& s) {
  // Reads the plans of the access point unpaged, because the page count below needs their full
  // number. The '' columns hold places so that the named ones land at their reply positions.
  const ModelRows plans = model.Rows(
      QStringLiteral("SELECT id, '', credit, currency, '', disabled, '', ext_credit, name, "
                     "'', '', '', '', '', '' FROM billing_plans "
                     "WHERE account = ? AND access_point = ? ORDER BY id"),
      {s.value(0).toLongLong(), s.value(1).toLongLong()});
  // toInt gives 0 for an absent or unreadable page, so that also becomes page 1.
  const ModelRows page = PageOf(plans, std::max(1, s.value(kListPageSlot).toInt()), kPlansPageSize);
  QStringList reply{QString::number(page.size())};
  reply += ListColumns(page, kListColumns);
  while (reply.size() < kListPagesSlot) reply.append(QString());
  // The padding stops at 19 entries, so this one lands at index 19. No plans gives 0 pages.
  reply.append(QString::number(plans.isEmpty() ? 0 : PageCount(plans.size(), kPlansPageSize)));
  return {reply, {0, 1, kListPageSlot}};
}

// The plans a plan can be linked to: the others of its access point (every
// plan of the account for a plan not saved yet).
QStringList LinkChoices(DemoModel& model, qint64 plan, qint64 accessPoint, qint64 account) {
  // A saved plan is left out of its own choices, and the account goes unused. A new plan has no id
  // to exclude and its caller passes 0 as the access point, so the account selects instead.
  const ModelRows others =
      plan > 0 ? model.Rows(QStringLiteral("SELECT id, name FROM billing_plans "
                                           "WHERE access_point = ? AND id <> ? ORDER BY id"),
                            {accessPoint, plan})
               : model.Rows(QStringLiteral("SELECT id, name FROM billing_plans "
                                           "WHERE account = ? ORDER BY id"),
                            {account});
  QStringList ids, names;
  for (const ModelRow& row : others) {
    ids << row.value(0).toString();
    names << row.value(1).toString();
  }
  // Ids first, then names, paired by position; OperatorChoices returns them the other way round.
  return {ids.join(u','), names.join(u',')};
}

// Returns names first, then ids. BillingLoad relies on this when it takes entry 1 as the ids.
QStringList OperatorChoices(DemoModel& model) {
  QStringList ids, names;
  for (const ModelRow& row :
       model.Rows(QStringLiteral("SELECT id, name FROM billing_operators ORDER BY id"))) {
    ids << row.value(0).toString();
    names << row.value(1).toString();
  }
  return {names.join(u','), ids.join(u',')};
}

// Request: 0 the plan (0: a new one), 1 the account. Reply: the plan record.
ModelAnswer BillingLoad(DemoModel& model, const QStringList& s) {
  // Text that is absent or not a number reads as 0, and so asks for a new plan.
  const qint64 id = s.value(0).toLongLong(), account = s.value(1).toLongLong();
  const QStringList operators = OperatorChoices(model);
  if (id == 0) {
    // A new plan starts as the platform suggests one: a year from today, week
    // days only, the first access charged for hours, through the last operator.
    const QDate today = model.Today();
    // The last day is included: a start on 10 March ends on 9 March of the next year. The order is
    // "OK", all dates, start, stop, all days, as for a saved plan below.
    QStringList reply{QStringLiteral("OK"), QStringLiteral("1"), PlatformDate(today),
                      PlatformDate(today.addYears(1).addDays(-1)), QStringLiteral("0")};
    for (int day = 0; day < 7; ++day)
      reply << (day < 5 ? QStringLiteral("1") : QStringLiteral("0"));
    // These sixteen entries stand at the same positions as the sixteen of a saved plan: expiry, X
    // value, first access only, each access, two blanks, credit, currency, and so on to deny
    // multiple. Adding or dropping one here alone would shift the rest of the reply.
    reply << QStringLiteral("2") << QString() << QStringLiteral("1") << QString() << QString()
          << QString() << QString() << QStringLiteral("XAF") << QString() << QString()
          << QStringLiteral("08:00:00") << QStringLiteral("18:00:00") << QStringLiteral("0")
          << QString() << QStringLiteral("2") << QStringLiteral("1");
    reply += LinkChoices(model, 0, 0, account);
    // With no operators the joined text is empty and would split into one empty part; skipping it
    // leaves the list empty for the test below. The ids are in ascending order, so the last is the
    // highest.
    const QStringList ids = operators.value(1).split(u',', Qt::SkipEmptyParts);
    reply << QStringLiteral("0") << operators << (ids.isEmpty() ? QString() : ids.last());
    return {reply, {0, 1}};
  }
  // The fields are read below by index, 0 for all_dates to 21 for access_point, so a new column
  // belongs at the end or the indexes must move.
  const ModelRows found = model.Rows(
      QStringLiteral("SELECT all_dates, starts, stops, all_days, days, expiry, x_value, "
                     "first_access_only, each_access, credit, currency, disabled, status_lock, "
                     "hour_from, hour_to, all_times, ext_credit, channel, deny_multiple, linked, "
                     "operator, access_point FROM billing_plans WHERE id = ? AND account = ?"),
      {id, account});
  // A plan of another account gets the same answer as one that does not exist.
  if (found.isEmpty()) return {Refused(QStringLiteral("Billing not found.")), {0, 1}};
  const ModelRow& p = found.first();
  QStringList reply{QStringLiteral("OK"), p[0].toString(), PlatformText(p[1]), PlatformText(p[2]),
                    p[3].toString()};
  const QString days = p[4].toString();
  // Days beyond the end of the stored text count as on: "10" gives Monday on, Tuesday off and the
  // other five on.
  for (int day = 0; day < 7; ++day) reply << QString(day < days.size() ? days[day] : QChar(u'1'));
  reply << p[5].toString() << p[6].toString() << p[7].toString() << p[8].toString() << QString()
        << QString() << p[9].toString() << p[10].toString() << p[11].toString() << p[12].toString()
        << p[13].toString() << p[14].toString() << p[15].toString() << p[16].toString()
        << p[17].toString() << p[18].toString();
  // The access point comes from the stored plan, as the request does not carry it.
  reply += LinkChoices(model, id, p[21].toLongLong(), account);
  reply << p[19].toString() << operators << p[20].toString();
  return {reply, {0, 1}};
}

// Request (42 slots): 0 the plan (0: new), 1 the account, 3 disabled, 4 all
// dates, 5-6 the period d/m/yyyy, 7 all days, 8-14 Monday to Sunday, 15 the
// credit, 18 the currency, 19 the expiry, 20 its X value, 21 first access
// only, 22 each access, 23 the external credit, 24 the access point, 25 its
// kind, 26 all times, 27-28 the hours, 29 the channel, 30 deny multiple, 31
// the linked plan, 32 the operator.
ModelAnswer BillingSave(DemoModel& model, const QStringList& s) {
  // The slots read here, the same as in the registration below; 2, 16 and 17 are passed over.
  const QVector<int> keys{0,  1,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                          18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
  const qint64 id = s.value(0).toLongLong(), account = s.value(1).toLongLong();
  const qint64 accessPoint = s.value(24).toLongLong();
  const struct {
    int slot;
    const char* name;
  } amounts[] = {{15, "ZR Credit"}, {20, "X Value"}, {23, "Ext Credit"}};
  // An empty amount passes and is stored as "0" by AmountOf. One made of spaces is refused, as
  // nothing is left to match once trimmed.
  for (const auto& amount : amounts)
    if (!s.value(amount.slot).isEmpty() && !IsAmount(s.value(amount.slot)))
      return {Refused(QStringLiteral("Invalid %1: %2")
                          .arg(QLatin1String(amount.name), s.value(amount.slot))),
              keys};
  if (s.value(18).trimmed().isEmpty()) return {Refused(QStringLiteral("Select a currency.")), keys};
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM access_points WHERE id = ? AND account = ?"),
                  {accessPoint, account}) == 0)
    return {Refused(QStringLiteral("Save the access point first.")), keys};
  // This check ties the plan to its account and access point, which is why the UPDATE below can
  // select by id alone.
  if (id > 0 && model.Count(QStringLiteral("SELECT COUNT(*) FROM billing_plans "
                                           "WHERE id = ? AND account = ? AND access_point = ?"),
                            {id, account, accessPoint}) == 0)
    return {Refused(QStringLiteral("Billing not found.")), keys};
  const bool allDates = s.value(4) == u"1";
  // ISO dates sort as text in order of time, so comparing the strings compares the dates. Equal
  // dates pass as a period of one day.
  const QString starts = IsoDate(s.value(5)), stops = IsoDate(s.value(6));
  if (!allDates && (starts.isEmpty() || stops.isEmpty() || starts > stops))
    return {Refused(QStringLiteral("Invalid period.")), keys};
  // 0 means no link and skips the check. Otherwise the target must be another plan of the same
  // access point.
  const qint64 linked = s.value(31).toLongLong();
  if (linked != 0 &&
      (linked == id || model.Count(QStringLiteral("SELECT COUNT(*) FROM billing_plans "
                                                  "WHERE id = ? AND access_point = ?"),
                                   {linked, accessPoint}) == 0))
    return {Refused(QStringLiteral("The linked billing is not one of this access point.")), keys};
  // Slots 8 to 14 become seven characters, Monday first: weekdays alone give "1111100".
  // BillingLoad reads them back by index.
  QString days;
  for (int slot = 8; slot <= 14; ++slot) days += PlanFlag(s.value(slot));
  // The 21 values follow the order of the column list below, since they are bound by position; a
  // change to one needs the same change to the other. An empty date is bound as an invalid
  // QVariant, which stores NULL.
  const QVariantList values{PlanFlag(s.value(3)),
                            PlanFlag(s.value(4)),
                            starts.isEmpty() ? QVariant() : QVariant(starts),
                            stops.isEmpty() ? QVariant() : QVariant(stops),
                            PlanFlag(s.value(7)),
                            days,
                            AmountOf(s.value(15)),
                            s.value(18).trimmed(),
                            s.value(19).toInt(),
                            AmountOf(s.value(20)),
                            PlanFlag(s.value(21)),
                            PlanFlag(s.value(22)),
                            AmountOf(s.value(23)),
                            PlanFlag(s.value(26)),
                            PlanText(s.value(27)),
                            PlanText(s.value(28)),
                            s.value(29).toInt(),
                            PlanFlag(s.value(30)),
                            linked,
                            PlanText(s.value(32)),
                            model.Now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))};
  const QString columns = QStringLiteral(
      "disabled, all_dates, starts, stops, all_days, days, credit, currency, expiry, x_value, "
      "first_access_only, each_access, ext_credit, all_times, hour_from, hour_to, channel, "
      "deny_multiple, linked, operator, saved");
  if (id > 0) {
    // Each comma becomes " = ?,", so "disabled, all_dates" turns into "disabled = ?, all_dates".
    // The last column has no comma after it and gets its " = ?" from the statement. The id is
    // bound last, for the WHERE.
    QString sets = columns;
    sets.replace(QStringLiteral(","), QStringLiteral(" = ?,"));
    if (!model.Exec(QStringLiteral("UPDATE billing_plans SET %1 = ? WHERE id = ?").arg(sets),
                    QVariantList(values) << id))
      return {Refused(model.LastError()), keys};
    return {{QStringLiteral("OK"), QStringLiteral("Billing saved.")}, keys};
  }
  // The owner and the access point's kind are written here alone; an update leaves them as they
  // are. They go in front to match the three columns named before the shared list, giving 3 + 21
  // placeholders.
  const QVariantList added = QVariantList{account, accessPoint, s.value(25).toInt()} + values;
  if (!model.Exec(QStringLiteral("INSERT INTO billing_plans (account, access_point, "
                                 "access_point_kind, %1) VALUES (?, ?, ?%2)")
                      .arg(columns, QStringLiteral(", ?").repeated(values.size())),
                  added))
    return {Refused(model.LastError()), keys};
  // Read right after the INSERT, since the name given next is built from this id.
  const qint64 newId = model.LastId();
  // A new plan is named by its id until the platform is told a name.
  model.Exec(QStringLiteral("UPDATE billing_plans SET name = 'Plan ' || id WHERE id = ?"), {newId});
  return {{QStringLiteral("OK"), QStringLiteral("Billing saved.")}, keys};
}

// Request: 0 the plan.
ModelAnswer BillingDelete(DemoModel& model, const QStringList& s) {
  const qint64 id = s.value(0).toLongLong();
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM billing_plans WHERE id = ?"), {id}) == 0)
    return {Refused(QStringLiteral("Billing not found.")), {0}};
  // Plans linked to this one are released first. A link left to a deleted plan would make
  // BillingSave refuse the other plan when it is saved with that link.
  model.Exec(QStringLiteral("UPDATE billing_plans SET linked = 0 WHERE linked = ?"), {id});
  model.Exec(QStringLiteral("DELETE FROM billing_plans WHERE id = ?"), {id});
  return {{QStringLiteral("OK"), QStringLiteral("Billing deleted.")}, {0}};
}

}  // namespace

// The slot lists repeat those the handlers return, so a handler that starts reading another slot
// needs it in both places.
void RegisterBillingCommands(ModelCommands& commands) {
  commands.insert(QStringLiteral("ACCOUNT_USSD_ACCESS_POINTS_BILLING_LIST"),
                  {BillingList, {0, 1, kListPageSlot}});
  commands.insert(QStringLiteral("ACCOUNT_USSD_ACCESS_POINTS_BILLING_LOAD"), {BillingLoad, {0, 1}});
  commands.insert(QStringLiteral("ACCOUNT_USSD_ACCESS_POINTS_BILLING_SAVE"),
                  {BillingSave, {0,  1,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32}});
  commands.insert(QStringLiteral("ACCOUNT_USSD_ACCESS_POINTS_BILLING_DELETE"),
                  {BillingDelete, {0}});
}

}  // namespace zr::sim
