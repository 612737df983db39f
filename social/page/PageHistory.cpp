// The page history's lookups and resets.
#include "social/page/PageHistory.h"

namespace zr::social::page {

int TPageHistory::Find(qint64 AccountID) const {
  // The counter and the vector can differ: after Reset one blank entry exists while the counter is
  // 0, and that entry must not be found.
  const int known = std::min<int>(NBSocialPage, int(SocialPageInfos.size()));
  for (int i = 0; i < known; ++i)
    if (SocialPageInfos[std::size_t(i)].ZRUserHeader.AccountID == AccountID) return i;
  return -1;
}

int TPageHistory::Append() {
  // Sized from the counter, so the first page after a Reset takes over the blank entry. Resizing
  // may move the entries, so pointers from Entry or Shown must not be kept across this call.
  SocialPageInfos.resize(std::size_t(NBSocialPage) + 1);
  SocialPageInfos[std::size_t(NBSocialPage)] = TZRSocialPageInfos{};
  SocialPageIndex = NBSocialPage++;
  return SocialPageIndex;
}

void TPageHistory::Reset() {
  SocialPageInfos.assign(1, TZRSocialPageInfos{});
  NBSocialPage = 0;
  SocialPageIndex = 0;
}

TZRSocialPageInfos* TPageHistory::Entry(int i) {
  // Bounded by the vector and not by the counter, so the blank entry left by Reset is reachable.
  if (i < 0 || i >= int(SocialPageInfos.size())) return nullptr;
  return &SocialPageInfos[std::size_t(i)];
}

const TZRSocialPageInfos* TPageHistory::Shown() const {
  if (SocialPageIndex < 0 || SocialPageIndex >= int(SocialPageInfos.size())) return nullptr;
  return &SocialPageInfos[std::size_t(SocialPageIndex)];
}

void TPageHistory::ProfilePictureAccepted(qint64 AccountID, int ActivityType, qint64 ImageID) {
  const int known = std::min<int>(NBSocialPage, int(SocialPageInfos.size()));
  for (int i = 0; i < known; ++i) {
    TZRSocialPageInfos& entry = SocialPageInfos[std::size_t(i)];
    // Goes on after a match, as several entries may show the account; other activity types change
    // nothing.
    if (entry.ZRUserHeader.AccountID != AccountID) continue;
    if (ActivityType == 41)
      entry.ZRUserHeader.AccountProfileImageID = entry.ProfileImageIDAccount = ImageID;
    if (ActivityType == 42) entry.ZRUserHeader.UserProfileImageID = entry.ProfileImageID = ImageID;
  }
}

}  // namespace zr::social::page
