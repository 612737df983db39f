// The account's users: the list, one user's details and their changes, the
// privileges and alerts of users and accounts, and password changes, kept
// as SHA-256 hashes.
#include <QRegularExpression>

#include "tools/platform-sim/model/InputChecks.h"
#include "tools/platform-sim/model/ModelCommands.h"
#include "tools/platform-sim/model/MoneyBooking.h"
#include "tools/platform-sim/model/ReplyShape.h"

namespace zr::sim {
namespace {

// The slots of the privilege and alert switches, in the order `flags` keeps them.
const QVector<int>& FlagSlots() {
  static const QVector<int> order = [] {
    QVector<int> all;
    for (int slot = 18; slot <= 30; ++slot) all << slot;
    for (int slot = 32; slot <= 43; ++slot) all << slot;
    all << 50 << 51 << 52;
    return all;
  }();
  return order;
}
constexpr int kRootFlag = 1;  // slot 19, "Root User"

// Slot 0 (the account) and the switches.
QVector<int> FlagKeys() {
  return QVector<int>{0} + FlagSlots();
}

// The switches of a request or reply as the `flags` text.
QString FlagsOf(const QStringList& s) {
  QString flags;
  for (int slot : FlagSlots()) flags += s.value(slot) == u"1" ? u'1' : u'0';
  return flags;
}

void PutFlags(QStringList& reply, const QString& flags) {
  for (qsizetype i = 0; i < FlagSlots().size(); ++i)
    reply[FlagSlots()[i]] =
        i < flags.size() && flags[i] == u'1' ? QStringLiteral("1") : QStringLiteral("0");
}

QString UserText(const QStringList& s, int slot) {
  const QString text = s.value(slot).trimmed();
  return text.isNull() ? QStringLiteral("") : text;
}

// A typed day "12/5/1985" as ISO; what is no day is kept as typed.
QString DayOf(const QStringList& s, int slot) {
  const QString iso = IsoDate(s.value(slot));
  return iso.isEmpty() ? UserText(s, slot) : iso;
}

bool LoginTaken(const DemoModel& model, const QString& login, qint64 except) {
  return model.Count(QStringLiteral("SELECT COUNT(*) FROM users WHERE lower(login) = lower(?) AND "
                                    "id <> ? AND removed = 0"),
                     {login, except}) > 0;
}

// Request: 0 the account, 1 the list kind. Reply: the count, then login,
// surnames, given names, created, id; slot 6 unused.
ModelAnswer UsersList(DemoModel& model, const QStringList& s) {
  const ModelRows rows = model.Rows(
      QStringLiteral("SELECT login, surnames, given_names, created, id FROM users "
                     "WHERE account = ? AND removed = 0 AND login IS NOT NULL ORDER BY id"),
      {s.value(0)});
  return {QStringList{QString::number(rows.size())} + ListColumns(rows, 5) + QStringList{QString()},
          {0}};
}

// Request: 0 the account. Reply: the count, logins, ids.
ModelAnswer ZrAccountUsers(DemoModel& model, const QStringList& s) {
  const ModelRows rows = model.Rows(
      QStringLiteral("SELECT login, id FROM users WHERE account = ? AND removed = 0 AND login IS "
                     "NOT NULL ORDER BY id"),
      {s.value(0)});
  return {QStringList{QString::number(rows.size())} + ListColumns(rows, 2), {0}};
}

// Request: 0 the user. Reply: 57 slots, the id first; ["0"] for no user.
ModelAnswer UserInfos(DemoModel& model, const QStringList& s) {
  const ModelRows rows = model.Rows(
      QStringLiteral("SELECT id, card, fingerprints, given_names, surnames, birth, birth_place, "
                     "email, id_document, id_number, id_expiry, travel_document, travel_number, "
                     "travel_expiry, flags, access_expiry, sms_phone, login, reset_password, "
                     "certified, picture, gender, marital, tel_code FROM users "
                     "WHERE id = ? AND removed = 0 AND login IS NOT NULL"),
      {s.value(0)});
  if (rows.isEmpty()) return {{QStringLiteral("0")}, {0}};
  const ModelRow& u = rows.first();
  const auto text = [&u](int column) { return PlatformText(u.value(column)); };
  QStringList reply(57);
  reply[0] = text(0);
  reply[1] = text(1);
  const QStringList prints = text(2).split(u',');
  for (int i = 0; i < 5; ++i) reply[2 + i] = prints.value(i);
  for (int i = 0; i < 11; ++i) reply[7 + i] = text(3 + i);  // names to travel expiry
  PutFlags(reply, text(14));
  reply[31] = text(15);
  reply[45] = text(16);
  reply[46] = text(17);
  reply[47] = text(18);
  reply[48] = text(19);
  reply[53] = text(20);
  reply[54] = text(21);
  reply[55] = text(22);
  reply[56] = text(23);
  return {reply, {0}};
}

// The slots an update reads: the user infos' own and 48 the account.
QVector<int> UpdateKeys() {
  QVector<int> keys{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                    13, 14, 15, 16, 17, 31, 45, 46, 47, 48, 53, 54, 57};
  keys += FlagSlots();
  return keys;
}

// Request: the user infos' slots; 0 the user, 48 its account.
ModelAnswer UserUpdate(DemoModel& model, const QStringList& s) {
  const QVector<int> keys = UpdateKeys();
  const QString login = UserText(s, 46);
  if (login.isEmpty()) return {Refused(QStringLiteral("The login is required.")), keys};
  const qint64 user = s.value(0).toLongLong();
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM users WHERE id = ? AND account = ? AND "
                                 "removed = 0"),
                  {user, s.value(48)}) == 0)
    return {Refused(QStringLiteral("User not found.")), keys};
  if (LoginTaken(model, login, user))
    return {Refused(QStringLiteral("This login is already used.")), keys};
  if (!EmailAccepted(UserText(s, 11)))
    return {Refused(QStringLiteral("Invalid email address...")), keys};
  QStringList prints;
  for (int slot = 2; slot <= 6; ++slot) prints << UserText(s, slot);
  model.Exec(QStringLiteral("UPDATE users SET card = ?, fingerprints = ?, given_names = ?, "
                            "surnames = ?, birth = ?, birth_place = ?, email = ?, id_document = ?, "
                            "id_number = ?, id_expiry = ?, travel_document = ?, travel_number = ?, "
                            "travel_expiry = ?, flags = ?, access_expiry = ?, sms_phone = ?, "
                            "login = ?, reset_password = ?, gender = ?, marital = ?, tel_code = ? "
                            "WHERE id = ?"),
             {UserText(s, 1),
              prints.join(u','),
              UserText(s, 7),
              UserText(s, 8),
              DayOf(s, 9),
              UserText(s, 10),
              UserText(s, 11),
              UserText(s, 12),
              UserText(s, 13),
              DayOf(s, 14),
              UserText(s, 15),
              UserText(s, 16),
              DayOf(s, 17),
              FlagsOf(s),
              DayOf(s, 31),
              UserText(s, 45),
              login,
              s.value(47) == u"1" ? 1 : 0,
              s.value(53).toInt(),
              s.value(54).toInt(),
              UserText(s, 57),
              user});
  return {{QStringLiteral("OK"), QStringLiteral("User saved.")}, keys};
}

