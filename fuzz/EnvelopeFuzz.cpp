// The native envelope reader on any reply text (as UTF-8 and as raw UTF-16),
// and sealing any payload opens back to it.
#include "fuzz/FuzzSupport.h"
#include "platform/js/NativeEnvelope.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const QByteArray key = QByteArrayLiteral("da2c554df31e644cf165743f4fd8421d");
  const QByteArray bytes = zr::fuzz::Bytes(data, size);
  const QString text = QString::fromUtf8(bytes);
  zr::js::NativeOpen(text, key);
  zr::js::NativeOpen(QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2),
                     key);
  if (const auto sealed = zr::js::NativeSeal(text, QStringLiteral("Ref"), key))
    ZR_FUZZ_CHECK(zr::js::NativeOpen(*sealed, key) == text);
  return 0;
}
