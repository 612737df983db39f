// The social page's loaders as data (command, slots, reply columns, store,
// counters, code), their typed requests and the readers of their replies.
// Requests and readers run in pool tasks; applying a result to the session
// is the main thread's.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <vector>

#include "core/request/RequestResult.h"
#include "social/page/PageCodes.h"

namespace zr::core {
class TServerObject;
}

namespace zr::social::page {

class TZRSession;

enum class TLoader {
  Relations,
  Photos,
  Videos,
  Subscriptions,
  Subscribers,
  Products,
  Groups,
  GroupMembers,
  GroupMemberAdd,
  GroupMemberJoin,
  Relationship,
  PageInfos,
  Ads,
};

struct TLoadArgs;

// What the slots are made of, read on the main thread when a load starts.
struct TLoadArgs {
  qint64 PageAccountID = 0;
  qint64 PageUserID = 0;
  qint64 INGroupID = 0;
  qint64 AccountID = 0;  // the viewer's
  qint64 UserID = 0;
  qint64 UserIDRoot = 0;
  int AccountType = 0;
  QString AdsDownloaded;
  qint64 MemberUserID = 0;  // the relation chosen to join a group
  qint64 MemberAccountID = 0;
};

enum class TSlotSource {
  Fixed,
  PageAccount,
  PageUser,
  Group,
  Account,
  User,
  UserRoot,
  AccountType,
  AdsShown,
  MemberUser,
  MemberAccount,
};

struct TSlotValue {
  int Slot;
  TSlotSource Source;
  const char* Text = "";
};

// Where a reply's columns go; None: nothing is stored.
enum class TStore {
  None,
  Contacts,
  Photos,
  Videos,
  Subscriptions,
  Subscribers,
  Products,
  Groups,
  GroupMembers,
  Invite,
  Ads
};

using TRequestFn = core::RequestResult (*)(core::TServerObject&, const struct TLoadArgs&);

struct TLoaderRow {
  TLoader Loader;
  TRequestFn Request;
  int Code;
  const char* Command;
  int SlotCount;
  std::vector<TSlotValue> Values;
  TStore Store = TStore::None;
  int RowsSlot = 0;
  int FirstColumn = 0;
  int LastColumn = -1;
  int CountSlot = -1;
  int TotalSlot = -1;
  int SuccessVarInt2 = kResultSuccess;
  int VarStr1Slot = -1;  // reply texts reported with the code
  int VarStr2Slot = -1;
  bool NeedsZeroStatus = false;  // done only when slot 0 is "0"
  int PauseMs = 0;               // before the exchange
};

const TLoaderRow& LoaderRow(TLoader loader);
QStringList LoaderSlots(const TLoaderRow& row, const TLoadArgs& args);

// The pool task's outcome: the columns in reply order from FirstColumn,
// the counters and the texts to report.
struct TLoadResult {
  bool Done = false;
  int Rows = 0;
  std::vector<QStringList> Columns;
  int Count = 0;
  int Total = 0;
  QString VarStr1;
  QString VarStr2;
  core::Reply PageInfos;  // the page-infos reply, read against the history
};

// The typed request of each loader's command, through the caller's request
// object; a failure is logged and returned.
core::RequestResult RequestContactsList(core::TServerObject& server, const TLoadArgs& args);
core::RequestResult RequestImageAlbums(core::TServerObject& server, const TLoadArgs& args);
core::RequestResult RequestVideoAlbums(core::TServerObject& server, const TLoadArgs& args);
core::RequestResult RequestSubscriptions(core::TServerObject& server, const TLoadArgs& args);
core::RequestResult RequestSubscribers(core::TServerObject& server, const TLoadArgs& args);
core::RequestResult RequestPublishedProducts(core::TServerObject& server, const TLoadArgs& args);
core::RequestResult RequestGroupList(core::TServerObject& server, const TLoadArgs& args);
core::RequestResult RequestGroupMembersHeader(core::TServerObject& server, const TLoadArgs& args);
core::RequestResult RequestGroupMemberAdd(core::TServerObject& server, const TLoadArgs& args);
core::RequestResult RequestGroupMemberJoin(core::TServerObject& server, const TLoadArgs& args);
core::RequestResult RequestRelationShip(core::TServerObject& server, const TLoadArgs& args);
core::RequestResult RequestSocialPageInfos(core::TServerObject& server, const TLoadArgs& args);
core::RequestResult RequestSocialAds(core::TServerObject& server, const TLoadArgs& args);

// Runs the loader's request and reads its reply (pool side).
TLoadResult RunLoader(core::TServerObject& server, TLoader loader, const TLoadArgs& args);
// A reply as the loader reads it: a missing slot or a count that is no
// number leaves the load not done; no column is read past its row count.
TLoadResult ReadLoaderReply(const TLoaderRow& row, const core::Reply& reply);

// Moves a done result's columns and counters into the session's store.
void ApplyLoadResult(TZRSession& session, const TLoaderRow& row, TLoadResult&& result);

// The dispatcher call that reports a load; `answered` false for the road
// where no reply came (offline, exception).
TPageMessage ReportOf(const TLoaderRow& row, const TLoadResult& result, bool answered);

}  // namespace zr::social::page