// Request: 0 login, 1 password, 2 the account. Reply: status, text, new id.
ModelAnswer NewUser(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 1, 2};
  const QString login = UserText(s, 0);
  const auto refused = [&keys](const QString& why) {
    return ModelAnswer{{QStringLiteral("NO"), why, QStringLiteral("0")}, keys};
  };
  if (login.isEmpty()) return refused(QStringLiteral("The login is required."));
  if (s.value(1).isEmpty()) return refused(QStringLiteral("The password is required."));
  const qint64 account = s.value(2).toLongLong();
  if (!AccountExists(model, account)) return refused(QStringLiteral("Account not found."));
  if (LoginTaken(model, login, 0)) return refused(QStringLiteral("This login is already used."));
  model.Exec(QStringLiteral("INSERT INTO users (account, name, country, city, picture, login, "
                            "password_hash, flags, created) SELECT id, ?, country, city, '0', ?, "
                            "?, ?, ? FROM accounts WHERE id = ?"),
             {login, login, SecretHash(s.value(1)), QString(FlagSlots().size(), u'0'), model.Now(),
              account});
  return {{QStringLiteral("OK"), QStringLiteral("Created"), QString::number(model.LastId())}, keys};
}

// Request: 0 the user, 3 its account. The root user stays.
ModelAnswer DeleteUser(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 3};
  const ModelRows user = model.Rows(
      QStringLiteral("SELECT flags FROM users WHERE id = ? AND account = ? AND removed = 0"),
      {s.value(0), s.value(3)});
  if (user.isEmpty())
    return {{QStringLiteral("NO"), QStringLiteral("User not found."), QString()}, keys};
  if (user[0][0].toString().mid(kRootFlag, 1) == u"1")
    return {{QStringLiteral("NO"), QStringLiteral("The root user cannot be deleted."), QString()},
            keys};
  model.Exec(QStringLiteral("UPDATE users SET removed = 1 WHERE id = ?"), {s.value(0)});
  return {{QStringLiteral("OK"), QStringLiteral("User deleted."), QString()}, keys};
}

