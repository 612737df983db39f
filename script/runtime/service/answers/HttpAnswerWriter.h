// Writes a script's answer into the HTTP response of the connection its session came from.
#pragma once

#include <QStringList>

#include "platform/httpserver/HttpRecords.h"
#include "script/runtime/service/answers/AnswerContext.h"

namespace zr::runtime {

// 1: the command server's connection; 2: an HTTP server's response (written once);
// 4: a response record handed in.
enum TConnectionType { ctEmbeddedServer = 1, ctServerResponse = 2, ctResponseInfo = 4 };

// Never throws. ResponseCustomHeaders: one "Name: value" line each, or null.
void WriteHttpConnection(const TAnswerContext& Context, int ConnectionType, const QString& Data,
                         httpserver::THttpResponse& AResponseInfo,
                         const QStringList* ResponseCustomHeaders,
                         const httpserver::THttpRequest& ARequestInfo, int ResponseCode,
                         const QString& ResponseText);

// OtherOptions with the value of "CryptKey" hidden, for the logs.
QString RedactedOtherOptions(const QString& OtherOptions);

// The zlib level of a HttpCompressionLevel setting (0 to 3; anything else is the best).
int ZlibLevelOf(int HttpCompressionLevel);

}  // namespace zr::runtime
