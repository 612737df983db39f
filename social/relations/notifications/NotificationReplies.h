// Reading the notification centre's replies: the count replies, which count
// only with slot 0 "OK", and the lists' column stores.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/request/RequestResult.h"
#include "social/relations/notifications/NotificationLoads.h"

namespace zr::social::relations {

struct TSocialCounts {
  int SocialCountNotifAll = 0;
  int SocialCountNotif0 = 0;
  int SocialMaxNotifAll = 0;
  int SponsorCountNotifAll = 0;
  int SponsorCountNotif0 = 0;
  int SponsorMaxNotifAll = 0;
  QString NewRecharges;  // the connected-user page's badges
  QString SettledBills;
  QString UsersMessage;  // empty: the session keeps its text
};

// The invitation, sales and chat counts; Text feeds a page badge as sent.
struct TSingleCount {
  int Count = 0;
  QString Text;
};

// A list reply: its row count and its columns from FirstSlot on.
struct TListReply {
  int Rows = 0;
  int FirstSlot = 0;
  std::vector<QStringList> Columns;
  // The column of reply slot `slot`; empty outside the store.
  const QStringList& Column(int slot) const;
};

// None unless slot 0 is "OK" and every count is a number.
std::optional<TSocialCounts> ReadSocialCounts(const core::Reply& reply);
std::optional<TSingleCount> ReadSingleCount(const core::Reply& reply);
// None when the row count is no number or negative; a list's columns hold at
// most as many rows as their texts carry.
std::optional<TListReply> ReadListReply(const core::Reply& reply, TReplyKind kind);

}  // namespace zr::social::relations