// Request: 0 the user, 3 the current login password, 4 the new value,
// 5 the account, 6 the kind: 1 the login password, 2 the financial code.
// Reply: "OK", or a refusal (its words shown from slot 0).
ModelAnswer ChangePassword(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 3, 4, 5, 6};
  const QVariant stored = model.Value(
      QStringLiteral(
          "SELECT password_hash FROM users WHERE id = ? AND account = ? AND removed = 0"),
      {s.value(0), s.value(5)});
  if (!stored.isValid()) return {Refused(QStringLiteral("User not found.")), keys};
  if (stored.isNull() || stored.toString() != SecretHash(s.value(3)))
    return {Refused(QStringLiteral("The current password is wrong.")), keys};
  const QString next = s.value(4);
  if (s.value(6) == u"2") {
    static const QRegularExpression fiveDigits(QStringLiteral("^\\d{5}$"));
    if (!fiveDigits.match(next).hasMatch() || next == u"00000")
      return {Refused(QStringLiteral("The financial code is 5 digits.")), keys};
    model.Exec(QStringLiteral("UPDATE users SET code_hash = ? WHERE id = ?"),
               {SecretHash(next), s.value(0)});
    return {{QStringLiteral("OK")}, keys};
  }
  if (s.value(6) != u"1") return {Refused(QStringLiteral("Unknown password kind.")), keys};
  if (next.size() < 6)
    return {Refused(QStringLiteral("The password needs 6 characters or more.")), keys};
  model.Exec(QStringLiteral("UPDATE users SET password_hash = ?, reset_password = 0 WHERE id = ?"),
             {SecretHash(next), s.value(0)});
  return {{QStringLiteral("OK")}, keys};
}

// Request: 0 the account. Reply: the account id, then its switches at the
// user infos' slots; ["0"] for no account.
ModelAnswer PrivAlertInfos(DemoModel& model, const QStringList& s) {
  const QVariant flags =
      model.Value(QStringLiteral("SELECT flags FROM accounts WHERE id = ?"), {s.value(0)});
  if (!flags.isValid()) return {{QStringLiteral("0")}, {0}};
  QStringList reply(53);
  reply[0] = s.value(0).trimmed();
  PutFlags(reply, flags.toString());
  return {reply, {0}};
}

