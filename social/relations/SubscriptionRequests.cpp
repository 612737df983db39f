// Slots and replies of the subscriptions and subscribers list.
#include "social/relations/SubscriptionRequests.h"

#include "apps/common/PagerReader.h"
#include "core/request/LoggedRequest.h"
#include "core/wire/FieldLists.h"

namespace zr::social::relations {
namespace {

enum TMemberColumn {
  // Positions in the list of MemberColumns(), to be kept in step with it. The columns have gaps,
  // so the two numbers drift apart: kMemberUser is 7 and reads column 12.
  kMemberUserImage,
  kMemberAccountImage,
  kMemberName,
  kMemberTitleLeft,
  kMemberTitleRight,
  kMemberAccount,
  kMemberType,
  kMemberUser,
  kMemberGender,
  kMemberRelation
};
const std::vector<int>& MemberColumns() {
  static const std::vector<int> columns{3, 4, 5, 6, 7, 8, 9, 12, 14, 16};
  return columns;
}

}  // namespace

// Slots 8, 9 and 11 to 21 are left as initialised. Block goes to slot 10, not straight after slot
// 7, and its default is sent as "-1".
QStringList MembersSlots(const TMembersAsk& a) {
  QStringList s;
  core::InitializeDataBuffer(s, 22);
  s[0] = QString::number(a.UserID);
  s[1] = QString::number(a.AccountID);
  s[2] = QString::number(a.UserIDRoot);
  s[3] = QString::number(a.SessionAccountID);
  s[4] = QString::number(a.SessionAccountType);
  s[5] = a.Search;
  s[6] = QString::number(a.OpenType);
  s[7] = a.UsersListDirect;
  s[10] = QString::number(a.Block);
  return s;
}

std::optional<TMembersPage> ReadMembersPage(const core::Reply& reply) {
  const auto rows = reply.Int64(0);
  const auto pages = reply.Int64(1);
  // Both counters must be numbers for the reply to count as a page. The row counter is used for
  // this check only; the loop below runs over the rows that ReadColumnGroup() found.
  if (!rows || !pages) return std::nullopt;
  const apps::TPagedReply cells = apps::ReadColumnGroup(reply, 0, MemberColumns());
  TMembersPage page;
  page.Pages = int(*pages);
  const auto& c = cells.Columns;
  for (int i = 0; i < cells.Rows; ++i) {
    TMemberRecord r;
    r.UserProfileImageID = c[kMemberUserImage][i].toLongLong();
    r.AccountProfileImageID = c[kMemberAccountImage][i].toLongLong();
    r.HolderName = c[kMemberName][i];
    // The arrow is added even when one or both titles are empty, so a title is never an empty
    // string.
    r.Title = c[kMemberTitleLeft][i] + QStringLiteral(" -> ") + c[kMemberTitleRight][i];
    r.AccountID = c[kMemberAccount][i].toLongLong();
    r.AccountType = c[kMemberType][i].toInt();
    r.UserID = c[kMemberUser][i].toLongLong();
    r.Gender = c[kMemberGender][i].toInt();
    r.RelationType = c[kMemberRelation][i].toInt();
    page.Rows.push_back(std::move(r));
  }
  return page;
}

// A list of direct users wins over the open type. Empty parts are skipped before counting:
// "12,,15," holds two identifiers and gives "2 Users".
std::optional<QString> MembersHeader(int OpenType, const QString& UsersListDirect) {
  const QStringList ids = UsersListDirect.split(QLatin1Char(','), Qt::SkipEmptyParts);
  if (!ids.isEmpty())
    return QString::number(ids.size()) +
           (ids.size() == 1 ? QStringLiteral(" User") : QStringLiteral(" Users"));
  if (OpenType == kSubscriptions) return QStringLiteral("Pages subcription");
  return std::nullopt;
}

TMemberLook MemberLook(int SessionAccountType, qint64 SessionAccountID, const TMemberRecord& row) {
  TMemberLook look;
  // The signed-in account's own row gets neither a button nor a message option. This test comes
  // first so that the rules below never offer to invite or subscribe to oneself.
  if (row.AccountID == SessionAccountID) {
    look.MessageShown = false;
    return look;
  }
  const bool related = row.RelationType != 0;
  look.Mark = related ? TMemberMark::Green : TMemberMark::Orange;
  // Accounts of a non-zero type always get a button, which toggles the subscription. Type 0 rows
  // get one only without a relation; a related one keeps an empty text and a green mark.
  if (row.AccountType != 0) {
    look.ActionText = related ? QStringLiteral("Unsubscribe") : QStringLiteral("Subscribe");
  } else if (!related) {
    // Only a session of type 0 can invite. For an unrelated type 0 row it sees "Invite" with an
    // orange mark; a session of another type sees "View" and no mark.
    const bool person = SessionAccountType == 0;
    look.ActionText = person ? QStringLiteral("Invite") : QStringLiteral("View");
    if (!person) look.Mark = TMemberMark::Hidden;
  }
  return look;
}

// Only fills the record; nothing is sent here. The page goes into ItemAccountID and the signed-in
// user into UserID, and swapping them would reverse who subscribes to whom.
core::TSocialRecords SubscriptionToggle(int ID, qint64 PageAccountID, qint64 UserIDRoot,
                                        const QString& UserLogin, int AlertID) {
  constexpr int kToggleAction = 1;
  constexpr int kAccountImageType = 5;
  core::TSocialRecords r;
  r.SocialAction = kToggleAction;
  r.ItemReference = 0;
  r.ID = ID;
  r.RefLoaded = false;
  // The toggle concerns an account and not an item, so the item, album and image identifiers are
  // cleared.
  r.ItemID = r.ItemProdPubID = r.AlbumID = r.ItemImageID = r.ZRImageID = 0;
  r.ItemAccountID = PageAccountID;
  r.UserID = UserIDRoot;
  r.UserLogin = UserLogin;
  r.AlertID = AlertID;
  r.ImageType = kAccountImageType;
  r.NBImages = 0;
  return r;
}

std::optional<TMembersPage> LoadMembersPage(core::TServerObject& server, const TMembersAsk& ask) {
  core::RequestOptions options;
  options.cacheLevel = 1;
  const core::RequestResult result =
      core::SendLogged(server, QStringLiteral("social.relations"),
                       QString::fromLatin1(kSubscriptionsListCommand), MembersSlots(ask), options);
  // None covers both a failed request and a reply whose counters ReadMembersPage() could not read.
  return result ? ReadMembersPage(*result) : std::nullopt;
}

}  // namespace zr::social::relations
