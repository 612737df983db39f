// One exchange of a window family's request through the caller's request
// object; a failure is logged with the command and why, never the slots.
#pragma once

#include <QString>
#include <QStringList>

#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::apps {

// Encrypted; backquotes removed from the slots unless filterDelimiters is off.
core::RequestResult SendLogged(core::TServerObject& server, const QString& category,
                               const char* command, const QStringList& slotList,
                               bool filterDelimiters = true);

}  // namespace zr::apps