// Request: 0 the account, the switches at the user infos' slots.
ModelAnswer PrivAndAlertsUpdate(DemoModel& model, const QStringList& s) {
  if (!AccountExists(model, s.value(0).toLongLong()))
    return {Refused(QStringLiteral("Account not found.")), FlagKeys()};
  model.Exec(QStringLiteral("UPDATE accounts SET flags = ? WHERE id = ?"),
             {FlagsOf(s), s.value(0)});
  return {{QStringLiteral("OK"), QStringLiteral("Privileges and alerts saved.")}, FlagKeys()};
}

// The account-level switches the sign-in reads, by their user infos' slots:
// privileges into reply slots 11-22, alerts into 31-39.
ModelAnswer PrivilegesAndAlert(DemoModel& model, const QStringList& s) {
  static const int privileges[] = {27, 20, 22, 26, 21, 23, 25, 24, 28, 29, 30, 50};
  static const int alerts[] = {32, 33, 34, 36, 35, 38, 37, 39, 40};
  const QVariant flags =
      model.Value(QStringLiteral("SELECT flags FROM accounts WHERE id = ?"), {s.value(0)});
  if (!flags.isValid()) return {Refused(QStringLiteral("Account not found.")), {0}};
  QStringList all(53);
  PutFlags(all, flags.toString());
  QStringList reply(40);
  reply[0] = QStringLiteral("OK");
  for (int i = 0; i < 12; ++i) reply[11 + i] = all[privileges[i]];
  for (int i = 0; i < 9; ++i) reply[31 + i] = all[alerts[i]];
  return {reply, {0}};
}

// The demo's one connection: the sign-in's session facts, not things kept.
const QString kConnection = QStringLiteral("55001");
const QString kLoginUuid = QStringLiteral("6f1c2a7e-3d1b-4c55-9a0e-2b7d5c1e9f10");

// A full sign-in reply of `user`, from its account's and its own rows.
QStringList SignedIn(const DemoModel& model, const QVariant& user) {
  const ModelRows rows = model.Rows(
      QStringLiteral("SELECT a.name, a.id, u.id, a.kind, a.sector, u.flags, u.sms_phone, "
                     "a.certified, a.country, a.city, a.profiles_album, a.picture, u.picture, "
                     "a.activities_album, a.users_album, a.products_album, "
                     "(SELECT MIN(r.id) FROM users r WHERE r.account = a.id AND r.removed = 0 AND "
                     "substr(r.flags, 2, 1) = '1'), u.reset_password, u.gender, u.email "
                     "FROM users u JOIN accounts a ON a.id = u.account WHERE u.id = ?"),
      {user});
  const ModelRow& r = rows.first();
  const auto text = [&r](int column) { return PlatformText(r.value(column)); };
  QStringList flags(53);
  PutFlags(flags, text(5));
  QStringList reply(66);
  reply[0] = QStringLiteral("OK");
  reply[1] = text(0);
  reply[2] = text(1);
  reply[3] = text(2);
  reply[4] = text(3);
  reply[7] = text(4);
  reply[8] = HomeCurrency(model, r.value(1).toLongLong());
  reply[10] = flags[19];
  static const int privileges[] = {27, 20, 22, 26, 21, 23, 25, 24, 28, 29, 30, 50};
  static const int alerts[] = {32, 33, 34, 36, 35, 38, 37, 39, 40};
  for (int i = 0; i < 12; ++i) reply[11 + i] = flags[privileges[i]];
  reply[30] = text(6);
  for (int i = 0; i < 9; ++i) reply[31 + i] = flags[alerts[i]];
  reply[40] = text(7);
  reply[41] = text(8);
  reply[42] = text(9);
  reply[43] = QStringLiteral("+01:00");
  reply[44] = QStringLiteral("13");
  reply[45] = text(10);
  reply[46] = text(11);
  reply[47] = text(12);
  reply[48] = text(13);
  reply[49] = text(14);
  reply[50] = text(15);
  reply[51] = QStringLiteral("0");
  reply[52] = text(16).isEmpty() ? text(2) : text(16);
  reply[53] = text(17);
  reply[54] = kConnection;
  reply[55] = QStringLiteral("1");
  reply[56] = text(18);
  reply[57] = QStringLiteral("0");
  reply[58] = text(19);
  reply[59] = QStringLiteral("1");
  reply[60] = QStringLiteral("Available");
  reply[62] = kLoginUuid;
  reply[63] = QStringLiteral("0");
  reply[64] = QStringLiteral("233");
  reply[65] = QStringLiteral("0");
  return reply;
}

