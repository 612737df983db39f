// Header texts of a mail: encoded words and checked addresses.
#include "platform/mail/MailMessage.h"

namespace zr::mail {
namespace {

// Checks and formats the header side of a mail. HeaderLines() builds the lines in order and stops
// at the first unusable required address; it takes names and the subject through HeaderText(),
// which drops control characters and encodes what is not plain ASCII, while addresses are never
// encoded, only accepted or refused.
bool PlainPrintable(const QString& text) {
  for (const QChar c : text)
    if (c.unicode() < 0x20 || c.unicode() > 0x7E) return false;
  return true;
}

// An address goes on the wire bare: nothing that ends it or starts another line.
bool UsableAddress(const QString& address) {
  // The empty test is needed because PlainPrintable() holds for an empty text.
  if (address.isEmpty() || !PlainPrintable(address)) return false;
  for (const QChar c : QStringView(u"<>,;\" ()"))
    if (address.contains(c)) return false;
  return address.count(u'@') == 1;
}

}  // namespace

QString HeaderText(const QString& Text) {
  QString clean;
  clean.reserve(Text.size());
  for (const QChar c : Text)
    if (c.unicode() >= 0x20 && c.unicode() != 0x7F) clean += c;
  // A plain text containing "=?" is encoded too, or a reader could take it for an encoded word.
  // "é" is C3 A9 in UTF-8 and becomes "=?UTF-8?B?w6k=?=".
  if (PlainPrintable(clean) && !clean.contains(QStringLiteral("=?"))) return clean;
  return QStringLiteral("=?UTF-8?B?") + QString::fromLatin1(clean.toUtf8().toBase64()) +
         QStringLiteral("?=");
}

std::optional<QString> HeaderAddress(const TMailAddress& Address) {
  if (!UsableAddress(Address.Address)) return std::nullopt;
  const QString bracketed = u'<' + Address.Address + u'>';
  if (Address.DisplayName.isEmpty()) return bracketed;
  // HeaderText() never returns "=?" unencoded, so that prefix alone tells an encoded name, which
  // must stay unquoted to be decoded.
  QString name = HeaderText(Address.DisplayName);
  // A plain name with specials is quoted so it stays a name.
  if (!name.startsWith(QStringLiteral("=?")))
    name = u'"' +
           name.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\"")) + u'"';
  return name + u' ' + bracketed;
}

std::optional<QStringList> HeaderLines(const TMailMessage& Message, QString* Error) {
  const auto fail = [Error](const QString& why) -> std::optional<QStringList> {
    if (Error) *Error = why;
    return std::nullopt;
  };
  const auto from = HeaderAddress(Message.From);
  if (!from) return fail(QStringLiteral("Invalid sender address [") + Message.From.Address + u']');
  const auto sender = HeaderAddress(Message.Sender);
  QStringList lines{QStringLiteral("Subject: ") + HeaderText(Message.Subject),
                    QStringLiteral("From: ") + *from};
  // Unlike From, an empty or unusable Sender only leaves its line out.
  if (sender) lines.append(QStringLiteral("Sender: ") + *sender);
  if (Message.To.isEmpty()) return fail(QStringLiteral("No recipient"));
  for (const QString& to : Message.To)
    if (!UsableAddress(to)) return fail(QStringLiteral("Invalid recipient address [") + to + u']');
  lines.append(QStringLiteral("To: ") + Message.To.join(u','));
  for (const QString& reply : Message.ReplyTo)
    if (!UsableAddress(reply))
      return fail(QStringLiteral("Invalid reply-to address [") + reply + u']');
  if (!Message.ReplyTo.isEmpty())
    lines.append(QStringLiteral("Reply-To: ") + Message.ReplyTo.join(u','));
  return lines;
}

}  // namespace zr::mail
