// The protocol object's buffers, AES layer and exchange entry.
#include "script/runtime/protocol/ServerObjectProtocol.h"

#include "core/wire/FieldLists.h"
#include "platform/crypto/RequestCipher.h"

namespace zr::runtime {

// Puts pointer checks and fallbacks in front of the buffer, cipher and exchange functions. An
// exchange runs from WriteReadBuffer through HttpRequest to Protocol3Exchange, with the route
// fetched anew for each request. The list helpers do nothing when given a null list, while the
// exchange calls return false.
TServerObjectProtocol::TServerObjectProtocol() = default;

bool TServerObjectProtocol::WriteReadBuffer(const QString& ZRDataHeader, QStringList* Buffer,
                                            bool FilterDelimiters, bool Encrypted) {
  if (!Buffer) return false;
  return HttpRequest(ZRDataHeader, Buffer, FilterDelimiters, Encrypted);
}

bool TServerObjectProtocol::HttpRequest(const QString& ZRDataHeader, QStringList* Buffer,
                                        bool FilterDelimiters, bool Encrypted) {
  if (!Buffer) return false;
  // RouteSource is a public std::function that may be emptied, and calling an empty one throws,
  // hence the fallback to the process's route.
  const Protocol3Route route = RouteSource ? RouteSource() : CurrentProtocol3Route();
  return Protocol3Exchange(ZRDataHeader, *Buffer, FilterDelimiters, Encrypted, route);
}

void TServerObjectProtocol::InitializeDataBuffer(QStringList* Buffer, int Count,
                                                 const QString& FillString) {
  if (Buffer) core::InitializeDataBuffer(*Buffer, Count, FillString);
}

void TServerObjectProtocol::GetFieldsListFromString(const QString& StringIn,
                                                    QStringList* FieldsListeOut,
                                                    const QString& Separator) {
  if (FieldsListeOut) core::GetFieldsListFromString(StringIn, *FieldsListeOut, Separator);
}

std::optional<QString> TServerObjectProtocol::EncryptBase64(const QString& Text,
                                                            const QString& Key) const {
  const QString sealed = crypto::EncryptBase64(Text, Key);
  // An empty cipher text counts as failure, so a caller that gets a value never holds an empty
  // string.
  if (sealed.isEmpty()) return std::nullopt;
  return sealed;
}

std::optional<QString> TServerObjectProtocol::DecryptBase64(const QString& Text,
                                                            const QString& Key) const {
  // No empty check is made here, unlike in EncryptBase64; the cipher layer's answer is passed on
  // as it is.
  return crypto::DecryptBase64(Text, Key);
}

}  // namespace zr::runtime