// Request: 0 login, 1 password, 8 "1" when only checking them (the reply is
// then the account, the user and "1"); 9 the user a linked page signs in as,
// else a tag the password road sends. Reply: the session's fields, or a refusal.
ModelAnswer UserLogin(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 1, 8, 9};
  const QVariant switchTo = model.Value(
      QStringLiteral("SELECT id FROM users WHERE id = ? AND removed = 0 AND login IS NOT NULL"),
      {UserText(s, 9)});
  if (switchTo.isValid()) return {SignedIn(model, switchTo), keys};
  const ModelRows user = model.Rows(
      QStringLiteral("SELECT id, password_hash, account FROM users WHERE lower(login) = lower(?) "
                     "AND removed = 0"),
      {UserText(s, 0)});
  if (user.isEmpty() || user[0][1].isNull() || user[0][1].toString() != SecretHash(s.value(1)))
    return {Refused(QStringLiteral("Invalid user name or password.")), keys};
  if (s.value(8) == u"1")
    return {
        {QStringLiteral("OK"), user[0][2].toString(), user[0][0].toString(), QStringLiteral("1")},
        keys};
  return {SignedIn(model, user[0][0]), keys};
}

// Request: 0 the user signing out. Nothing is kept of a session.
ModelAnswer UserLogout(DemoModel& model, const QStringList& s) {
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM users WHERE id = ?"), {s.value(0)}) == 0)
    return {Refused(QStringLiteral("Unknown user.")), {0}};
  return {{QStringLiteral("OK")}, {0}};
}

}  // namespace

void RegisterUserCommands(ModelCommands& commands) {
  commands.insert(QStringLiteral("ACCOUNT_USERS_LIST"), {UsersList, {0}});
  commands.insert(QStringLiteral("ZR_ACCOUNT_USERS"), {ZrAccountUsers, {0}});
  commands.insert(QStringLiteral("ACCOUNT_USER_INFOS"), {UserInfos, {0}});
  commands.insert(QStringLiteral("ACCOUNT_USER_UPDATE"), {UserUpdate, UpdateKeys()});
  commands.insert(QStringLiteral("ACCOUNT_NEW_USER"), {NewUser, {0, 1, 2}});
  commands.insert(QStringLiteral("ACCOUNT_DELETE_USER"), {DeleteUser, {0, 3}});
  commands.insert(QStringLiteral("USER_CHANGE_PASSWORD"), {ChangePassword, {0, 3, 4, 5, 6}});
  commands.insert(QStringLiteral("USER_LOGIN"), {UserLogin, {0, 1, 8, 9}});
  commands.insert(QStringLiteral("QR_USER_LOGOUT"), {UserLogout, {0}});
  commands.insert(QStringLiteral("ACCOUNT_PRIV_ALERT_INFOS"), {PrivAlertInfos, {0}});
  commands.insert(QStringLiteral("ACCOUNT_PRIVILEGES_AND_ALERT"), {PrivilegesAndAlert, {0}});
  commands.insert(QStringLiteral("ACCOUNT_PRIV_AND_ALERTS_UPDATE"),
                  {PrivAndAlertsUpdate, FlagKeys()});
}

}  // namespace zr::sim
