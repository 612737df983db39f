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

// The request files name their commands as Latin-1 constants.
inline RequestResult SendLogged(TServerObject& server, const QString& category, const char* command,
                                const QStringList& slotList, const RequestOptions& options = {}) {
  return SendLogged(server, category, QString::fromLatin1(command), slotList, options);
}

}  // namespace zr::core
