// The pages opened in a sign-in: one entry per account, reused when it is
// opened again.
#pragma once

#include <vector>

#include "core/home/SocialPageInfos.h"

namespace zr::social::page {

using core::home::TZRSocialPageInfos;

struct TPageHistory {
  std::vector<TZRSocialPageInfos> SocialPageInfos;
  int NBSocialPage = 0;
  int SocialPageIndex = -1;  // -1 before the first page

  // The first of the NBSocialPage entries showing the account, or -1.
  int Find(qint64 AccountID) const;
  // A new empty entry, shown from now on; returns its index.
  int Append();
  // The session's release: one empty entry, index 0.
  void Reset();
  // An accepted proposed picture (41 the account's, 42 the user's) becomes
  // the one of every entry showing the account.
  void ProfilePictureAccepted(qint64 AccountID, int ActivityType, qint64 ImageID);
  // Entry i while it exists.
  TZRSocialPageInfos* Entry(int i);
  const TZRSocialPageInfos* Shown() const;
};

}  // namespace zr::social::page
