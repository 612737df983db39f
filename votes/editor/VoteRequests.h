// The vote editor's save: the record's slots with the items', sent as
// "ACCOUNT_USSD_ACCESS_POINTS_SAVE" with backquotes removed.
#pragma once

#include <optional>

#include "apps/common/AccessPointSave.h"
#include "votes/editor/VoteRecord.h"
#include "votes/items/VoteItems.h"

namespace zr::votes {

// None (logged as not sent) when no access code or no application is chosen;
// otherwise the items are made safe for joining first.
std::optional<apps::TAccessPointSave> PrepareVoteSave(const TVoteRecord& record,
                                                      const TVoteContext& ctx, TVoteItems& items);

}  // namespace zr::votes
