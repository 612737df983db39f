// An account's own settings: its basic and additional details and their
// updates, a new account's registration, its SMS alerts and event scripts,
// and the exchange, SMS-money and certification lists.
#include <QDate>

#include "tools/platform-sim/model/InputChecks.h"
#include "tools/platform-sim/model/ModelCommands.h"
#include "tools/platform-sim/model/MoneyBooking.h"
#include "tools/platform-sim/model/ReplyShape.h"

namespace zr::sim {
namespace {

constexpr int kPageSize = 10;

const QString kInvalidEmail = QStringLiteral("Invalid email address...");
const QString kAccountNotFound = QStringLiteral("Account not found.");

// A text column's value: an empty slot is '' (a null QString binds as NULL).
QString Text(const QStringList& s, int slot) {
  const QString text = s.value(slot).trimmed();
  return text.isNull() ? QStringLiteral("") : text;
}

// A typed day "1/2/2020" as ISO; NULL when it is no day.
QVariant DayOrNull(const QStringList& s, int slot) {
  const QString iso = IsoDate(s.value(slot));
  return iso.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(iso);
}

// The page a list asks: "-1" (a fresh load) is the first.
int PageAsked(const QString& block) {
  return std::max(1, block.toInt());
}

// The zone as the window's list names it: "+01:00" -> "UTC+01:00", "0" -> "UTC".
QString ZoneItem(const QString& offset) {
  if (offset.isEmpty()) return {};
  if (offset == u"0" || offset.mid(1) == u"00:00") return QStringLiteral("UTC");
  return QStringLiteral("UTC") + offset;
}

// Request: 0 the account, 1 the user whose sign-in data the form shows (0
// none). Reply: name, country, region, city, currency, birth, kind, sector,
// -, zone, -, -, -, -, gender, login, -, e-mail, phone, telephone code; no
// slots for an unknown account.
ModelAnswer BasicInfos(DemoModel& model, const QStringList& s) {
  const ModelRows account = model.Rows(
      QStringLiteral("SELECT a.name, a.country, a.region, a.city, a.currency, a.born, a.kind, "
                     "COALESCE(b.name, ''), a.time_zone, a.email FROM accounts a "
                     "LEFT JOIN business_sectors b ON b.id = a.sector WHERE a.id = ?"),
      {s.value(0)});
  if (account.isEmpty()) return {{}, {0, 1}};
  const ModelRow& a = account.first();
  QStringList reply(20);
  for (int i = 0; i < 8; ++i) reply[i] = PlatformText(a.value(i));
  reply[9] = ZoneItem(a.value(8).toString());
  reply[17] = a.value(9).toString();
  const ModelRows user =
      model.Rows(QStringLiteral("SELECT gender, login, sms_phone, tel_code FROM users "
                                "WHERE id = ? AND account = ? AND removed = 0"),
                 {s.value(1), s.value(0)});
  if (!user.isEmpty()) {
    reply[14] = user[0].value(0).toString();
    reply[15] = user[0].value(1).toString();
    reply[18] = user[0].value(2).toString();
    reply[19] = user[0].value(3).toString();
  }
  return {reply, {0, 1}};
}

// The phone as the platform keeps it: separators and signs dropped.
QString CleanPhone(QString phone) {
  for (const QChar c : QStringLiteral(" .,;:*+/\\-_()&@%$£§#^{}[]\"")) phone.remove(c);
  return phone;
}

// The sector of slot 12 when the model knows it; a person has none (0).
qint64 SectorOf(const DemoModel& model, const QStringList& s, bool person) {
  const qint64 sector = s.value(12).toLongLong();
  if (person) return 0;
  return model.Count(QStringLiteral("SELECT COUNT(*) FROM business_sectors WHERE id = ?"),
                     {sector}) > 0
             ? sector
             : 0;
}

// A new account and its root user may do everything and hear every alert.
const QString kAllOn(28, u'1');

bool NameTaken(const DemoModel& model, const QString& name, qint64 except) {
  return model.Count(QStringLiteral("SELECT COUNT(*) FROM accounts WHERE name = ? AND id <> ?"),
                     {name, except}) > 0;
}

bool LoginTaken(const DemoModel& model, const QString& login, qint64 except) {
  return model.Count(QStringLiteral("SELECT COUNT(*) FROM users WHERE lower(login) = lower(?) AND "
                                    "id <> ? AND removed = 0"),
                     {login, except}) > 0;
}

// Request: 0 name, 1 country, 2 its code, 3 region, 4 city, 5 currency,
// 6 birth, 8 e-mail, 10 kind (0 a person), 12 sector, 13 login, 14 password,
// 15 phone, 16 zone, 17 gender, 18 telephone code. Reply: status, text, the
// new account, its root user, -, -, its kind.
ModelAnswer Registration(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 1, 2, 3, 4, 5, 6, 8, 10, 12, 13, 14, 15, 16, 17, 18};
  const auto refused = [&keys](const QString& why) {
    return ModelAnswer{{QStringLiteral("NO"), why, QStringLiteral("0"), QStringLiteral("0")}, keys};
  };
  const QString name = Text(s, 0);
  const QString login = Text(s, 13);
  const QString phone = CleanPhone(Text(s, 15));
  const bool person = s.value(10) == u"0";
  const QVariant born = DayOrNull(s, 6);
  if (name.isEmpty() || Text(s, 1).isEmpty() || Text(s, 4).isEmpty() || born.isNull() ||
      login.isEmpty() || s.value(14).isEmpty())
    return refused(QStringLiteral("Field value missing..."));
  if (!EmailAccepted(Text(s, 8))) return refused(kInvalidEmail);
  if (person && QDate::fromString(born.toString(), Qt::ISODate).year() > model.Today().year() - 12)
    return refused(QStringLiteral("User must be aged at least 12 years."));
  if (NameTaken(model, name, 0)) return refused(QStringLiteral("Account already exist..."));
  if (person && !phone.isEmpty() &&
      model.Count(QStringLiteral("SELECT COUNT(*) FROM users WHERE sms_phone = ? AND removed = 0 "
                                 "AND substr(flags, 2, 1) = '1'"),
                  {phone}) > 0)
    return refused(QStringLiteral("User Phone Number already taken..."));
  if (LoginTaken(model, login, 0)) return refused(QStringLiteral("User login already taken..."));
  const int kind = s.value(10).toInt();
  model.Exec(
      QStringLiteral("INSERT INTO accounts (name, country, country_code, region, city, "
                     "currency, born, email, kind, sector, time_zone, picture, flags) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '0', ?)"),
      {name, Text(s, 1), Text(s, 2), Text(s, 3), Text(s, 4), Text(s, 5).left(3), born, Text(s, 8),
       kind, SectorOf(model, s, person), person ? QStringLiteral("") : Text(s, 16), kAllOn});
  const qint64 account = model.LastId();
  model.Exec(QStringLiteral("INSERT INTO users (account, name, country, city, picture, login, "
                            "password_hash, email, sms_phone, gender, tel_code, flags, created) "
                            "VALUES (?, ?, ?, ?, '0', ?, ?, ?, ?, ?, ?, ?, ?)"),
             {account, name, Text(s, 1), Text(s, 4), login, SecretHash(s.value(14)), Text(s, 8),
              phone, s.value(17).toInt(), Text(s, 18), kAllOn, model.Now()});
  const qint64 user = model.LastId();
  return {{QStringLiteral("OK"), name + QStringLiteral(", You are welcome to the zandorel..."),
           QString::number(account), QString::number(user), QString(), QString(),
           QString::number(kind)},
          keys};
}

// Request: slots 0-8, 10-12 and 16 as a registration's, 17 the account,
// 19 the user whose sign-in data comes with it (0 none), 20 its login,
// 21 a new password (empty: kept), 22 gender, 23 its e-mail.
ModelAnswer UpdateBasics(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 1, 2, 3, 4, 5, 6, 8, 10, 12, 16, 17, 19, 20, 21, 22, 23};
  const qint64 account = s.value(17).toLongLong();
  if (!EmailAccepted(Text(s, 8)) || !EmailAccepted(Text(s, 23)))
    return {Refused(kInvalidEmail), keys};
  if (!AccountExists(model, account)) return {Refused(kAccountNotFound), keys};
  const QString name = Text(s, 0);
  const QVariant born = DayOrNull(s, 6);
  if (name.isEmpty() || Text(s, 1).isEmpty() || Text(s, 4).isEmpty() || born.isNull())
    return {Refused(QStringLiteral("Field value missing...")), keys};
  if (NameTaken(model, name, account))
    return {Refused(QStringLiteral("Account already exist...")), keys};
  const qint64 user = s.value(19).toLongLong();
  if (user > 0) {
    if (model.Count(QStringLiteral("SELECT COUNT(*) FROM users WHERE id = ? AND account = ? AND "
                                   "removed = 0"),
                    {user, account}) == 0)
      return {Refused(QStringLiteral("User not found.")), keys};
    if (Text(s, 20).isEmpty()) return {Refused(QStringLiteral("Field value missing...")), keys};
    if (LoginTaken(model, Text(s, 20), user))
      return {Refused(QStringLiteral("User login already taken...")), keys};
  }
  const bool person = s.value(10) == u"0";
  model.Exec(QStringLiteral("UPDATE accounts SET name = ?, country = ?, country_code = ?, "
                            "region = ?, city = ?, currency = ?, born = ?, email = ?, kind = ?, "
                            "sector = ?, time_zone = ? WHERE id = ?"),
             {name, Text(s, 1), Text(s, 2), Text(s, 3), Text(s, 4), Text(s, 5).left(3), born,
              Text(s, 8), s.value(10).toInt(), SectorOf(model, s, person),
              person ? QStringLiteral("") : Text(s, 16), account});
  if (user > 0) {
    model.Exec(QStringLiteral("UPDATE users SET login = ?, gender = ?, email = ? WHERE id = ?"),
               {Text(s, 20), s.value(22).toInt(), Text(s, 23), user});
    if (!s.value(21).isEmpty())
      model.Exec(QStringLiteral("UPDATE users SET password_hash = ? WHERE id = ?"),
                 {SecretHash(s.value(21)), user});
  }
  return {{QStringLiteral("OK"), QStringLiteral("Account informations saved")}, keys};
}

