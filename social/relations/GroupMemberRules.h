// What the group members window shows: its header text, a member row's
// controls by who is looking, and when a row's changes need saving.
#pragma once

#include <QString>
#include <optional>

#include "social/relations/GroupRequests.h"

namespace zr::social::relations {

// "Name[Closed] (12 member(s))"; none for a visibility without a name (the
// header then keeps what it showed).
std::optional<QString> GroupHeaderText(const TZRGroupInfos& infos);

// The tag of a row's button: what a click does.
enum TMemberAction : int { kMemberAccept = 1, kMemberSaveDetails = 2 };

struct TMemberRowLook {
  bool TitleEnabled = true;
  bool AdminBoxesEnabled = true;
  QString ButtonText = QStringLiteral("Save");
  bool ButtonShown = false;
  int ButtonTag = kMemberSaveDetails;
  bool Pending = false;
  bool MessageShown = true;
};
TMemberRowLook GroupMemberLook(const TZRGroupInfos& group, qint64 ViewerUserIDRoot,
                               const TGroupMemberRecord& row);

// The row's current choices against what was last saved; a pending row
// never counts as changed.
struct TMemberChoices {
  int TitleID = 0;
  bool Administrator = false;
  bool Disabled = false;
};
bool MemberRowChanged(const TGroupMemberRecord& saved, const TMemberChoices& now);

}  // namespace zr::social::relations
