// Slots and replies of the linked accounts' requests.
#include "social/page/links/AccountLinks.h"

#include "apps/common/PagerReader.h"
#include "core/records/ReferenceLists.h"
#include "core/request/LoggedRequest.h"
#include "core/wire/FieldLists.h"

namespace zr::social::page::links {
namespace {

// Turns the linked accounts' four requests into positional slot lists, sends them through
// SendLogged and reads the replies back. Each Request function pairs one Slots builder with one
// reader, and returns nullopt when the exchange fails. The add and the delete share Answer, as
// both replies are a status and a message. The notification request and its reader must be given
// the same rows, since the result is matched to them by position.
const QString kCategory = QStringLiteral("social");
// These are the full slot counts of the requests. The builders fill only the leading slots and
// leave the rest as empty strings: the list request sets 3 of its 11.
constexpr int kListSlots = 11;
constexpr int kAddSlots = 7;
constexpr int kDeleteSlots = 3;
constexpr int kNotifsSlots = 12;

std::optional<TLinkAnswer> Answer(const core::RequestResult& result) {
  if (!result) return std::nullopt;
  return TLinkAnswer{result->Text(0), result->Text(1)};
}

QStringList Items(const QString& text) {
  QStringList items;
  core::GetIDListDyn(text, items, u",", true, false, false);
  return items;
}

}  // namespace

QStringList LinksListSlots(const TLinksListAsk& ask) {
  QStringList s(kListSlots);
  s[0] = QString::number(ask.PageAccountID);
  s[1] = QString::number(ask.PageUserID);
  s[2] = QString::number(ask.UserIDRoot);
  return s;
}

// Columns 4 and 5 (login, password) are never unpacked.
std::vector<TLinkRow> ReadLinksList(const core::Reply& reply) {
  // The indexes into c follow this list and not the column numbers, so column 6, the name, is
  // c[3].
  const apps::TPagedReply columns = apps::ReadColumnGroup(reply, 0, {1, 2, 3, 6});
  const auto& c = columns.Columns;
  std::vector<TLinkRow> rows;
  rows.reserve(std::size_t(columns.Rows));
  for (int row = 0; row < columns.Rows; ++row) {
    const auto link = core::SlotToInt64(c[0][row]);
    const auto account = core::SlotToInt64(c[1][row]);
    const auto user = core::SlotToInt64(c[2][row]);
    if (!link || !account || !user) break;
    rows.push_back({*link, *account, *user, c[3][row]});
  }
  return rows;
}

// Read in the pool task, so the reply with its passwords ends there.
std::optional<std::vector<TLinkRow>> RequestLinksList(core::TServerObject& server,
                                                      const TLinksListAsk& ask) {
  const core::RequestResult result =
      core::SendLogged(server, kCategory, "ACCOUNT_LINKS_LIST", LinksListSlots(ask));
  // nullopt means a failed exchange, while an empty vector means no row was read; the panel
  // reports the first and displays the second.
  if (!result) return std::nullopt;
  return ReadLinksList(*result);
}

bool Linkable(const QString& accountType) {
  return accountType == QStringLiteral("1");
}

QStringList LinkAddSlots(const TLinkAddAsk& ask) {
  QStringList s(kAddSlots);
  s[0] = QString::number(ask.AccountID);
  s[1] = QString::number(ask.UserID);
  s[2] = QString::number(ask.LinkAccountID);
  s[3] = QString::number(ask.LinkUserID);
  s[4] = ask.LinkAccountType;
  return s;
}

QStringList LinkDeleteSlots(qint64 NEng) {
  QStringList s(kDeleteSlots);
  s[0] = QString::number(NEng);
  return s;
}

std::optional<TLinkAnswer> RequestLinkAdd(core::TServerObject& server, const TLinkAddAsk& ask) {
  return Answer(core::SendLogged(server, kCategory, "ACCOUNT_LINKS_ADD", LinkAddSlots(ask)));
}

std::optional<TLinkAnswer> RequestLinkDelete(core::TServerObject& server, qint64 NEng) {
  return Answer(core::SendLogged(server, kCategory, "ACCOUNT_LINKS_DELETE", LinkDeleteSlots(NEng)));
}

QStringList LinksNotifsSlots(std::span<const TLinkRow> rows, qint64 UserID) {
  QStringList accounts;
  QStringList users;
  for (const TLinkRow& row : rows) {
    // Both lists grow in step, so entry n of each names the same row: links 10/100 and 20/200 give
    // "10,20" and "100,200".
    accounts << QString::number(row.AccountIDLink);
    users << QString::number(row.UserIDLink);
  }
  QStringList s(kNotifsSlots);
  s[0] = accounts.join(u',');
  s[1] = users.join(u',');
  s[2] = QString::number(UserID);
  return s;
}

std::vector<QStringList> ReadLinksNotifs(const core::Reply& reply, std::span<const TLinkRow> rows) {
  // Sized up front, so a row without notifications keeps an empty list at its own index.
  std::vector<QStringList> notifs(rows.size());
  const QStringList accounts = Items(reply.Text(0));
  const QStringList texts = Items(reply.Text(1));
  const qsizetype pairs = std::min(accounts.size(), texts.size());
  for (qsizetype n = 0; n < pairs; ++n) {
    const auto account = core::SlotToInt64(accounts[n]);
    // Skips only this pair; the later pairs still line up by n.
    if (!account) continue;
    // Goes through all the rows without stopping at a match. With rows 10 and 20, accounts 20, 10,
    // 20 and texts a, b, c give {b} and {a, c}.
    for (std::size_t row = 0; row < rows.size(); ++row)
      if (rows[row].AccountIDLink == *account) notifs[row] << texts[n];
  }
  return notifs;
}

std::optional<std::vector<QStringList>> RequestLinksNotifs(core::TServerObject& server,
                                                           std::span<const TLinkRow> rows,
                                                           qint64 UserID) {
  const core::RequestResult result =
      core::SendLogged(server, kCategory, "ACCOUNT_LINKS_NOTIFS", LinksNotifsSlots(rows, UserID));
  if (!result) return std::nullopt;
  return ReadLinksNotifs(*result, rows);
}

}  // namespace zr::social::page::links
