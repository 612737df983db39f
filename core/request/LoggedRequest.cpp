// The logged exchange every request file sends through.
#include "core/request/LoggedRequest.h"

#include "core/request/ServerObject.h"
#include "platform/log/Log.h"

namespace zr::core {

// Passes the exchange through unchanged: the caller gets the same result on success or failure,
// and a failed one first leaves a log line with its error message.
RequestResult SendLogged(TServerObject& server, const QString& category, const QString& command,
                         const QStringList& slotList, const RequestOptions& options) {
  RequestResult result = server.Request(command, slotList, options);
  if (!result) log::Write(category, command, QStringLiteral("failed: ") + result.Error().message);
  return result;
}

}  // namespace zr::core
