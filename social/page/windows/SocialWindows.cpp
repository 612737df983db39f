// The social page as the client core opens, shows and resets it.
#include "social/page/windows/SocialWindows.h"

namespace zr::social::page {

// Holds the one social page and passes the client core's calls to it. Loading and showing create
// the page when needed, while the other calls leave a missing page alone.
TSocialWindows::TSocialWindows(TSocialPageContext context) : context_(std::move(context)) {}

TSocialWindows::~TSocialWindows() = default;

TAccountSocialForm& TSocialWindows::AccountSocialForm() {
  // The page gets a copy or reference of context_, which stays here as long as the page does.
  if (!form_) form_ = std::make_unique<TAccountSocialForm>(context_);
  return *form_;
}

void TSocialWindows::LoadSocialPage(const core::neighbours::TSocialPageTarget& target) {
  AccountSocialForm().LoadSocialPage(target);
}

bool TSocialWindows::CurrentSessionHasActivities() const {
  // A page not yet made counts as having no activities.
  return form_ && form_->Session().NBActivities > 0;
}

void TSocialWindows::ShowSocialPage() {
  TAccountSocialForm& form = AccountSocialForm();
  form.show();
  form.raise();
}

void TSocialWindows::StopLoadTimers() {
  if (form_) form_->StopLoadTimers();
}

void TSocialWindows::ReleaseCurrentSession() {
  if (form_) form_->ReleaseSession();
}

void TSocialWindows::AppendSession(int ZRSessionActive) {
  if (form_) form_->AppendSession(ZRSessionActive);
}

}  // namespace zr::social::page
