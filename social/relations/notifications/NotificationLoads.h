// The notification centre's thirteen loads as data: command, slots, cache
// rule, how the reply is read and what its completion does.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "social/relations/notifications/NotificationRecords.h"

namespace zr::social::relations {

enum class TNotificationLoad {
  SocialNotifications,
  SocialNotificationsRelevance0,
  SocialNotificationsNew,
  SocialNotificationsNewRelevance0,
  SocialNotificationsCount,
  ContactsPending,
  ContactsPendingNew,
  ContactsPendingCount,
  SalesAlertsList,
  SalesAlertsListNew,
  SalesAlertsCount,
  ChatsLists,
  ChatsAlertsCount,
};

enum class TReplyKind {
  SocialList,
  ContactsList,
  SalesList,
  ChatsList,
  SocialCounts,
  InvitationCount,
  SalesCount,
  ChatCount,
};

// What a completion does on the main thread once the reply was read.
enum class TCompletion {
  ListDisplay,      // stops the list indicator; the list rows show it
  SocialBadges,     // badge code "1"
  InvitationBadge,  // "2"
  SalesBadge,       // "3"
  ChatsBadge,       // "4"
};

enum class TSlotSource {
  Fixed,
  UserRoot,
  User,
  Account,
  AccountType,
  SponsorFlag,  // "1" in the sponsor flow, "0" otherwise
  HighRowsInUse,
  CircleRowsInUse,
  HighGreatestID,
  CircleGreatestID,
  ContactsPendingOld,
  ContactsGreatestNEng,
  SalesCountOld,
  SalesGreatestNEng,
  MessengerCountOld,
  ChatUserIDs,
  MessengerContactIDs,
};

struct TLoadSlot {
  int Slot;
  TSlotSource Source;
  const char* Text = "";
};

struct TLoadRow {
  TNotificationLoad Load;
  const char* Command;
  int SlotCount;
  std::vector<TLoadSlot> Slots;
  // Cache level 1 when this slot is not "0"; -1: always 0.
  int CacheSlot;
  TReplyKind Reply;
  TCompletion Completion;
};

const TLoadRow& LoadRow(TNotificationLoad load);
const std::vector<TLoadRow>& LoadTable();

// What the slots are made of, read on the main thread when a load starts.
struct TLoadInputs {
  qint64 UserIDRoot = 0;
  qint64 UserID = 0;
  qint64 AccountID = 0;
  int AccountType = 0;
  TFlow Flow = TFlow::None;
  TNotificationRows Notifs;
  TNotificationRows Contacts;
  TNotificationRows Sales;
  TNotificationRows Chats;
  int ContactsCountPendingOld = 0;
  int SalesCountOld = 0;
  int MessengerCountOld = 0;
  QStringList MessengerContactIDs;
};

QStringList LoadSlots(const TLoadRow& row, const TLoadInputs& inputs);
int LoadCacheLevel(const TLoadRow& row, const QStringList& slotList);

}  // namespace zr::social::relations
