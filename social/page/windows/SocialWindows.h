// The social page's window entries for the client core: the one social page,
// made on first use and kept.
#pragma once

#include <memory>

#include "core/neighbours/ISocialWindows.h"
#include "social/page/windows/AccountSocialForm.h"

namespace zr::social::page {

class TSocialWindows final : public core::neighbours::ISocialWindows {
 public:
  explicit TSocialWindows(TSocialPageContext context);
  // The home window, when the program made one.
  core::home::TZRNewHome* Home() const { return context_.Home ? context_.Home() : nullptr; }
  ~TSocialWindows() override;

  bool SocialPageCreated() const override { return bool(form_); }
  void LoadSocialPage(const core::neighbours::TSocialPageTarget& target) override;
  bool CurrentSessionHasActivities() const override;
  void ShowSocialPage() override;
  void StopLoadTimers() override;
  void ReleaseCurrentSession() override;
  void AppendSession(int ZRSessionActive) override;

  // For later subsystems: the page, made on first use.
  TAccountSocialForm& AccountSocialForm();

 private:
  TSocialPageContext context_;
  std::unique_ptr<TAccountSocialForm> form_;
};

}  // namespace zr::social::page
