// The titles a group member may hold; a member's title travels as its index
// in this list.
#pragma once

#include <QStringList>

namespace zr::social::relations {

// 44 entries, the last one empty.
const QStringList& MemberTitles();

}  // namespace zr::social::relations
