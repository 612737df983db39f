// One HTML mail and the SMTP server it goes through; the header texts as they go on the wire.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace zr::mail {

struct TMailAddress {
  QString DisplayName;
  QString Address;
};

struct TMailMessage {
  QString Subject;
  TMailAddress From;
  TMailAddress Sender;
  QStringList To;       // one RCPT each; the "To" header joins them with ","
  QStringList ReplyTo;  // no header when empty
  QString HtmlBody;
};

struct TSmtpServer {
  QString Host;
  int Port = 587;  // 465: TLS from the start; else STARTTLS, required when logging in
  QString Username;
  QString Password;     // never logged
  QString ExtraCaFile;  // trusted besides the system's authorities; empty for none
  int TimeOutSeconds = 60;
};

// RFC 2047 "B" form of a header text when it is not plain printable ASCII; line breaks and other
// control characters are dropped first, so a text can never start a header of its own.
QString HeaderText(const QString& Text);

// "Name <address>" (or the bare address); empty when the address could break the header.
std::optional<QString> HeaderAddress(const TMailAddress& Address);

// The header lines of the message (Subject, From, Sender, To, Reply-To); empty when an address
// is unusable, with the reason in Error.
std::optional<QStringList> HeaderLines(const TMailMessage& Message, QString* Error);

}  // namespace zr::mail
