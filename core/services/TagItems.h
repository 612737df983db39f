// Tag items of the core: a click opens the subscriptions window's member list.
#pragma once

#include <QString>

namespace zr::core::services {

// A tag item's click: its list of user identifiers opens the member list
// with the session's account and root user. False when nothing opened
// (no users, or the relations windows are not there).
bool ItemOpenUsersListClick(const QString& TagString);

}  // namespace zr::core::services
