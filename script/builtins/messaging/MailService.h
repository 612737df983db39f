// The mail sender SENDEMAIL hands its message to: the run's service object when it offers one,
// else the runtime's SMTP sender.
#pragma once

#include <QString>
#include <QStringList>

#include "script/builtins/frame/BuiltinCall.h"

namespace zr::interp {
class IServiceObject;
}

namespace zr::builtins {

struct TMailRequest {
  QString Username, Password, Host, Port;  // Password: secret, never logged
  QString MailSubject, FromName, FromUser, FromText, FromDomain, DisplayName, FromAddress;
  QString MailBody;
  QStringList RecipientsNames, RecipientsAdresses, RecipientsReplyToAdresses;
};

class IMailService {
 public:
  virtual ~IMailService() = default;
  // ResultBoolean set when sent; ResultString "Sent" or the reason.
  virtual interp::TAllResultTypeExtended SendMail(const TMailRequest& Request) = 0;
};

// Raises EZRException when there is no object.
IMailService& MailServiceOf(interp::IServiceObject* Object);

}  // namespace zr::builtins
