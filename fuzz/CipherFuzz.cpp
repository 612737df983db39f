// The lenient request key and the AES/base64 layer: any key and text, and
// decryption of what was encrypted gives the text back.
#include "fuzz/FuzzSupport.h"
#include "platform/crypto/RequestCipher.h"

using namespace zr::crypto;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QList<QByteArray> parts = zr::fuzz::Parts(data, size);
  const QString key = QString::fromUtf8(parts.value(0));
  const QString text = QString::fromUtf8(parts.value(1));
  ZR_FUZZ_CHECK(RequestKeyBytes(key).size() == 32);
  DecryptBase64(text, key);
  DecryptBase64(key, text);
  ZR_FUZZ_CHECK(DecryptBase64(EncryptBase64(text, key), key) == text);
  return 0;
}
