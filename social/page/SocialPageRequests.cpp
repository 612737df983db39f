// The loader table of the social page and the reading of its replies.
#include "social/page/SocialPageRequests.h"

#include <QThread>

#include "core/home/SocialPageInfos.h"
#include "core/records/ReferenceLists.h"
#include "core/request/LoggedRequest.h"
#include "core/wire/FieldLists.h"
#include "core/wire/Separators.h"
#include "social/page/ZRSession.h"

namespace zr::social::page {
namespace {

using S = TSlotSource;
const QString kCategory = QStringLiteral("social");

// Shared body of the typed requests. It looks the row up again from the loader, so the request
// function named in a table row must pass that same row's loader; otherwise one command's reply
// would be read with another's columns. The pause blocks the calling thread.
core::RequestResult Send(core::TServerObject& server, TLoader loader, const TLoadArgs& args) {
  const TLoaderRow& row = LoaderRow(loader);
  if (row.PauseMs > 0) QThread::msleep(ulong(row.PauseMs));
  return core::SendLogged(server, kCategory, QString::fromLatin1(row.Command),
                          LoaderSlots(row, args));
}

// Ids become decimal text, so an id left at its default is sent as "0", not as an empty slot.
QString SlotText(const TSlotValue& value, const TLoadArgs& args) {
  switch (value.Source) {
    case S::Fixed:
      return QString::fromLatin1(value.Text);
    case S::PageAccount:
      return QString::number(args.PageAccountID);
    case S::PageUser:
      return QString::number(args.PageUserID);
    case S::Group:
      return QString::number(args.INGroupID);
    case S::Account:
      return QString::number(args.AccountID);
    case S::User:
      return QString::number(args.UserID);
    case S::UserRoot:
      return QString::number(args.UserIDRoot);
    case S::AccountType:
      return QString::number(args.AccountType);
    case S::AdsShown:
      return args.AdsDownloaded;
    case S::MemberUser:
      return QString::number(args.MemberUserID);
    case S::MemberAccount:
      return QString::number(args.MemberAccountID);
  }
  // Reached only by a value outside the enumeration, since each source returns above.
  return {};
}

// The reply's slots the loader reads all exist, its counts are numbers.
bool Readable(const TLoaderRow& row, const core::Reply& reply) {
  // The row count must be a number even when it is zero. With Photos, "3" also requires slot 10 to
  // exist, while "0" passes without it. A negative count passes too and is clamped to no rows in
  // SplitColumns.
  if (row.Store != TStore::None) {
    const std::optional<qint32> rows = core::SlotToInt(reply.Text(row.RowsSlot));
    // A list without rows may come without its columns.
    if (!rows || (*rows > 0 && !reply.Has(row.LastColumn))) return false;
  }
  // A slot of -1 means the loader has no such counter. This check lets ReadLoaderReply dereference
  // the parsed counts without testing them, and it applies to empty lists as well: Photos with no
  // rows still needs a numeric slot 11.
  for (int slot : {row.CountSlot, row.TotalSlot})
    if (slot >= 0 && !core::SlotToInt(reply.Text(slot))) return false;
  return true;
}

// Each column split on its own: a slot without separators is one value
// repeated (slot 11 of the relationship is its kind and a column). The rows
// never exceed the fields the longest column holds, whatever the count says.
std::vector<QStringList> SplitColumns(const TLoaderRow& row, const core::Reply& reply, int rows) {
  // Starting at 1 lets a text without separators count as one value.
  qsizetype most = 1;
  for (int k = row.FirstColumn; k <= row.LastColumn; ++k) {
    const QString text = reply.Text(k);
    const bool closed = text.endsWith(core::wire::csSimple);
    // A closing separator ends the last field rather than starting another: two separators with
    // one at the end make two fields, and so does a single separator between two values.
    most = std::max(most, text.count(core::wire::csSimple) + (closed ? 0 : 1));
  }
  // The reported count is not used as a size before this clamp: 1000 rows against a longest column
  // of four fields become 4, and -3 becomes 0. Without it a wrong count would size every list
  // below.
  rows = int(std::clamp<qsizetype>(rows, 0, most));
  std::vector<QStringList> columns;
  for (int k = row.FirstColumn; k <= row.LastColumn; ++k) {
    QStringList column;
    core::GetStringFieldsAsList(reply.Text(k), rows, column);
    // Shorter columns are padded with empty strings, so all columns have the same length and one
    // row index fits each of them.
    column.resize(rows);
    columns.push_back(std::move(column));
  }
  return columns;
}

// Views into a session's members, not copies: valid only while that session lives. A null counter
// means the store keeps no such number, and an empty span means nothing is stored.
struct TStoreRef {
  std::span<QStringList> Lists;
  int* Count = nullptr;
  int* Total = nullptr;
};

// Pairs each store with its column lists and counters. The span covers the whole array, so
// position k is reply column k and its size is the bound ApplyLoadResult checks.
TStoreRef StoreOf(TZRSession& s, TStore store) {
  switch (store) {
    case TStore::None:
      return {};
    case TStore::Contacts:
      return {s.FieldsContacts, &s.ContactsCount, nullptr};
    case TStore::Photos:
      return {s.FieldsPhotos, &s.PhotosCount, &s.PhotosTotal};
    case TStore::Videos:
      return {s.FieldsVideos, &s.VideosCount, &s.VideosTotal};
    case TStore::Subscriptions:
      return {s.FieldsSubscriptions, &s.SubscriptionsCount, &s.SubscriptionsTotal};
    case TStore::Subscribers:
      return {s.FieldsSubscribers, &s.SubscribersCount, &s.SubscribersTotal};
    case TStore::Products:
      return {s.FieldsProducts, &s.ProductsCount, &s.ProductsTotal};
    case TStore::Groups:
      return {s.FieldsGroups, &s.GroupsCount, &s.GroupsTotal};
    case TStore::GroupMembers:
      return {s.FieldsGroupMembers, &s.GroupsCountMembers, nullptr};
    case TStore::Invite:
      return {s.FieldsInvite, &s.CommonCount, &s.CommonTotal};
    case TStore::Ads:
      return {s.FieldsAds, &s.NBAds, nullptr};
  }
  return {};
}

// Shared by the photo and video rows, which copy it when Table first runs. It is filled during
// static initialization, so Table must not be called from another file's static initializer, where
// this list could still be empty.
const std::vector<TSlotValue> kAlbumSlots = {{0, S::Fixed, "0"},  {1, S::Fixed, "1"},
                                             {2, S::PageAccount}, {4, S::PageUser},
                                             {5, S::UserRoot},    {10, S::Fixed, "-1"}};

// Both directions use one command and differ in slot 6: "1" for Subscriptions, "2" for
// Subscribers. The pointer is kept in the table, so pass a string literal. Slot 10 is written, so
// a row using these values needs a SlotCount of at least 11.
std::vector<TSlotValue> SubscriptionSlots(const char* kind) {
  return {{0, S::PageUser},    {1, S::PageAccount}, {2, S::UserRoot},    {3, S::Account},
          {4, S::AccountType}, {6, S::Fixed, kind}, {10, S::Fixed, "-1"}};
}

// Rows must stand in the order of TLoader, because LoaderRow uses the enumerator as the index.
// Each SlotCount must exceed the highest slot in its Values, and each LastColumn must be below the
// number of lists in its store, or the columns beyond are dropped. The rows are built on first
// use, which C++ makes safe to reach from several pool tasks at once, and do not change
// afterwards.
const std::vector<TLoaderRow>& Table() {
  static const std::vector<TLoaderRow> rows = {
      {.Loader = TLoader::Relations,
       .Request = &RequestContactsList,
       .Code = kCodeRelations,
       .Command = "GET_RELATIONS_CONTACTS_LIST",
       .SlotCount = 15,
       .Values = {{0, S::PageUser}, {1, S::Fixed, "1"}, {2, S::Fixed, "0"}, {3, S::Fixed, "0"}},
       .Store = TStore::Contacts,
       .FirstColumn = 1,
       .LastColumn = 20,
       .CountSlot = 0},
      {.Loader = TLoader::Photos,
       .Request = &RequestImageAlbums,
       .Code = kCodePhotos,
       .Command = "ACCOUNT_IMAGE_ALBUMS_DETAILS",
       .SlotCount = 12,
       .Values = kAlbumSlots,
       .Store = TStore::Photos,
       .FirstColumn = 2,
       .LastColumn = 10,
       .CountSlot = 0,
       .TotalSlot = 11},
      {.Loader = TLoader::Videos,
       .Request = &RequestVideoAlbums,
       .Code = kCodeVideos,
       .Command = "ACCOUNT_VIDEOS_ALBUMS_DETAILS",
       .SlotCount = 12,
       .Values = kAlbumSlots,
       .Store = TStore::Videos,
       .FirstColumn = 2,
       .LastColumn = 10,
       .CountSlot = 0,
       .TotalSlot = 11},
      {.Loader = TLoader::Subscriptions,
       .Request = &RequestSubscriptions,
       .Code = kCodeSubscriptions,
       .Command = "ACCOUNT_SUBSCRIPTIONS_LIST",
       .SlotCount = 22,
       .Values = SubscriptionSlots("1"),
       .Store = TStore::Subscriptions,
       .FirstColumn = 3,
       .LastColumn = 26,
       .CountSlot = 0,
       .TotalSlot = 2},
      {.Loader = TLoader::Subscribers,
       .Request = &RequestSubscribers,
       .Code = kCodeSubscribers,
       .Command = "ACCOUNT_SUBSCRIPTIONS_LIST",
       .SlotCount = 11,
       .Values = SubscriptionSlots("2"),
       .Store = TStore::Subscribers,
       .FirstColumn = 3,
       .LastColumn = 26,
       .CountSlot = 0,
       .TotalSlot = 2},
      {.Loader = TLoader::Products,
       .Request = &RequestPublishedProducts,
       .Code = kCodeProducts,
       .Command = "ACCOUNT_PUBLISHED_PRODUCTS_SIMPLE",
       .SlotCount = 11,
       .Values = {{0, S::PageAccount}, {1, S::Fixed, "8"}, {10, S::Fixed, "-1"}},
       .Store = TStore::Products,
       .FirstColumn = 3,
       .LastColumn = 30,
       .CountSlot = 0,
       .TotalSlot = 2,
       .SuccessVarInt2 = 0},
      {.Loader = TLoader::Groups,
       .Request = &RequestGroupList,
       .Code = kCodeGroups,
       .Command = "ACCOUNT_GROUP_LIST",
       .SlotCount = 11,
       .Values = {{0, S::PageAccount},
                  {1, S::PageUser},
                  {2, S::UserRoot},
                  {9, S::Fixed, "*"},
                  {10, S::Fixed, "-1"}},
       .Store = TStore::Groups,
       .FirstColumn = 1,
       .LastColumn = 25,
       .CountSlot = 0,
       .TotalSlot = 25},
      {.Loader = TLoader::GroupMembers,
       .Request = &RequestGroupMembersHeader,
       .Code = kCodeGroupMembers,
       .Command = "ACCOUNT_GROUP_MEMBERS_LIST_HEADER",
       .SlotCount = 7,
       .Values = {{0, S::Group}, {1, S::UserRoot}},
       .Store = TStore::GroupMembers,
       .FirstColumn = 1,
       .LastColumn = 31,
       .CountSlot = 0},
      {.Loader = TLoader::GroupMemberAdd,
       .Request = &RequestGroupMemberAdd,
       .Code = kCodeMemberAdded,
       .Command = "ACCOUNT_GROUP_MEMBER_ADD",
       .SlotCount = 11,
       .Values = {{0, S::Group},
                  {1, S::MemberUser},
                  {2, S::MemberAccount},
                  {3, S::UserRoot},
                  {4, S::Account}},
       .VarStr1Slot = 0,
       .VarStr2Slot = 1,
       .PauseMs = 5},
      {.Loader = TLoader::GroupMemberJoin,
       .Request = &RequestGroupMemberJoin,
       .Code = kCodeJoinAnswered,
       .Command = "ACCOUNT_GROUP_MEMBER_ADD",
       .SlotCount = 11,
       .Values = {{0, S::Group},
                  {1, S::UserRoot},
                  {2, S::Account},
                  {3, S::Fixed, "0"},
                  {4, S::Fixed, "0"}},
       .VarStr1Slot = 0,
       .VarStr2Slot = 1,
       .PauseMs = 5},
      {.Loader = TLoader::Relationship,
       .Request = &RequestRelationShip,
       .Code = kCodeRelationship,
       .Command = "GET_RELATIONS_SHIP",
       .SlotCount = 12,
       .Values = {{0, S::User},
                  {1, S::PageUser},
                  {2, S::Fixed, "0"},
                  {3, S::Fixed, "5"},
                  {4, S::AccountType},
                  {5, S::PageAccount}},
       .Store = TStore::Invite,
       .RowsSlot = 1,
       .FirstColumn = 3,
       .LastColumn = 12,
       .CountSlot = 2,
       .TotalSlot = 1,
       .VarStr1Slot = 11,
       .NeedsZeroStatus = true},
      {.Loader = TLoader::PageInfos,
       .Request = &RequestSocialPageInfos,
       .Code = kCodePageInfos,
       .Command = "GET_SOCIAL_PAGE_INFOS",
       .SlotCount = 12,
       .Values = {}},
      {.Loader = TLoader::Ads,
       .Request = &RequestSocialAds,
       .Code = kCodeAds,
       .Command = "ZR_SOCIAL_ADS_LIST",
       .SlotCount = 11,
       .Values = {{0, S::Account}, {1, S::UserRoot}, {4, S::AdsShown}, {5, S::Fixed, "3"}},
       .Store = TStore::Ads,
       .FirstColumn = 2,
       .LastColumn = 19,
       .CountSlot = 0},
  };
  return rows;
}

}  // namespace

// The index is not checked: Photos has value 1 and takes the second row, so a new enumerator needs
// its row at the same position. The reference stays valid for the rest of the run.
const TLoaderRow& LoaderRow(TLoader loader) {
  return Table()[std::size_t(loader)];
}

QStringList LoaderSlots(const TLoaderRow& row, const TLoadArgs& args) {
  // Page infos has its slots built elsewhere, so the SlotCount and the empty Values of its table
  // row play no part in the request.
  if (row.Loader == TLoader::PageInfos)
    return core::home::PageInfosSlots({args.PageAccountID, args.PageUserID, args.AccountType,
                                       core::home::TPageViewer{args.AccountID, args.UserID}});
  QStringList slotList;
  // The list must have its full size before the loop, which assigns by index and appends nothing.
  // Slots not named in Values keep the initial fill.
  core::InitializeDataBuffer(slotList, row.SlotCount);
  for (const TSlotValue& value : row.Values) slotList[value.Slot] = SlotText(value, args);
  return slotList;
}

// This function and those below only fix the loader for Send. Their shared signature lets the
// table hold them as TRequestFn, and RunLoader calls them through it.
core::RequestResult RequestContactsList(core::TServerObject& server, const TLoadArgs& args) {
  return Send(server, TLoader::Relations, args);
}
core::RequestResult RequestImageAlbums(core::TServerObject& server, const TLoadArgs& args) {
  return Send(server, TLoader::Photos, args);
}
core::RequestResult RequestVideoAlbums(core::TServerObject& server, const TLoadArgs& args) {
  return Send(server, TLoader::Videos, args);
}
core::RequestResult RequestSubscriptions(core::TServerObject& server, const TLoadArgs& args) {
  return Send(server, TLoader::Subscriptions, args);
}
// Sends the same command as RequestSubscriptions; the kind in slot 6 tells them apart, and this
// one sends 11 slots instead of 22.
core::RequestResult RequestSubscribers(core::TServerObject& server, const TLoadArgs& args) {
  return Send(server, TLoader::Subscribers, args);
}
core::RequestResult RequestPublishedProducts(core::TServerObject& server, const TLoadArgs& args) {
  return Send(server, TLoader::Products, args);
}
core::RequestResult RequestGroupList(core::TServerObject& server, const TLoadArgs& args) {
  return Send(server, TLoader::Groups, args);
}
core::RequestResult RequestGroupMembersHeader(core::TServerObject& server, const TLoadArgs& args) {
  return Send(server, TLoader::GroupMembers, args);
}
core::RequestResult RequestGroupMemberAdd(core::TServerObject& server, const TLoadArgs& args) {
  return Send(server, TLoader::GroupMemberAdd, args);
}
// Uses the command of RequestGroupMemberAdd, but puts UserIDRoot and AccountID in the member's
// slots 1 and 2 and "0" in slots 3 and 4.
core::RequestResult RequestGroupMemberJoin(core::TServerObject& server, const TLoadArgs& args) {
  return Send(server, TLoader::GroupMemberJoin, args);
}
core::RequestResult RequestRelationShip(core::TServerObject& server, const TLoadArgs& args) {
  return Send(server, TLoader::Relationship, args);
}
core::RequestResult RequestSocialPageInfos(core::TServerObject& server, const TLoadArgs& args) {
  return Send(server, TLoader::PageInfos, args);
}
core::RequestResult RequestSocialAds(core::TServerObject& server, const TLoadArgs& args) {
  return Send(server, TLoader::Ads, args);
}

TLoadResult RunLoader(core::TServerObject& server, TLoader loader, const TLoadArgs& args) {
  const TLoaderRow& row = LoaderRow(loader);
  core::RequestResult result = row.Request(server, args);
  // A failed exchange returns a result with Done false, the same flag an unreadable reply leaves,
  // so ApplyLoadResult then keeps the session as it was.
  if (!result) return {};
  return ReadLoaderReply(row, *result);
}

TLoadResult ReadLoaderReply(const TLoaderRow& row, const core::Reply& reply) {
  TLoadResult result;
  // The texts are read before any check can return, because ReportOf passes VarStr1 on for a
  // relationship even when its status is not zero.
  if (row.VarStr1Slot >= 0) result.VarStr1 = reply.Text(row.VarStr1Slot);
  if (row.VarStr2Slot >= 0) result.VarStr2 = reply.Text(row.VarStr2Slot);
  // The reply is kept whole for a later reader. Done here says only that a reply came, not that
  // its contents were checked.
  if (row.Loader == TLoader::PageInfos) {
    result.PageInfos = reply;
    result.Done = true;
    return result;
  }
  // Compared as text, so "00" does not count as zero.
  if (row.NeedsZeroStatus && reply.Text(0) != QStringLiteral("0")) return result;
  if (!Readable(row, reply)) return result;
  if (row.Store != TStore::None) {
    // Readable has already parsed this slot, so the value exists. The relationship takes its rows
    // from slot 1, as slot 0 holds its status.
    result.Columns = SplitColumns(row, reply, *core::SlotToInt(reply.Text(row.RowsSlot)));
    // Columns are of equal length, so the first one gives the number of rows really held.
    result.Rows = result.Columns.empty() ? 0 : int(result.Columns.front().size());
  }
  // Count and Total are stored as reported, not clamped like the rows: a Photos reply with "9" in
  // slot 0 but at most three fields per column gives Count 9 and Rows 3. Code that loops up to a
  // counter must also check the list sizes.
  if (row.CountSlot >= 0) result.Count = *core::SlotToInt(reply.Text(row.CountSlot));
  if (row.TotalSlot >= 0) result.Total = *core::SlotToInt(reply.Text(row.TotalSlot));
  result.Done = true;
  return result;
}

void ApplyLoadResult(TZRSession& session, const TLoaderRow& row, TLoadResult&& result) {
  // A load that is not done leaves the earlier lists and counters in place.
  if (!result.Done) return;
  const TStoreRef store = StoreOf(session, row.Store);
  if (store.Count) *store.Count = result.Count;
  if (store.Total) *store.Total = result.Total;
  // A done result without rows still replaces the old lists, with empty ones, so nothing stale
  // remains in the columns it covers.
  for (std::size_t i = 0; i < result.Columns.size(); ++i) {
    // Columns start at 0 while the store is numbered by reply slot. For Photos, FirstColumn 2
    // sends column 0 to list 2 and column 8 to list 10; lists 0, 1 and 11 are not touched.
    const std::size_t k = std::size_t(row.FirstColumn) + i;
    // Only the columns are moved out; Done and the texts remain, so ReportOf can still read the
    // same result afterwards.
    if (k < store.Lists.size()) store.Lists[k] = std::move(result.Columns[i]);
  }
}

TPageMessage ReportOf(const TLoaderRow& row, const TLoadResult& result, bool answered) {
  TPageMessage message;
  // A loader with a status keeps its own code in every case. A non-zero status, an unreadable
  // reply and no reply all become kResultNegative, so the receiver cannot tell them apart.
  if (row.NeedsZeroStatus) {
    message.VarInt1 = row.Code;
    message.VarInt2 = answered && result.Done ? row.SuccessVarInt2 : kResultNegative;
    message.VarStr1 = result.VarStr1;
    return message;
  }
  if (answered && result.Done) {
    message.VarInt1 = row.Code;
    // Usually kResultSuccess, but the Products row sets 0, so a receiver should not test all codes
    // against one success value.
    message.VarInt2 = row.SuccessVarInt2;
    message.VarStr1 = result.VarStr1;
    message.VarStr2 = result.VarStr2;
    return message;
  }
  // Other loaders share one failure code, so the loader's own code travels as text in VarStr1.
  message.VarInt1 = kCodeFailure;
  message.VarInt2 = kResultFailure;
  message.VarStr1 = QString::number(row.Code);
  // Page infos carries its code in both texts.
  if (row.Loader == TLoader::PageInfos) message.VarStr2 = message.VarStr1;
  return message;
}

}  // namespace zr::social::page
