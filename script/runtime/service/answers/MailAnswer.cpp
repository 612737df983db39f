// SendMail: the count check, the server and message, and up to three sends.
#include "script/runtime/service/answers/MailAnswer.h"

#include "platform/mail/SmtpSend.h"
#include "platform/settings/Settings.h"

namespace zr::runtime {

TMailOutcome SendMail(const TSendMailArgs& Args, const TMailTransport& Transport) {
  TMailOutcome outcome{false, QStringLiteral("Sent")};
  if (Args.RecipientsNames.size() != Args.RecipientsAdresses.size()) {
    outcome.ResultString =
        QStringLiteral("Recipients Names Count different from Recipients Adresses Count");
    return outcome;
  }
  bool portOk = false;
  const int port = Args.Port.trimmed().toInt(&portOk);
  if (!portOk || port <= 0 || port > 65535) {
    outcome.ResultString =
        QStringLiteral("'") + Args.Port + QStringLiteral("' is not a valid port number");
    return outcome;
  }
  const QString caFile = settings::Settings::instance().Deployment(settings::kExtraCaFile);
  const mail::TSmtpServer server{Args.Host, port, Args.Username, Args.Password, caFile, 60};
  // FromName, FromUser, FromText and FromDomain give way to DisplayName and FromAddress.
  mail::TMailMessage message;
  message.Subject = Args.MailSubject;
  message.From = {Args.DisplayName, Args.FromAddress};
  message.Sender = {Args.DisplayName, Args.FromAddress};
  message.To = Args.RecipientsAdresses;
  message.ReplyTo = Args.RecipientsReplyToAdresses;
  message.HtmlBody = Args.MailBody;
  const TMailTransport send = Transport ? Transport : TMailTransport(&mail::SendSmtp);
  for (int attempt = 0; attempt < 3 && !outcome.ResultBoolean; ++attempt) {
    const QString error = send(server, message);
    // A success after refused tries says so instead of keeping the last refusal.
    outcome.ResultBoolean = error.isEmpty();
    outcome.ResultString = error.isEmpty() ? QStringLiteral("Sent") : error;
  }
  return outcome;
}

}  // namespace zr::runtime
