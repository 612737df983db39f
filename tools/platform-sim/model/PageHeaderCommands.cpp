// The social page's header: who the page is, as one viewer sees it.
#include "tools/platform-sim/model/ModelCommands.h"
#include "tools/platform-sim/model/ReplyShape.h"
#include "tools/platform-sim/model/SocialRows.h"

namespace zr::sim {
namespace {

using social::IdOf;

constexpr int kHeaderSlots = 30;

// The page's user: the one asked, or else the account's first user; the
// account asked wins over the user's own.
ModelRows PageUser(DemoModel& model, qint64 account, qint64 user) {
  if (account != 0)
    return model.Rows(
        QStringLiteral("SELECT a.id, u.id FROM accounts a LEFT JOIN users u ON u.id = "
                       "COALESCE((SELECT id FROM users WHERE id = ? AND account = a.id), "
                       "(SELECT MIN(id) FROM users WHERE account = a.id)) WHERE a.id = ?"),
        {user, account});
  return model.Rows(QStringLiteral("SELECT u.account, u.id FROM users u JOIN accounts a ON "
                                   "a.id = u.account WHERE u.id = ?"),
                    {user});
}

QString FirstWord(const QString& text) {
  return text.section(QLatin1Char(' '), 0, 0);
}

// Request: 0 the page's account, 1 its user (either may be 0), 3 and 4 the
// viewer's account and user (the viewer's own page when both others are 0).
// Reply: 0 name, 1 country, 2 city, 3 the account's picture, 4 login,
// 5 given names, 6 account, 7 the user's picture, 8 kind, 9 region, 10 e-mail,
// 11 address, 12 sector, 13 phone, 14 post box, 15 birth day, 16 address,
// 17 phone, 18-20 the profile, users' and products' albums, 21 user,
// 22 gender, 23-25 the messenger's words, status and dot, 26 the viewer's
// relation (a person) or subscription (a page), 29 the day it joined.
ModelAnswer PageInfos(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 1, 3, 4};
  qint64 account = IdOf(s.value(0));
  qint64 user = IdOf(s.value(1));
  const qint64 viewer = IdOf(s.value(4));
  if (account == 0 && user == 0) {
    account = IdOf(s.value(3));
    user = viewer;
  }
  const ModelRows page = PageUser(model, account, user);
  if (page.isEmpty() || page[0][1].isNull()) return {QStringList(kHeaderSlots, QString()), keys};
  account = page[0][0].toLongLong();
  user = page[0][1].toLongLong();
  const ModelRows found = model.Rows(
      QStringLiteral(
          "SELECT a.name, a.country, a.city, a.picture, u.login, u.given_names, u.name, "
          "u.picture, a.kind, a.region, a.email, a.address, "
          "CASE WHEN a.kind = 1 THEN COALESCE((SELECT name FROM business_sectors WHERE id = "
          "a.sector), '') ELSE '' END, "
          "a.phone, a.po_box, a.born, a.address2, a.phone2, a.profiles_album, a.users_album, "
          "a.products_album, u.gender, u.online_text, u.online_status, u.online, a.registered "
          "FROM accounts a JOIN users u ON u.id = ? WHERE a.id = ?"),
      {user, account});
  const ModelRow& r = found.value(0);
  const bool person = r.value(8).toInt() == 0;
  const qint64 related =
      viewer == 0 || viewer == user ? 0
      : person
          ? model.Count(QStringLiteral("SELECT COUNT(*) FROM relations WHERE status = 'related' "
                                       "AND ((from_user = ? AND to_user = ?) OR "
                                       "(from_user = ? AND to_user = ?))"),
                        {viewer, user, user, viewer})
          : model.Count(
                QStringLiteral("SELECT COUNT(*) FROM subscriptions WHERE user = ? AND account = ?"),
                {viewer, account});
  const QString login = r.value(4).toString().isEmpty() ? FirstWord(r.value(0).toString()).toLower()
                                                        : r.value(4).toString();
  const QString given =
      r.value(5).toString().isEmpty() ? FirstWord(r.value(6).toString()) : r.value(5).toString();
  QStringList reply{PlatformText(r.value(0)),
                    PlatformText(r.value(1)),
                    PlatformText(r.value(2)),
                    PlatformText(r.value(3)),
                    login,
                    given,
                    QString::number(account),
                    PlatformText(r.value(7)),
                    PlatformText(r.value(8)),
                    PlatformText(r.value(9)),
                    PlatformText(r.value(10)),
                    PlatformText(r.value(11)),
                    PlatformText(r.value(12)),
                    PlatformText(r.value(13)),
                    PlatformText(r.value(14)),
                    PlatformText(r.value(15)),
                    PlatformText(r.value(16)),
                    PlatformText(r.value(17)),
                    PlatformText(r.value(18)),
                    PlatformText(r.value(19)),
                    PlatformText(r.value(20)),
                    QString::number(user),
                    PlatformText(r.value(21)),
                    PlatformText(r.value(22)),
                    PlatformText(r.value(23)),
                    PlatformText(r.value(24)),
                    QString::number(related ? 1 : 0),
                    QString(),
                    QString(),
                    PlatformText(r.value(25))};
  return {reply, keys};
}

}  // namespace

QList<QStringList> ModelPages(DemoModel& model) {
  QList<QStringList> pages;
  for (const ModelRow& user : model.Rows(QStringLiteral("SELECT id FROM users ORDER BY id"))) {
    const QStringList page =
        PageInfos(model, {QStringLiteral("0"), user.value(0).toString()}).reply;
    if (!page.value(0).isEmpty()) pages << page;
  }
  return pages;
}

void RegisterPageHeaderCommands(ModelCommands& commands) {
  commands.insert(QStringLiteral("GET_SOCIAL_PAGE_INFOS"), {PageInfos, {0, 1, 3, 4}});
}

}  // namespace zr::sim
