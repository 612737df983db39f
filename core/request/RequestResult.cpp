// Number accessors of a reply.
#include "core/request/RequestResult.h"

#include "core/records/ReferenceLists.h"

namespace zr::core {

// The position is checked before the list is indexed, so a negative or too large one yields
// nullopt.
std::optional<qint32> Reply::Int(int index) const {
  return Has(index) ? SlotToInt(slots_[index]) : std::nullopt;
}

std::optional<qint64> Reply::Int64(int index) const {
  return Has(index) ? SlotToInt64(slots_[index]) : std::nullopt;
}

}  // namespace zr::core
