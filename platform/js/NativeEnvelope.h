// The outer security layer's envelope computed with OpenSSL, giving exactly
// what our security script gives in the engine. Anything the fast road does
// not settle with certainty (a failure, an unusual envelope) is left to the
// engine: the caller then runs the script as before.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace zr::js {

// A message identifier in the script's form (version-4 UUID text).
QString NewMessageUuid();

// ZR_Security_Encrypt with the given message identifier. `sharedKey` is the
// UTF-8 of the seed's MD5 hex. Nothing when the engine must decide.
std::optional<QString> NativeSeal(const QString& payload, const QString& payloadRef,
                                  const QByteArray& sharedKey,
                                  const QString& messageUuid = NewMessageUuid());

// ZR_Security_Decrypt. Nothing when the engine must decide.
std::optional<QString> NativeOpen(const QString& text, const QByteArray& sharedKey);

}  // namespace zr::js
