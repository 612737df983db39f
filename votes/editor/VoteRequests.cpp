// Laying out the vote save.
#include "votes/editor/VoteRequests.h"

#include "apps/record/AccessPointRequests.h"
#include "platform/log/Log.h"

namespace zr::votes {

// Joins the record's slots and the items' slots into one save request, and returns nothing when
// the record yields no slots.
std::optional<apps::TAccessPointSave> PrepareVoteSave(const TVoteRecord& record,
                                                      const TVoteContext& ctx, TVoteItems& items) {
  std::optional<QStringList> slotList = VoteSaveSlots(record, ctx);
  if (!slotList) {
    log::Write(QStringLiteral("votes"), QString::fromLatin1(apps::kSaveCommand),
               QStringLiteral("not sent: no access code or no application chosen"));
    return std::nullopt;
  }
  // Must come before Write, as it changes the items themselves; a refused save has already
  // returned and leaves them untouched.
  items.MakeSafeForJoining();
  items.Write(*slotList);
  return apps::TAccessPointSave(apps::TServiceType::Vote, std::move(*slotList));
}

}  // namespace zr::votes