// Request: 0 the account. Reply: e-mail, P.O. box, two address lines, two
// phones, short name; no slots for an unknown account.
ModelAnswer Additional(DemoModel& model, const QStringList& s) {
  const ModelRows rows = model.Rows(
      QStringLiteral("SELECT email, po_box, address, address2, phone, phone2, short_name "
                     "FROM accounts WHERE id = ?"),
      {s.value(0)});
  if (rows.isEmpty()) return {{}, {0}};
  QStringList reply;
  for (const QVariant& value : rows.first()) reply << value.toString();
  return {reply, {0}};
}

// Request: 0-6 as the load's reply, 17 the account.
ModelAnswer UpdateAdditional(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 1, 2, 3, 4, 5, 6, 17};
  if (!EmailAccepted(Text(s, 0))) return {Refused(kInvalidEmail), keys};
  if (!AccountExists(model, s.value(17).toLongLong())) return {Refused(kAccountNotFound), keys};
  model.Exec(QStringLiteral("UPDATE accounts SET email = ?, po_box = ?, address = ?, address2 = ?, "
                            "phone = ?, phone2 = ?, short_name = ? WHERE id = ?"),
             {Text(s, 0), Text(s, 1), Text(s, 2), Text(s, 3), Text(s, 4), Text(s, 5),
              Text(s, 6).left(11), s.value(17)});
  return {{QStringLiteral("OK"), QStringLiteral("Details saved")}, keys};
}

