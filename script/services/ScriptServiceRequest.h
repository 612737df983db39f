// The one road of every script-service built-in: a request to the platform's script services
// over the business-request transport, the owner's account and password in the query, the values
// in the body.
#pragma once

#include <QByteArray>
#include <QString>

#include "script/interpreter/BuiltinInterface.h"

namespace zr::interp {
class TRunState;
struct TTerminalUserSession;
}  // namespace zr::interp

namespace zr::builtins {

struct TScriptServiceRequest {
  QString Path;        // e.g. "/ZR/APPS/SENDNOTIF"
  QString QueryTail;   // keys after the owner's, e.g. "&UserID=7"
  QString Body;        // sent in the system code page, unescaped
  bool AcceptDeflate;  // a decoder for deflate-encoded reply bodies
};

// Path + "?MyAccountID=" + owner + "&Password=" + owner password + QueryTail, nothing escaped,
// in the system code page. Holds the password: never logged.
QByteArray ScriptServiceTarget(const interp::TTerminalUserSession& Session,
                               const TScriptServiceRequest& Request);

// To the session's ServerAdress. Success: TypeResult "STRING", ResultString the reply body.
// Failure: ResultString "0," + message, Errors the message; the success flag is kept. Neither
// text holds the address, so the owner's password reaches no log. True when the reply came.
bool PostScriptService(interp::TRunState& Compiler, const TScriptServiceRequest& Request,
                       interp::TAllResultTypeExtended& Result);

// Items each followed by "&" (a&b&); none gives an empty body.
QString ItemsBody(const QStringList& Items);

// A floating-point value in the general format (up to 15 significant digits, no grouping) with
// the regional decimal separator.
QString GeneralFloatText(double Value);

}  // namespace zr::builtins
