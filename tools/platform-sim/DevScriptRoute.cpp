// Recording posts to the development-script endpoint.
#include "tools/platform-sim/DevScriptRoute.h"

namespace zr::sim {

// Builds a handler that copies the posted body into the log record before it checks the scriptID
// query value, so a post refused with 404 is still logged with its full body.
Route MakeDevScriptRoute() {
  return [](const RouteRequest& request, RecordedRequest& record) {
    RouteReply reply;
    record.command = QString::fromLatin1(kDevScriptCommand);
    record.rawBody = QString::fromUtf8(request.body);
    record.slotList = QStringList{record.rawBody};
    if (request.query.value(QStringLiteral("scriptID")) != QLatin1String(kDevScriptID)) {
      record.error = QStringLiteral("no such script");
      reply.status = 404;
      reply.body = "no such script";
      return reply;
    }
    reply.body = "OK";
    return reply;
  };
}

}  // namespace zr::sim
