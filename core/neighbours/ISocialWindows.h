// What the client core opens and resets of the social page.
#pragma once

#include <QtGlobal>

namespace zr::core::neighbours {

struct TSocialPageTarget {
  qint64 AccountID = 0;
  qint64 UserID = 0;
  qint64 ActivityID = 0;
  qint64 InGroupID = 0;
  qint64 PrevGroupID = 0;
  qint64 FocusCommentID = 0;
  bool PreviewOnly = false;
  qint64 PreviewImageIDOnly = 0;
  // The publication shows in the relations search panel's preview pane.
  bool PreviewOnlySearch = false;
};

class ISocialWindows {
 public:
  virtual ~ISocialWindows() = default;
  // TAccountSocialForm exists (its resets act only then).
  virtual bool SocialPageCreated() const = 0;
  // TAccountSocialForm.LoadSocialPage; makes the page on first use.
  virtual void LoadSocialPage(const TSocialPageTarget& target) = 0;
  // The session entry ZRSessions[ZRSessionActive] holds activities.
  virtual bool CurrentSessionHasActivities() const = 0;
  virtual void ShowSocialPage() = 0;
  // Sign-out: TimerMultiAds stopped, the three horizontal rows untagged.
  virtual void StopLoadTimers() = 0;
  // Sign-out: TZRSession.Release on the current entry.
  virtual void ReleaseCurrentSession() = 0;
  // Sign-out: a fresh TZRSession appended at index ZRSessionActive.
  virtual void AppendSession(int ZRSessionActive) = 0;
};

}  // namespace zr::core::neighbours