// One SMS setting: its name, its slot in the load's reply and in the save's
// request.
struct SmsSetting {
  const char* name;
  int reply;
  int request;
};
constexpr SmsSetting kSmsSettings[] = {
    {"EditSMSCost", 1, 1},
    {"EditSMSHeader", 3, 2},
    {"SwitchSaleSelfSMS", 4, 4},
    {"SwitchSaleCustomerSMS", 5, 3},
    {"SwitchPaidBillSelfCustomerSMS", 6, 6},
    {"SwitchPaidBillCustomerSMS", 7, 5},
    {"SwitchNewBillSelfCustomerSMS", 8, 8},
    {"SwitchNewBillCustomerSMS", 9, 7},
    {"SwitchDisabledBusinessName", 11, 9},
    {"MemoOnPaidProductCompleted", 12, 10},
    {"MemoOnPaidBillCompleted", 13, 11},
    {"SwitchPaidProductExpression", 14, 12},
    {"SwitchPaidBillExpression", 15, 14},
    {"MemoOnAvailableBillCompleted", 16, 15},
    {"SwitchAvailableBillExpression", 17, 16},
    {"SwitchOnticketWin", 18, 17},
    {"SwitchOnTicketLoose", 19, 18},
    {"MemoOnTicketWin", 20, 19},
    {"MemoOnTicketLoose", 21, 20},
    {"SwitchOnNewTicket", 22, 21},
    {"SwitchOnTicketAddCompetition", 23, 22},
    {"MemoOnNewTicket", 24, 23},
    {"MemoOnTicketAddCompetition", 25, 24},
    {"SwitchOnEnterBetAmount", 26, 25},
    {"MemoOnEnterBetAmount", 27, 26},
    {"SwitchOnCashIn", 28, 27},
    {"MemoOnCashIn", 29, 28},
    {"SwitchOnCompetitionStatus", 30, 29},
    {"MemoOnCompetitionStatus", 31, 30},
    {"SwitchOnUserVote", 32, 31},
    {"MemoOnUserVote", 33, 32},
    {"SwitchOnAfterCreditInOut", 34, 33},
    {"MemoOnAfterCreditInOut", 35, 34},
    {"SwitchOnBeforeCreditInOut", 36, 35},
    {"MemoOnBeforeCreditInOut", 37, 36},
    {"SwitchOnBeforeRecharge", 38, 37},
    {"MemoOnBeforeRecharge", 39, 38},
    {"SwitchOnBeforeWithDraw", 40, 39},
    {"MemoOnBeforeWithdraw", 41, 40},
    {"SwitchDisabledBillGateways", 42, 41},
    {"MemoOnBeforeBillGatewaysListing", 43, 42},
    {"SwitchOnAfterQrScan", 44, 43},
    {"MemoOnAfterQrScan", 45, 44},
    {"SwitchDisabledSaleGateways", 46, 45},
    {"MemoOnBeforeSaleGatewaysListing", 47, 46},
    {"SwitchDisabledPlacedPurchase", 48, 47},
    {"MemoOnBeforePlacedPruchase", 49, 48},
    {"SwitchOnMarketProductSelect", 50, 49},
    {"MemoOnMarketProductSelect", 51, 50},
    {"SwitchOnMessageIN", 52, 51},
    {"MemoOnMessageIN", 53, 52},
    {"SwitchOnAfterBillGatewaySelected", 54, 53},
    {"MemoOnAfterBillGatewaySelected", 55, 54},
    {"SwitchOnAfterProductGatewaySelected", 56, 55},
    {"MemoOnAfterProductGatewaySelected", 57, 56},
    {"SwitchOnBeforeCreditInOutPinFail", 58, 57},
    {"MemoOnBeforeCreditInOutPinFail", 59, 58},
};

