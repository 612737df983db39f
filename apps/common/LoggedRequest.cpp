// Logged exchange of the window families' requests.
#include "apps/common/LoggedRequest.h"

#include "core/request/ServerObject.h"
#include "platform/log/Log.h"

namespace zr::apps {

// Sends a command with the encrypted option set and writes a failed result's message to the log
// under the caller's category. The result is handed back as it came, so the caller still has to
// test it for failure.
core::RequestResult SendLogged(core::TServerObject& server, const QString& category,
                               const char* command, const QStringList& slotList,
                               bool filterDelimiters) {
  core::RequestOptions options;
  options.filterDelimiters = filterDelimiters;
  options.encrypted = true;
  const QString name = QString::fromLatin1(command);
  core::RequestResult result = server.Request(name, slotList, options);
  if (!result) log::Write(category, name, QStringLiteral("failed: ") + result.Error().message);
  return result;
}

}  // namespace zr::apps
