// GUID-based identifiers.
#include "script/interpreter/GuidId.h"

#include "core/wire/Guid.h"

#include <QRandomGenerator>

namespace zr::interp {

QString CreateGuidID() {
  return core::wire::CreateGuid() + QString::number(QRandomGenerator::global()->bounded(19821));
}

}  // namespace zr::interp