bool IsSwitch(const SmsSetting& setting) {
  return QLatin1String(setting.name).startsWith(QLatin1String("Switch"));
}

// Request: 0 the account. Reply: "OK", then the settings at their slots, the
// account's currency at 2; a setting never saved is off or empty.
ModelAnswer SmsSettings(DemoModel& model, const QStringList& s) {
  const QVariant currency =
      model.Value(QStringLiteral("SELECT currency FROM accounts WHERE id = ?"), {s.value(0)});
  if (!currency.isValid()) return {Refused(kAccountNotFound), {0}};
  QStringList reply(60);
  reply[0] = QStringLiteral("OK");
  reply[2] = currency.toString();
  for (const SmsSetting& setting : kSmsSettings)
    if (IsSwitch(setting)) reply[setting.reply] = QStringLiteral("0");
  QHash<QString, QString> saved;
  for (const ModelRow& row :
       model.Rows(QStringLiteral("SELECT setting, value FROM sms_settings WHERE account = ?"),
                  {s.value(0)}))
    saved.insert(row.value(0).toString(), row.value(1).toString());
  for (const SmsSetting& setting : kSmsSettings) {
    const auto found = saved.constFind(QLatin1String(setting.name));
    if (found != saved.cend()) reply[setting.reply] = *found;
  }
  return {reply, {0}};
}

QVector<int> SmsSaveKeys() {
  QVector<int> keys{0};
  for (const SmsSetting& setting : kSmsSettings) keys << setting.request;
  return keys;
}

