// The item's own requests: joining its group and accepting a proposed
// picture. Slots and reply lines live only here.
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace zr::core {
class TServerObject;
}

namespace zr::social::feed {

// Reply lines 0 and 1.
struct TItemReply {
  QString Line0;
  QString Line1;
};

// None when the exchange did not complete.
std::optional<TItemReply> GroupMemberJoin(core::TServerObject& server, qint64 GroupID,
                                          qint64 UserIDRoot, qint64 AccountID);

// Line 0 the status ("OK" when accepted), line 1 the new picture identifier.
std::optional<TItemReply> AcceptPhotoSuggestion(core::TServerObject& server, qint64 NEng);

}  // namespace zr::social::feed
