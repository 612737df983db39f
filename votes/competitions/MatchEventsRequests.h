// The events of one match: a read-only, single-page list.
#pragma once

#include <QStringList>
#include <optional>
#include <vector>

#include "apps/common/GridModel.h"
#include "apps/common/PagerReader.h"
#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::votes {

inline constexpr auto kMatchEventsCommand = "ACCOUNT_VOTE_MATCH_EVENTS";

const QStringList& MatchEventsHeaders();
// 22 slots: the account, the match, the block.
QStringList MatchEventsSlots(qint64 AccountID, qint64 MatchID, int block);
// Reply columns 1 to 16 in order; none when slot 0 or 19 is no number.
std::optional<apps::TPagedReply> ReadMatchEvents(const core::Reply& reply);
std::vector<apps::TGridRow> MatchEventsRows(const apps::TPagedReply& events);

// The grid rows of one block; none when the request fails or the reply is
// not read.
std::optional<std::vector<apps::TGridRow>> LoadMatchEvents(core::TServerObject& server,
                                                           qint64 AccountID, qint64 MatchID,
                                                           int block);

// Reply columns first..last of a paged reply; none when its row or page
// count is no number.
std::optional<apps::TPagedReply> ReadColumnRange(const core::Reply& reply, int first, int last);

}  // namespace zr::votes
