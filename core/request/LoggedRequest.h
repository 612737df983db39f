// One request through the caller's request object; a failure is logged
// with the command and why, never the slots (they may carry secrets).
#pragma once

#include <QString>
#include <QStringList>

#include "core/request/RequestResult.h"

namespace zr::core {

class TServerObject;

RequestResult SendLogged(TServerObject& server, const QString& category, const QString& command,
                         const QStringList& slotList, const RequestOptions& options = {});

}  // namespace zr::core
