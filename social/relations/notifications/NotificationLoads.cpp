// The load table and the slots each load sends.
#include "social/relations/notifications/NotificationLoads.h"

namespace zr::social::relations {
namespace {

using L = TNotificationLoad;
using S = TSlotSource;
using R = TReplyKind;
using C = TCompletion;

// Describes each load as a row of data and turns a row into request texts. LoadRow finds the row,
// LoadSlots resolves its slots from a TLoadInputs, and LoadCacheLevel looks at the resolved texts,
// so it must come after LoadSlots. Nothing here sends a request or reads a reply; the row only
// names the reply kind and the completion. Several loads share a command and differ in their
// slots.
const char* const kSocial = "GET_SOCIAL_NOTIFICATIONS";
const char* const kContacts = "GET_RELATIONS_CONTACTS_LIST";
const char* const kSales = "GET_ACCOUNT_SALES_ALERTS_COUNT";

// Rows must stand in the order of TNotificationLoad, because LoadRow indexes by the enum's value;
// a row out of place would make a load send another's command. Each slot number must be below its
// row's slot count, since LoadSlots writes by index.
const std::vector<TLoadRow>& Table() {
  static const std::vector<TLoadRow> table = {
      {L::SocialNotifications,
       kSocial,
       12,
       {{0, S::UserRoot}, {1, S::HighRowsInUse}, {3, S::Fixed, "1"}, {4, S::SponsorFlag}},
       1,
       R::SocialList,
       C::ListDisplay},
      {L::SocialNotificationsRelevance0,
       kSocial,
       12,
       {{0, S::UserRoot}, {1, S::CircleRowsInUse}, {3, S::Fixed, "0"}, {4, S::SponsorFlag}},
       1,
       R::SocialList,
       C::ListDisplay},
      {L::SocialNotificationsNew,
       kSocial,
       12,
       {{0, S::UserRoot},
        {1, S::Fixed, "0"},
        {2, S::HighGreatestID},
        {3, S::Fixed, "1"},
        {4, S::SponsorFlag}},
       -1,
       R::SocialList,
       C::ListDisplay},
      {L::SocialNotificationsNewRelevance0,
       kSocial,
       12,
       {{0, S::UserRoot},
        {1, S::Fixed, "0"},
        {2, S::CircleGreatestID},
        {3, S::Fixed, "0"},
        {4, S::SponsorFlag}},
       -1,
       R::SocialList,
       C::ListDisplay},
      {L::SocialNotificationsCount,
       kSocial,
       12,
       {{0, S::UserRoot},
        {1, S::User},
        {2, S::Fixed, "1"},
        {5, S::Account},
        {6, S::AccountType},
        {7, S::Fixed, "1"},
        {8, S::Fixed, "0"}},
       -1,
       R::SocialCounts,
       C::SocialBadges},
      {L::ContactsPending,
       kContacts,
       15,
       {{0, S::UserRoot},
        {1, S::Fixed, "0"},
        {2, S::Fixed, "0"},
        {4, S::ContactsPendingOld},
        {6, S::Fixed, "0"},
        {7, S::Fixed, "2"}},
       4,
       R::ContactsList,
       C::ListDisplay},
      {L::ContactsPendingNew,
       kContacts,
       15,
       {{0, S::UserRoot},
        {1, S::Fixed, "0"},
        {2, S::Fixed, "0"},
        {4, S::Fixed, "0"},
        {6, S::ContactsGreatestNEng},
        {7, S::Fixed, "2"}},
       -1,
       R::ContactsList,
       C::ListDisplay},
      {L::ContactsPendingCount,
       kContacts,
       15,
       {{0, S::UserRoot}, {1, S::Fixed, "0"}, {2, S::Fixed, "0"}, {5, S::Fixed, "1"}},
       -1,
       R::InvitationCount,
       C::InvitationBadge},
      {L::SalesAlertsList,
       kSales,
       7,
       {{0, S::Account}, {1, S::SalesCountOld}},
       1,
       R::SalesList,
       C::ListDisplay},
      {L::SalesAlertsListNew,
       kSales,
       7,
       {{0, S::Account}, {1, S::Fixed, "0"}, {2, S::SalesGreatestNEng}},
       -1,
       R::SalesList,
       C::ListDisplay},
      {L::SalesAlertsCount,
       kSales,
       3,
       {{0, S::Account}, {1, S::SalesCountOld}, {2, S::Fixed, "1"}},
       -1,
       R::SalesCount,
       C::SalesBadge},
      {L::ChatsLists,
       "GET_MESSENGER_ABSENCE_CHATS_ALERTS_LIST",
       7,
       {{0, S::UserRoot}, {1, S::MessengerCountOld}, {2, S::ChatUserIDs}},
       -1,
       R::ChatsList,
       C::ListDisplay},
      {L::ChatsAlertsCount,
       "GET_MESSENGER_MSG_RECEIVED",
       12,
       {{0, S::UserRoot}, {1, S::Fixed, "1"}, {5, S::MessengerContactIDs}},
       -1,
       R::ChatCount,
       C::ChatsBadge},
  };
  return table;
}

// Joins the users of the rows in use with commas, as "12,40". No row in use gives an empty text,
// and a user with two such rows appears twice.
QString ChatUserIDs(const TNotificationRows& rows) {
  QStringList ids;
  for (const TNotificationRow& row : rows)
    if (row.InUse) ids << QString::number(row.UserID);
  return ids.join(u',');
}

// Resolves one slot from the inputs alone, so the same row and inputs send the same texts. The
// slot's own Text counts only for Fixed.
QString SlotText(const TLoadSlot& slot, const TLoadInputs& in) {
  const bool sponsors = in.Flow == TFlow::Sponsors;
  switch (slot.Source) {
    case S::Fixed:
      return QString::fromLatin1(slot.Text);
    case S::UserRoot:
      return QString::number(in.UserIDRoot);
    case S::User:
      return QString::number(in.UserID);
    case S::Account:
      return QString::number(in.AccountID);
    case S::AccountType:
      return QString::number(in.AccountType);
    case S::SponsorFlag:
      return sponsors ? QStringLiteral("1") : QStringLiteral("0");
    case S::HighRowsInUse:
      // The two high sources pass the flow on; the circle ones take only the rows, so the flow
      // does not change their result.
      return QString::number(RowsInUse(in.Notifs, in.Flow, true));
    case S::CircleRowsInUse:
      return QString::number(CircleRowsInUse(in.Notifs));
    case S::HighGreatestID:
      return QString::number(GreatestIDDateTime(in.Notifs, in.Flow, true));
    case S::CircleGreatestID:
      return QString::number(GreatestCircleIDDateTime(in.Notifs));
    case S::ContactsPendingOld:
      return QString::number(in.ContactsCountPendingOld);
    case S::ContactsGreatestNEng:
      return QString::number(GreatestNEng(in.Contacts));
    case S::SalesCountOld:
      return QString::number(in.SalesCountOld);
    case S::SalesGreatestNEng:
      return QString::number(GreatestNEng(in.Sales));
    case S::MessengerCountOld:
      return QString::number(in.MessengerCountOld);
    case S::ChatUserIDs:
      return ChatUserIDs(in.Chats);
    case S::MessengerContactIDs:
      return in.MessengerContactIDs.join(u',');
  }
  // Reached only by a value outside the cases above. Without a default case, compilers can warn
  // when a new source is not handled.
  return {};
}

}  // namespace

const std::vector<TLoadRow>& LoadTable() {
  return Table();
}

const TLoadRow& LoadRow(TNotificationLoad load) {
  // The index is not checked: ContactsPending has the value 5 and must therefore be the table's
  // sixth row.
  return Table()[std::size_t(load)];
}

QStringList LoadSlots(const TLoadRow& row, const TLoadInputs& inputs) {
  // Starts with SlotCount empty strings, so slots can be filled in any order and those the row
  // does not list go out empty.
  QStringList slotList(row.SlotCount);
  for (const TLoadSlot& slot : row.Slots) slotList[slot.Slot] = SlotText(slot, inputs);
  return slotList;
}

int LoadCacheLevel(const TLoadRow& row, const QStringList& slotList) {
  if (row.CacheSlot < 0 || row.CacheSlot >= slotList.size()) return 0;
  // SocialNotifications looks at slot 1, its rows in use: no rows gives level 0, 20 rows give
  // level 1. An empty text is not "0" and also gives 1.
  return slotList[row.CacheSlot] == u"0" ? 0 : 1;
}

}  // namespace zr::social::relations
