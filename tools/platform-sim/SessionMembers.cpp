// Rows of the people a users list names, built from their page infos.
#include "tools/platform-sim/SessionMembers.h"

#include <algorithm>

#include "tools/platform-sim/SessionRows.h"

namespace zr::sim {
namespace {

const QString kMembersList = QStringLiteral("ACCOUNT_SUBSCRIPTIONS_LIST");
const QString kMemberPage = QStringLiteral("GET_SOCIAL_PAGE_INFOS");

// The reply: slot 0 rows, slot 1 pages, slot 2 the total, columns 3 to 26.
enum MemberColumn {
  MemberUserPicture = 3,
  MemberAccountPicture,
  MemberName,
  MemberCity,
  MemberCountry,
  MemberAccount,
  MemberAccountType,
  MemberUser = 12,
  MemberGender = 14,
  MemberRelation = 16
};
ColumnLayout MembersLayout() {
  ColumnLayout layout{0, {}, 27};
  for (int column = 3; column <= 26; ++column) layout.columns.push_back(column);
  return layout;
}
const ColumnLayout kMembersLayout = MembersLayout();
constexpr int kMembersPageSize = 8;

// Page infos slots: 0 name, 1 country, 2 city, 3 account picture, 6 account,
// 7 user picture, 8 account type, 21 user, 22 gender.
Row MemberRowOf(const QStringList& page) {
  return {{MemberUserPicture, page.value(7)}, {MemberAccountPicture, page.value(3)},
          {MemberName, page.value(0)},        {MemberCity, page.value(2)},
          {MemberCountry, page.value(1)},     {MemberAccount, page.value(6)},
          {MemberAccountType, page.value(8)}, {MemberUser, page.value(21)},
          {MemberGender, page.value(22)},     {MemberRelation, QStringLiteral("0")}};
}

}  // namespace

void Members::Register(SessionHandlers& handlers) {
  handlers.insert(kMembersList, Bound(this, &Members::Named));
}

// Slots 6 "0" and 7 the users ("," list) name the people; 10 the page.
std::optional<SessionAnswer> Members::Named(const QStringList& s, const DemoAnswer& demo) {
  if (s.value(6) != u"0" || s.value(7).isEmpty()) return std::nullopt;
  std::vector<Row> rows;
  for (const QString& user : s.value(7).split(u',', Qt::SkipEmptyParts)) {
    QStringList ask(12);
    ask[0] = QStringLiteral("0");
    ask[1] = user.trimmed();
    if (const auto page = demo(kMemberPage, ask)) rows.push_back(MemberRowOf(*page));
  }
  const qsizetype total = qsizetype(rows.size());
  const qsizetype from =
      std::min<qsizetype>((std::max(1, s.value(10).toInt()) - 1) * kMembersPageSize, total);
  const qsizetype to = std::min<qsizetype>(from + kMembersPageSize, total);
  QStringList reply = EmptyPage(kMembersLayout);
  PrependRows(reply, kMembersLayout, {rows.begin() + from, rows.begin() + to});
  reply[1] = QString::number((total + kMembersPageSize - 1) / kMembersPageSize);
  reply[2] = QString::number(total);
  return SessionAnswer{reply, QStringLiteral("session:users-list"), {6, 7, 10}};
}

}  // namespace zr::sim
