// The linked accounts of the signed-in user: the list, add, delete and
// notification requests and the reading of their replies. The list's reply
// also carries each linked account's login and password; the reader never
// unpacks those columns, so they reach no row, log or cache.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <vector>

#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::social::page::links {

struct TLinkRow {
  qint64 NEng = 0;  // the link
  qint64 AccountIDLink = 0;
  qint64 UserIDLink = 0;  // the user a switch signs in as
  QString Name;
};

struct TLinksListAsk {
  qint64 PageAccountID = 0;
  qint64 PageUserID = 0;
  qint64 UserIDRoot = 0;
};
QStringList LinksListSlots(const TLinksListAsk& ask);
// The rows end at the first line whose identifiers do not read; none when
// the exchange failed.
std::optional<std::vector<TLinkRow>> RequestLinksList(core::TServerObject& server,
                                                      const TLinksListAsk& ask);
std::vector<TLinkRow> ReadLinksList(const core::Reply& reply);

struct TLinkAddAsk {
  qint64 AccountID = 0;  // the signed-in account and user
  qint64 UserID = 0;
  qint64 LinkAccountID = 0;
  qint64 LinkUserID = 0;
  QString LinkAccountType;
};
// Only pages and business accounts ("1") can be linked.
bool Linkable(const QString& accountType);
QStringList LinkAddSlots(const TLinkAddAsk& ask);
QStringList LinkDeleteSlots(qint64 NEng);

// The platform's status and message (reply slots 0 and 1).
struct TLinkAnswer {
  QString Status;
  QString Message;
  bool Ok() const { return Status == QStringLiteral("OK"); }
};
std::optional<TLinkAnswer> RequestLinkAdd(core::TServerObject& server, const TLinkAddAsk& ask);
std::optional<TLinkAnswer> RequestLinkDelete(core::TServerObject& server, qint64 NEng);

// The rows' accounts and users, each joined by ",", and the signed-in user.
QStringList LinksNotifsSlots(std::span<const TLinkRow> rows, qint64 UserID);
// One list of notification texts per row, in row order: item n of the
// reply's texts belongs to item n of its accounts, compared as 64-bit
// numbers.
std::vector<QStringList> ReadLinksNotifs(const core::Reply& reply, std::span<const TLinkRow> rows);
std::optional<std::vector<QStringList>> RequestLinksNotifs(core::TServerObject& server,
                                                           std::span<const TLinkRow> rows,
                                                           qint64 UserID);

}  // namespace zr::social::page::links
