// The GET to the platform API host's mobile-money endpoints.
#pragma once

#include <QByteArray>
#include <QString>

namespace zr::builtins {

struct TMobileMoneyReply {
  bool Ok = false;
  QString Text;   // the reply body in the system code page
  QString Error;  // why there is no reply: the connection's or the HTTP status line
};

// "https://" + the [Deployment] ApiHost + Path + Query, verified; plain http only when the host
// is this machine. Redirects followed, deflate accepted, no read time-out.
TMobileMoneyReply MobileMoneyGet(const QString& Path, const QByteArray& Query);

}  // namespace zr::builtins
