// Slots and reply of the users multi-select's list.
#include "social/relations/UsersSelectRequests.h"

#include "apps/common/PagerReader.h"
#include "core/request/LoggedRequest.h"
#include "core/wire/FieldLists.h"

namespace zr::social::relations {
namespace {

// Builds the request for the selectable users and turns its column reply into rows.
// LoadSelectableUsers fills the slots, sends them and hands a successful reply to
// ReadSelectableUsers. MatchesFilter works apart from both, on one name at a time.
constexpr int kSelectSlots = 12;

// Positions in the list SelectColumns returns, not reply columns: kGenderCol is 8 and reads reply
// column 12. The two must change together and keep the same order, or fields take each other's
// values.
enum TSelectColumn {
  kUserCol,
  kUserImageCol,
  kAccountImageCol,
  kHolderCol,
  kTitleACol,
  kTitleBCol,
  kAccountCol,
  kAccountTypeCol,
  kGenderCol
};
const std::vector<int>& SelectColumns() {
  static const std::vector<int> columns{2, 3, 4, 5, 6, 7, 8, 9, 12};
  return columns;
}

}  // namespace

QStringList UsersSelectSlots(int RelationType, qint64 UserID1, qint64 UserID2) {
  QStringList s;
  core::InitializeDataBuffer(s, kSelectSlots);
  // Relation types go out one higher, 1 as "2" and 2 as "3"; another type leaves the slot as
  // InitializeDataBuffer set it.
  if (RelationType == kSelectRelations) s[0] = QStringLiteral("2");
  if (RelationType == kSelectPages) s[0] = QStringLiteral("3");
  s[1] = QString::number(UserID1);
  s[2] = QString::number(UserID2);
  return s;
}

std::optional<std::vector<TSelectableUser>> ReadSelectableUsers(const core::Reply& reply) {
  bool ok = false;
  // Only whether slot 0 parses matters here; the number itself is dropped.
  reply.Text(0).toInt(&ok);
  if (!ok) return std::nullopt;
  const apps::TPagedReply cells = apps::ReadColumnGroup(reply, 0, SelectColumns());
  std::vector<TSelectableUser> rows;
  rows.reserve(size_t(cells.Rows));
  const auto& c = cells.Columns;
  for (int i = 0; i < cells.Rows; ++i) {
    TSelectableUser u;
    // toLongLong gives 0 for text that is no number, so a bad identifier does not drop the row.
    u.UserID = c[kUserCol][i].toLongLong();
    u.UserProfileImageID = c[kUserImageCol][i].toLongLong();
    u.AccountProfileImageID = c[kAccountImageCol][i].toLongLong();
    u.HolderName = c[kHolderCol][i];
    u.Title = c[kTitleACol][i] + QStringLiteral(" -> ") + c[kTitleBCol][i];
    u.AccountID = c[kAccountCol][i].toLongLong();
    u.AccountType = c[kAccountTypeCol][i].toInt();
    u.Gender = c[kGenderCol][i].toInt();  // not a number: no gender
    rows.push_back(std::move(u));
  }
  return rows;
}

bool MatchesFilter(const QString& HolderName, const QString& text) {
  return text.isEmpty() || HolderName.contains(text, Qt::CaseInsensitive);
}

std::optional<std::vector<TSelectableUser>> LoadSelectableUsers(core::TServerObject& server,
                                                                int RelationType, qint64 UserID1,
                                                                qint64 UserID2) {
  core::RequestOptions options;
  options.cacheLevel = 1;
  const core::RequestResult result = core::SendLogged(
      server, QStringLiteral("social.relations"), QString::fromLatin1(kUsersDetailsCommand),
      UsersSelectSlots(RelationType, UserID1, UserID2), options);
  if (!result) return std::nullopt;
  return ReadSelectableUsers(*result);
}

}  // namespace zr::social::relations
