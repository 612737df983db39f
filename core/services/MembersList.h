// The subscriptions window's member list, as the tag items of the core open
// it; the relations subsystem registers the window at start-up.
#pragma once

#include <QString>
#include <memory>

namespace zr::core::services {

class IMembersList {
 public:
  virtual ~IMembersList() = default;
  // A non-empty UsersListDirect lists exactly those users.
  virtual bool LoadMembers(qint64 AccountID, qint64 UserID, qint16 OpenType,
                           const QString& UsersListDirect) = 0;
};

// Main thread; none until the relations windows are there.
std::shared_ptr<IMembersList> MembersList();
void SetMembersList(std::shared_ptr<IMembersList> list);

// A tag item's click: its list of user identifiers opens the member list
// with the session's account and root user. False when nothing opened.
bool ItemOpenUsersListClick(const QString& TagString);

}  // namespace zr::core::services
