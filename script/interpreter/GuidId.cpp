// GUID-based identifiers.
#include "script/interpreter/GuidId.h"

#include "core/ServerObject.h"

#include <QRandomGenerator>

namespace zr::interp {

QString CreateGuidID() {
  return core::TServerObject::CreateGuid() + QString::number(QRandomGenerator::global()->bounded(19821));
}

}  // namespace zr::interp
