// A request to the platform's script services over the business-request transport: the path,
// the owner's account and password in the query, the values in the body.
#pragma once

#include <QString>

#include "script/interpreter/ResultRecord.h"

namespace zr::interp {
class TiCompiler;
}

namespace zr::builtins {

struct TScriptServiceRequest {
  QString Path;        // e.g. "/ZR/APPS/SENDNOTIF"
  QString QueryTail;   // keys after the owner's, e.g. "&UserID=7"
  QString Body;        // sent in the system code page, unescaped
  bool AcceptDeflate;  // a decoder for deflate-encoded reply bodies
};

// To the session's ServerAdress. Success: TypeResult "STRING", ResultString the reply body.
// Failure: ResultString "0," + message, Errors the message; the success flag is kept. Neither
// text holds the address, so the owner's password reaches no log.
void PostScriptService(interp::TiCompiler& Compiler, const TScriptServiceRequest& Request,
                       interp::TAllResultTypeExtended& Result);

// A floating-point value in the general format (up to 15 significant digits, no grouping) with
// the regional decimal separator.
QString GeneralFloatText(double Value);

}  // namespace zr::builtins
