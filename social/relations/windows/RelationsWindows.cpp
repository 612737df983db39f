// The relations windows behind core's entries.
#include "social/relations/windows/RelationsWindows.h"

namespace zr::social::relations {

TRelationsWindows::TRelationsWindows(std::shared_ptr<core::neighbours::IRelationsWindows> next,
                                     TRelationsOpeners openers)
    : next_(std::move(next)), openers_(std::move(openers)) {}

TRelationsWindows::~TRelationsWindows() = default;

void TRelationsWindows::OpenOffScreen() {
  if (next_) next_->OpenOffScreen();
}

void TRelationsWindows::ApplyZRWindowStates(QObject* SenderWindow, bool ZRAppWindowsState) {
  if (next_) next_->ApplyZRWindowStates(SenderWindow, ZRAppWindowsState);
}

void TRelationsWindows::AccountPhotosLoadForm(qint64 AccountID, qint64 UserID) {
  if (next_) next_->AccountPhotosLoadForm(AccountID, UserID);
}

bool TRelationsWindows::LoadAccountRelationsPage(qint64 AccountID, qint64 UserID,
                                                 qint64 AccountProfileImageID,
                                                 qint64 UserProfileImageID) {
  return Relations().Open(AccountID, UserID, AccountProfileImageID, UserProfileImageID);
}

bool TRelationsWindows::LoadMembers(qint64 AccountID, qint64 UserID, qint16 OpenType,
                                    const QString& UsersListDirect) {
  return next_ && next_->LoadMembers(AccountID, UserID, OpenType, UsersListDirect);
}

TAccountUsersRelations& TRelationsWindows::Relations() {
  if (!relations_) relations_ = std::make_unique<TAccountUsersRelations>(openers_);
  return *relations_;
}

}  // namespace zr::social::relations
