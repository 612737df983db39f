// GUID-based identifiers.
#include "script/interpreter/GuidId.h"

#include <QRandomGenerator>
#include <QUuid>

namespace zr::interp {

QString CreateGuidID() {
  const QString hex = QString::fromLatin1(QUuid::createUuid().toByteArray(QUuid::Id128)).toUpper();
  return hex + QString::number(QRandomGenerator::global()->bounded(19821));
}

}  // namespace zr::interp
