// Slots and reply of the platform-wide search.
#include "social/relations/UsersSearchRequests.h"

#include "apps/common/PagerReader.h"
#include "core/request/LoggedRequest.h"
#include "core/wire/FieldLists.h"

namespace zr::social::relations {
namespace {

constexpr int kSearchSlots = 22;
// The two totals sit in fixed slots of the reply, apart from the columns that ReadColumnGroup()
// gathers.
constexpr int kResultsSlot = 30;
constexpr int kPagesSlot = 31;

enum TSearchColumn {
  // Positions in the list of SearchColumns(), in the same order. Up to kSAccount the column is the
  // position plus 1; from kSUserImage on it is the position plus 5, because columns 9 to 12 are
  // not read.
  kSText1,
  kSID1,
  kSID2,
  kSOwner,
  kSDetailA,
  kSDetailB,
  kSUser,
  kSAccount,
  kSUserImage,
  kSAccountImage,
  kSName,
  kSRelation,
  kSAccountType,
  kSResultType,
  kSID3,
  kSID4,
  kSMembers,
  kSWith,
  kSPhotos,
  kSPhotoRef
};
const std::vector<int>& SearchColumns() {
  static const std::vector<int> columns{1,  2,  3,  4,  5,  6,  7,  8,  13, 14,
                                        15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
  return columns;
}

QString GroupTypeName(qint64 index) {
  static const QStringList names{QStringLiteral("Open"), QStringLiteral("Closed"),
                                 QStringLiteral("Secret")};
  // The range is tested on the 64-bit value before it is narrowed, so a huge number cannot wrap
  // round to a valid index. Outside 0 to 2 the name is empty.
  return index >= 0 && index < names.size() ? names[int(index)] : QString();
}

}  // namespace

// Slots 7 to 21 stay as initialised. The block also matters after sending, since LoadSearchPage()
// uses it to decide whether totals are read.
QStringList SearchSlots(const TSearchAsk& ask) {
  QStringList s;
  core::InitializeDataBuffer(s, kSearchSlots);
  s[0] = ask.Text;
  s[1] = QString::number(ask.UserIDRoot);
  s[2] = QString::number(ask.AccountType);
  s[3] = QString::number(ask.Block);
  s[4] = QString::number(ask.Kind);
  s[5] = ask.CountryName;
  s[6] = ask.City;
  return s;
}

TSearchPage ReadSearchPage(const core::Reply& reply, bool newSearch) {
  const apps::TPagedReply cells = apps::ReadColumnGroup(reply, 0, SearchColumns());
  TSearchPage page;
  // On later blocks both totals stay 0, which means not read rather than no results. The caller
  // has to keep the totals from the first page.
  if (newSearch) {
    page.NBResult = reply.Text(kResultsSlot).toLongLong();
    page.NBBlocks = reply.Text(kPagesSlot).toLongLong();
  }
  page.Rows.reserve(size_t(cells.Rows));
  const auto& c = cells.Columns;
  for (int i = 0; i < cells.Rows; ++i) {
    TSearchResult r;
    r.ResultItemText1 = c[kSText1][i];
    r.ResultItemID1 = c[kSID1][i].toLongLong();
    r.ResultItemID2 = c[kSID2][i].toLongLong();
    r.OwnerName = c[kSOwner][i];
    r.Detail = c[kSDetailA][i] + QStringLiteral("->") + c[kSDetailB][i];
    r.ContactUserID = c[kSUser][i].toLongLong();
    r.ContactAccountID = c[kSAccount][i].toLongLong();
    r.UserProfileImageID = c[kSUserImage][i].toLongLong();
    r.AccountProfileImageID = c[kSAccountImage][i].toLongLong();
    r.ContactAccountName = c[kSName][i];
    r.RelationType = c[kSRelation][i].toInt();
    r.AccountType = c[kSAccountType][i].toInt();
    r.ResultType = c[kSResultType][i].toInt();
    r.ResultItemID3 = c[kSID3][i].toLongLong();
    r.ResultItemID4 = c[kSID4][i].toLongLong();
    r.MembersIDs = c[kSMembers][i];
    r.PublishedWith = c[kSWith][i];
    r.PhotoIDs = c[kSPhotos][i];
    r.PhotoGroupReference = c[kSPhotoRef][i];
    page.Rows.push_back(std::move(r));
  }
  return page;
}

TResultTexts ResultTexts(const TSearchResult& r) {
  const QString nl = QStringLiteral("\n");
  switch (r.ResultType) {
    case kResultAccount:
      return {r.ContactAccountName, r.Detail};
    case kResultGroup:
      // ResultItemID2 serves as the group type here. With 1 and owner "Ann" the second line reads
      // "(Closed) Group By: Ann". Everything goes into the title, so Info is empty.
      return {r.ContactAccountName + nl + QStringLiteral("(") + GroupTypeName(r.ResultItemID2) +
                  QStringLiteral(") Group By: ") + r.OwnerName + nl + r.ResultItemText1 + nl +
                  r.Detail,
              {}};
    case kResultProduct:
      return {r.ContactAccountName, QStringLiteral("Product of: ") + r.OwnerName + nl + r.Detail};
    case kResultPublication:
      return {r.ResultItemText1 + QStringLiteral(" ") + r.ContactAccountName,
              QStringLiteral("Activity of: ") + r.OwnerName + nl + r.Detail};
    // An unknown result type, including 0 from an unreadable cell, still shows its name.
    default:
      return {r.ContactAccountName, {}};
  }
}

QString ResultActionText(int SessionAccountType, const TSearchResult& r) {
  // The account type is tested first, so a page or other non-person result always gets a button,
  // with or without a relation. The relation only picks the wording.
  if (r.AccountType != 0)
    return r.RelationType == 0 ? QStringLiteral("Subscribe") : QStringLiteral("Unsubscribe");
  // A person already related needs no action. Otherwise a session of type 0 may invite, and other
  // sessions may only view.
  if (r.RelationType != 0) return {};
  return SessionAccountType == 0 ? QStringLiteral("Invite") : QStringLiteral("View");
}

QString SearchResultsText(qint64 NBResult, int page, int pages) {
  // Each arg() call fills the lowest numbered marker left, so the order of the calls must follow
  // the numbers.
  return QStringLiteral("%1 Results. (%2 / %3 Pages.)").arg(NBResult).arg(page).arg(pages);
}

std::optional<TSearchPage> LoadSearchPage(core::TServerObject& server, const TSearchAsk& ask) {
  core::RequestOptions options;
  options.cacheLevel = 1;
  const core::RequestResult result =
      core::SendLogged(server, QStringLiteral("social.relations"),
                       QString::fromLatin1(kUsersSearchCommand), SearchSlots(ask), options);
  if (!result) return std::nullopt;
  // The block that was sent decides whether this is a new search, so totals are read only for the
  // first load.
  return ReadSearchPage(*result, ask.Block == apps::kFirstLoadBlock);
}

}  // namespace zr::social::relations