// Request: 0 the account, the settings at their slots. Backquotes are
// dropped, as the platform's list text cannot hold them.
ModelAnswer SaveSmsSettings(DemoModel& model, const QStringList& s) {
  if (!AccountExists(model, s.value(0).toLongLong()))
    return {Refused(kAccountNotFound), SmsSaveKeys()};
  const QString cost = Text(s, 1);
  if (!cost.isEmpty() && (!MoneyAmount(cost) || *MoneyAmount(cost) < 0))
    return {Refused(QStringLiteral("Invalid SMS Cost")), SmsSaveKeys()};
  for (const SmsSetting& setting : kSmsSettings) {
    QString value = IsSwitch(setting) ? (s.value(setting.request) == u"1" ? QStringLiteral("1")
                                                                          : QStringLiteral("0"))
                                      : Text(s, setting.request);
    value.remove(u'`');
    model.Exec(QStringLiteral("INSERT OR REPLACE INTO sms_settings (account, setting, value) "
                              "VALUES (?, ?, ?)"),
               {s.value(0), QLatin1String(setting.name), value});
  }
  return {{QStringLiteral("OK"), QStringLiteral("Settings saved.")}, SmsSaveKeys()};
}

// A list reply: the page's row count, its columns from slot 1, empty slots up
// to the page-count slot.
QStringList PagedReply(const ModelRows& found, int page, int columns, int pagesSlot) {
  const ModelRows rows = PageOf(found, page, kPageSize);
  QStringList reply{QString::number(rows.size())};
  reply += ListColumns(rows, columns);
  while (reply.size() < pagesSlot) reply << QString();
  reply.insert(pagesSlot, QString::number(PageCount(found.size(), kPageSize)));
  return reply;
}

// Request: 0 the account, 1-2 the currencies from and to ("" any), 3-4 the
// period as dd/MM/yyyy, 5 a search over the user and the note. Reply: the
// count, user, from, amount, to, amount, rate, time, note; not paged.
ModelAnswer CurrencyExchanges(DemoModel& model, const QStringList& s) {
  const ModelRows rows = NumberedRows(
      model,
      QStringLiteral(
          "SELECT COALESCE(u.login, ''), e.currency_from, e.amount_from, e.currency_to, "
          "e.amount_to, e.rate, e.at, e.info FROM currency_exchanges e "
          "LEFT JOIN users u ON u.id = e.user_id WHERE e.account = ?1 "
          "AND (?2 = '' OR e.currency_from = ?2) AND (?3 = '' OR e.currency_to = ?3) "
          "AND (?4 = '' OR date(e.at) >= ?4) AND (?5 = '' OR date(e.at) <= ?5) "
          "AND (?6 = '' OR instr(lower(COALESCE(u.login, '') || ' ' || e.info), lower(?6)) > 0) "
          "ORDER BY e.at DESC, e.id DESC"),
      {s.value(0), Text(s, 1), Text(s, 2), IsoDate(s.value(3)), IsoDate(s.value(4)), Text(s, 5)});
  return {QStringList{QString::number(rows.size())} + ListColumns(rows, 8), {0, 1, 2, 3, 4, 5}};
}

// Request: 0 the account, 1 currency, 2-3 the period as date identifiers,
// 4 a search over the phones, 6 the user's login, 10 the page. Reply: the
// count, phone, amount, currency, user, taken by, time; 10 the pages.
ModelAnswer SmsMoney(DemoModel& model, const QStringList& s) {
  const Period period = PeriodOf(s, 2, 3);
  const ModelRows found = NumberedRows(
      model,
      QStringLiteral("SELECT m.phone, m.amount, m.currency, COALESCE(u.login, ''), m.used_by, m.at "
                     "FROM sms_money m LEFT JOIN users u ON u.id = m.user_id WHERE m.account = ?1 "
                     "AND (?2 = '' OR m.currency = ?2) AND (?3 = '' OR date(m.at) >= ?3) "
                     "AND (?4 = '' OR date(m.at) <= ?4) "
                     "AND (?5 = '' OR instr(m.phone || ' ' || m.used_by, ?5) > 0) "
                     "AND (?6 = '' OR lower(u.login) = lower(?6)) ORDER BY m.at DESC, m.id DESC"),
      {s.value(0), Text(s, 1), period.from, period.to, Text(s, 4), Text(s, 6)});
  return {PagedReply(found, PageAsked(s.value(10)), 6, 10), {0, 1, 2, 3, 4, 6, 10}};
}

