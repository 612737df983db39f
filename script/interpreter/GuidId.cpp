// GUID-based identifiers.
#include "script/interpreter/GuidId.h"

#include <QRandomGenerator>

#include "core/wire/Guid.h"

namespace zr::interp {

// Each call draws a fresh GUID and appends an unpadded suffix of one to five digits, so the
// result's length varies.
QString CreateGuidID() {
  return core::wire::CreateGuid() + QString::number(QRandomGenerator::global()->bounded(19821));
}

}  // namespace zr::interp
