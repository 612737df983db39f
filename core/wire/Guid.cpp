// GUID texts from QUuid.
#include "core/wire/Guid.h"

#include <QUuid>

namespace zr::core::wire {

QString CreateGuid() {
  return QUuid::createUuid().toString(QUuid::Id128).toUpper();
}

}  // namespace zr::core::wire