// Request: 0 the account, 1 the kind (0 all, 1 accounts, 2 users), 2-3 the
// period as dd/MM/yyyy, 4 a search over the names, 5 the issuer (0 this
// account, 1 any), 10 the page. Reply: the count, account, user login, time,
// issuer's login, issuer's account, the certification's id; 10 the pages.
ModelAnswer Certifications(DemoModel& model, const QStringList& s) {
  const ModelRows found = NumberedRows(
      model,
      QStringLiteral(
          "SELECT a.name, COALESCE(u.login, ''), c.at, COALESCE(iu.login, ''), ia.name, c.id "
          "FROM certifications c JOIN accounts a ON a.id = c.account "
          "JOIN accounts ia ON ia.id = c.issuer_account "
          "LEFT JOIN users u ON u.id = c.user_id LEFT JOIN users iu ON iu.id = c.issuer_user "
          "WHERE (?2 = '1' OR c.issuer_account = ?1) AND (?3 = 0 OR c.kind = ?3) "
          "AND (?4 = '' OR date(c.at) >= ?4) AND (?5 = '' OR date(c.at) <= ?5) "
          "AND (?6 = '' OR instr(lower(a.name || ' ' || COALESCE(u.login, '')), lower(?6)) > 0) "
          "ORDER BY c.at DESC, c.id DESC"),
      {s.value(0), s.value(5).trimmed(), s.value(1).toInt(), IsoDate(s.value(2)),
       IsoDate(s.value(3)), Text(s, 4)});
  return {PagedReply(found, PageAsked(s.value(10)), 6, 10), {0, 1, 2, 3, 4, 5, 10}};
}

// Request: 0 the certification.
ModelAnswer DeleteCertification(DemoModel& model, const QStringList& s) {
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM certifications WHERE id = ?"),
                  {s.value(0)}) == 0)
    return {Refused(QStringLiteral("Certification not found.")), {0}};
  model.Exec(QStringLiteral("DELETE FROM certifications WHERE id = ?"), {s.value(0)});
  return {{QStringLiteral("OK"), QStringLiteral("Certification deleted")}, {0}};
}

}  // namespace

void RegisterAccountSettingsCommands(ModelCommands& commands) {
  commands.insert(QStringLiteral("ACCOUNT_BASIC_INFOS"), {BasicInfos, {0, 1}});
  commands.insert(QStringLiteral("UPDATE_ACCOUNT_BASIC_INFOS"),
                  {UpdateBasics, {0, 1, 2, 3, 4, 5, 6, 8, 10, 12, 16, 17, 19, 20, 21, 22, 23}});
  commands.insert(QStringLiteral("ACCOUNT_BASIC_INFOS_ADDITIONNAL"), {Additional, {0}});
  commands.insert(QStringLiteral("UPDATE_ACCOUNT_BASIC_INFOS_ADDITIONNAL"),
                  {UpdateAdditional, {0, 1, 2, 3, 4, 5, 6, 17}});
  commands.insert(QStringLiteral("ACCOUNT_REGISTRATION"),
                  {Registration, {0, 1, 2, 3, 4, 5, 6, 8, 10, 12, 13, 14, 15, 16, 17, 18}});
  commands.insert(QStringLiteral("ACCOUNT_GET_SMS_SETTINGS"), {SmsSettings, {0}});
  commands.insert(QStringLiteral("ACCOUNT_SAVE_SMS_SETTINGS"), {SaveSmsSettings, SmsSaveKeys()});
  commands.insert(QStringLiteral("ACCOUNT_CURRENCIES_EXCHANGES_LIST"),
                  {CurrencyExchanges, {0, 1, 2, 3, 4, 5}});
  commands.insert(QStringLiteral("ACCOUNT_SMSSMSMONEY_LIST"), {SmsMoney, {0, 1, 2, 3, 4, 6, 10}});
  commands.insert(QStringLiteral("BUSINESS_ACCOUNT_CERTIFICATION_LIST"),
                  {Certifications, {0, 1, 2, 3, 4, 5, 10}});
  commands.insert(QStringLiteral("ACCOUNT_DELETE_CERTICATION"), {DeleteCertification, {0}});
}

}  // namespace zr::sim
