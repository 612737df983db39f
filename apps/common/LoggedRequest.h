// The core's logged send in the form the window families' request files
// call: encrypted, backquotes removed from the slots unless
// filterDelimiters is off.
#pragma once

#include <QString>
#include <QStringList>

#include "core/request/LoggedRequest.h"

namespace zr::apps {

inline core::RequestResult SendLogged(core::TServerObject& server, const QString& category,
                                      const char* command, const QStringList& slotList,
                                      bool filterDelimiters = true) {
  core::RequestOptions options;
  options.filterDelimiters = filterDelimiters;
  return core::SendLogged(server, category, QString::fromLatin1(command), slotList, options);
}

}  // namespace zr::apps
