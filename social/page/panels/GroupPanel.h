// The groups panel's rows and the group header (its line-0 values, the three
// member categories and the member pictures) as records.
#pragma once

#include <QString>
#include <array>
#include <vector>

#include "core/records/ReferenceLists.h"
#include "social/page/neighbours/RelationsServices.h"
#include "social/page/panels/PanelTiles.h"

namespace zr::social::page::panels {

// "Name (Open|Closed|Secret)"; a type outside 0-2 leaves the name alone.
QString GroupTitle(const QString& name, const QString& type);

struct TGroupRow {
  qint64 GroupID = 0;
  QString Title;
  bool Complete = false;
};
// One row per reply line; a line that does not read keeps what it got.
std::vector<TGroupRow> ReadGroupRows(TStoredColumns fields, int rows);

struct TMemberCategory {
  int Shown = 0;
  int Total = 0;
  QString Remains;  // "List" up to 9, else "+" total - 9
};

struct TGroupMember {
  core::TZRUserHeader ZRUserHeader;
  QString MemberTitle;
  quint16 MemberTitleID = 0;
  quint16 Administrator = 0;
  int Category = 0;  // 0 founders, 1 board, 2 others
  TTilePicture Picture;
};

struct TGroupHeader {
  bool Member = false;
  QString Name;  // the name alone when the type does not read
  QString Title;
  QString Description;
  QString LaunchDate;  // empty when the type does not read
  std::array<TMemberCategory, 3> Categories;
  std::vector<TGroupMember> Members;  // at most 31, founders first
};
// Nullopt when the header's own values do not read; the members then stay
// as the previous header left them.
std::optional<TGroupHeader> ReadGroupHeader(TStoredColumns fields, int rows);

// The group members window's filters behind the header's "+n" texts: the
// confirmed members of one category (0 founders, 1 board, 2 others).
TGroupMemberFilters CategoryMembersFilters(int category);
// Behind a messenger group row's member strip: every confirmed member.
TGroupMemberFilters ConfirmedMembersFilters();

// The chat a messenger group row opens, as the chat strip takes it.
struct TGroupChatSelect {
  QString ContactName;
  int OpenMode = 5;  // a group chat
  int CallLineID = 0;
  qint64 UserID = 0;  // the group
};

}  // namespace zr::social::page::panels
