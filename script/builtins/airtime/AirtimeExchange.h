// One POST to the airtime service or a payment gateway: a fresh client per call that follows
// redirects, accepts deflate and waits without a read limit. Only https, or plain http to this
// machine where the gateway allows it, is ever contacted.
#pragma once

#include <QByteArray>
#include <QString>

#include "script/builtins/frame/BuiltinCall.h"

namespace zr::builtins {

struct TAirtimePost {
  QString Url;
  QByteArray Body;
  QByteArray ContentType;     // the whole header value
  bool LoopbackHttp = false;  // plain http allowed towards this machine only
};

struct TAirtimeReply {
  long Status = 0;
  QString StatusText;  // "HTTP/1.1 200 OK"
  QString Body;
};

// A reply whose status is not 2xx: the status line as message, the reply's body beside it.
class EAirtimeProtocolError final : public interp::EZRException {
 public:
  EAirtimeProtocolError(const QString& StatusText, const QString& Body)
      : EZRException(StatusText), body_(Body) {}
  const QString& Body() const { return body_; }

 private:
  QString body_;
};

// Whether the address may be contacted under the rule above.
bool AirtimeUrlAllowed(const QString& Url, bool LoopbackHttp);

// The 2xx reply. Raises EZRException for a refused address or a failed connection, and
// EAirtimeProtocolError for any other status.
TAirtimeReply AirtimePost(const TAirtimePost& Post);

}  // namespace zr::builtins
