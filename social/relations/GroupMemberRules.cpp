// The group members window's display and change rules.
#include "social/relations/GroupMemberRules.h"

#include <array>

namespace zr::social::relations {
namespace {

// A stored flag differs from its box only when it is exactly 0 or 1.
bool StoredFlagChanged(int stored, bool checked) {
  // Stored 1 with the box cleared is a change, and so is stored 0 with it ticked. A stored 2 gives
  // false for either state, so it alone never asks for a save.
  return (stored == 1 && !checked) || (stored == 0 && checked);
}

}  // namespace

std::optional<QString> GroupHeaderText(const TZRGroupInfos& infos) {
  static const std::array<QString, 3> kNames{QStringLiteral("Open"), QStringLiteral("Closed"),
                                             QStringLiteral("Secret")};
  // The range test must precede the lookup, since the value comes from the reply: 2 gives
  // "Secret", 3 gives none.
  if (infos.Visibility < 0 || infos.Visibility >= int(kNames.size())) return std::nullopt;
  return infos.GroupName + QLatin1Char('[') + kNames[std::size_t(infos.Visibility)] +
         QStringLiteral("] (") + QString::number(infos.MembersCount) +
         QStringLiteral(" member(s))");
}

TMemberRowLook GroupMemberLook(const TZRGroupInfos& group, qint64 ViewerUserIDRoot,
                               const TGroupMemberRecord& row) {
  TMemberRowLook look;
  look.Pending = row.RequestAccepted == 0;
  look.ButtonTag = look.Pending ? kMemberAccept : kMemberSaveDetails;
  if (group.IsAdministrator == 0) {
    look.TitleEnabled = false;
    look.AdminBoxesEnabled = false;
  }
  // The group's own administrator keeps locked boxes whoever is looking, even another
  // administrator.
  if (row.UserID == group.UserIDAdmin) look.AdminBoxesEnabled = false;
  // The button starts hidden and this is the one case that shows it here; for other rows the tag
  // is set but the look leaves the button out.
  if (group.IsAdministrator == 1 && row.UserIDLeft == 0 && look.Pending) {
    look.ButtonText = QStringLiteral("Add");
    look.ButtonShown = true;
  }
  look.MessageShown = row.UserID != ViewerUserIDRoot;
  return look;
}

bool MemberRowChanged(const TGroupMemberRecord& saved, const TMemberChoices& now) {
  // Tested first, so a pending row with a different title or box still reports no change.
  if (saved.RequestAccepted == 0) return false;
  return now.TitleID != saved.MemberTitleID ||
         StoredFlagChanged(saved.Administrator, now.Administrator) ||
         StoredFlagChanged(saved.DisabledLeft, now.Disabled);
}

}  // namespace zr::social::relations
