// The groups panel's readers.
#include "social/page/panels/GroupPanel.h"

#include "social/page/ZRSession.h"
#include "social/page/panels/StoredRow.h"

namespace zr::social::page::panels {
namespace {

// Turns the stored columns of the groups panel into records: the list of groups, and the header of
// one group with its member categories and pictures. Text is checked while it is read, and a
// TBadLine decides the outcome: a bad line leaves an incomplete row in the list, but costs the
// header its whole result. The filters for the members window are built here too, from the same
// category order.
std::optional<QString> TypeName(const QString& type) {
  static const std::array<QString, 3> names = {QStringLiteral("Open"), QStringLiteral("Closed"),
                                               QStringLiteral("Secret")};
  const auto index = core::SlotToInt(type);
  // Only 0 to 2 have a name, so "1" gives "Closed", while "3" or text that is no number gives
  // nothing.
  if (!index || *index < 0 || *index >= int(names.size())) return std::nullopt;
  return names[std::size_t(*index)];
}

// "shown,total" with empty items refused.
std::pair<int, int> ShownAndTotal(const QString& text) {
  const QStringList parts = text.split(u',', Qt::SkipEmptyParts);
  // "5," leaves a single item and is refused; "3,10" reads as 3 shown of 10.
  if (parts.size() < 2) throw TBadLine();
  const auto shown = core::SlotToInt(parts[0].trimmed());
  const auto total = core::SlotToInt(parts[1].trimmed());
  if (!shown || !total) throw TBadLine();
  return {std::max(0, *shown), *total};
}

// Reads the person from fields 5 to 12 and 18; fields 13 to 17 between them hold the group's own
// data, which ReadGroupHeader takes from the first line.
TGroupMember ReadMember(const TStoredRow& r, int category) {
  TGroupMember m;
  m.Category = category;
  m.ZRUserHeader.AccountID = r.Id(5);
  m.ZRUserHeader.UserID = r.Id(6);
  m.MemberTitle = r.Text(7);
  m.Administrator = quint16(r.IntOr(8, 0));
  m.MemberTitleID = quint16(r.IntOr(9, 0));
  m.ZRUserHeader.UserProfileImageID = r.Id(10);
  m.ZRUserHeader.AccountProfileImageID = r.Id(11);
  m.ZRUserHeader.AccountHolderName = r.Text(12);
  m.ZRUserHeader.UserGender = r.IntOr(18, 1);
  // Must follow the header assignments, since it copies three of those values.
  m.Picture = {m.ZRUserHeader.UserID, kUserItem, m.ZRUserHeader.UserProfileImageID,
               m.ZRUserHeader.UserGender};
  return m;
}

}  // namespace

QString GroupTitle(const QString& name, const QString& type) {
  const std::optional<QString> typeName = TypeName(type);
  return typeName ? name + QStringLiteral(" (") + *typeName + u')' : name;
}

std::vector<TGroupRow> ReadGroupRows(TStoredColumns fields, int rows) {
  std::vector<TGroupRow> list;
  const int held = HeldLines(fields, rows);
  for (int line = 0; line < held; ++line) {
    const TStoredRow r(fields, line);
    TGroupRow row;
    try {
      row.GroupID = r.Id(1);
      row.Title = GroupTitle(r.Text(2), r.Text(4));
      row.Complete = true;
    } catch (const TBadLine&) {
    }
    // A row that failed is added as well, without Complete set, so positions in the list still
    // match the stored lines.
    list.push_back(std::move(row));
  }
  return list;
}

std::optional<TGroupHeader> ReadGroupHeader(TStoredColumns fields, int rows) {
  try {
    const TStoredRow first(fields, 0);
    TGroupHeader h;
    h.Member = first.Text(15) != QStringLiteral("0");
    h.Name = h.Title = first.Text(13);
    h.Description = first.Text(14);
    // An unknown type leaves the title as the bare name and also leaves out the launch date.
    if (TypeName(first.Text(16))) {
      h.Title = GroupTitle(h.Name, first.Text(16));
      h.LaunchDate = QStringLiteral("Launched date : ") + first.Text(17);
    }
    int line = 0;
    for (int c = 0; c < int(h.Categories.size()); ++c) {
      TMemberCategory& category = h.Categories[std::size_t(c)];
      std::tie(category.Shown, category.Total) = ShownAndTotal(first.Text(1 + c));
      // A total equal to the limit still reads "List"; one more reads "+1".
      category.Remains =
          category.Total <= kGroupMembersShownFree
              ? QStringLiteral("List")
              : QStringLiteral("+") + QString::number(category.Total - kGroupMembersShownFree);
      for (int k = 0; k < category.Shown && line < rows; ++k, ++line) {
        // Leaves only the inner loop, so the remaining categories still get their counts after the
        // pictures are full.
        if (h.Members.size() >= kGroupMemberPictures) break;
        h.Members.push_back(ReadMember(TStoredRow(fields, line), c));
      }
    }
    return h;
  } catch (const TBadLine&) {
    return std::nullopt;
  }
}

TGroupMemberFilters CategoryMembersFilters(int category) {
  // The window's type pop-up lists members, board and administrators.
  constexpr int kTypeOfCategory[] = {3, 2, 1};
  // Starts from confirmed members of all types. Category 0 then narrows to type 3, administrators,
  // and 2 to type 1, members; a category outside 0 to 2 keeps all types.
  TGroupMemberFilters filters = ConfirmedMembersFilters();
  if (category >= 0 && category < 3) filters.MemberType = kTypeOfCategory[category];
  return filters;
}

TGroupMemberFilters ConfirmedMembersFilters() {
  return {.MemberStatus = 2, .MemberType = 0, .Search = {}};
}

}  // namespace zr::social::page::panels
