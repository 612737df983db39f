// The inquiry editor's save: the record's slots with the menu's.
#pragma once

#include <optional>

#include "apps/common/AccessPointSave.h"
#include "apps/inquiry/InquiryForm.h"
#include "apps/menu/InquiryMenu.h"

namespace zr::apps::inquiry {

// None (logged as not sent) when no application is chosen.
std::optional<TAccessPointSave> PrepareInquirySave(const TInquiryForm& form,
                                                   const TInquiryContext& ctx,
                                                   const TInquiryMenu& menu);

}  // namespace zr::apps::inquiry
