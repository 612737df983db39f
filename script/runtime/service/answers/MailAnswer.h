// The service object's mail sender: one HTML message to a list of addresses, three tries.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "platform/mail/MailMessage.h"

namespace zr::runtime {

struct TMailOutcome {
  bool ResultBoolean = false;  // sent
  QString ResultString;        // "Sent", or the reason of the last failure
};

// One attempt; empty on success. The platform's SMTP sender unless a test hands its own.
using TMailTransport = std::function<QString(const mail::TSmtpServer&, const mail::TMailMessage&)>;

struct TSendMailArgs {
  QString Username, Password, Host, Port;
  QString MailSubject, FromName, FromUser, FromText, FromDomain, DisplayName, FromAddress;
  QString MailBody;
  QStringList RecipientsNames, RecipientsAdresses, RecipientsReplyToAdresses;
};

// TLS trusts the system's authorities and those of the "ExtraCaFile" setting.
TMailOutcome SendMail(const TSendMailArgs& Args, const TMailTransport& Transport = {});

}  // namespace zr::runtime
