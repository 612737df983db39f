// The services an activity item reaches through the signed-in session.
#pragma once

#include "social/feed/windows/DataRepeaterSocialActitity.h"

namespace zr::core {
class TLogin;
}

namespace zr::social::page {
class TAccountSocialForm;
}

namespace zr::social::feed {

// The social page registered with the core, once it was made; none before.
page::TAccountSocialForm* CreatedSocialPage();

// Viewer from the session's identity, pictures through the image service,
// counters through the session's counters load.
TActivityItemServices SessionActivityServices(core::TLogin& session);
// The same with the page the item belongs to.
TActivityItemServices SessionActivityServices(
    core::TLogin& session, std::function<page::TAccountSocialForm*()> SocialPage);

}  // namespace zr::social::feed
