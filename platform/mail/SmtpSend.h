// Sends one mail over SMTP with libcurl: a multipart/mixed message with one text/html part.
#pragma once

#include <QString>

#include "platform/mail/MailMessage.h"

namespace zr::mail {

// One attempt: empty on success, else the reason (the server's or the library's).
QString SendSmtp(const TSmtpServer& Server, const TMailMessage& Message);

}  // namespace zr::mail
