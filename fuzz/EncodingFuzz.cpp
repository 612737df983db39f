// The URL and HTML decoders of the encoding built-ins on any text, and encoding then decoding
// gives the text back whenever it is whole UTF-16.
#include "fuzz/FuzzSupport.h"
#include "script/builtins/encoding/EncodingWork.h"
#include "script/interpreter/Errors.h"

using namespace zr::builtins;

namespace {

void TryDecode(QString (*decode)(const QString&), const QString& text) {
  try {
    decode(text);
  } catch (const zr::interp::EZRException&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(zr::fuzz::Bytes(data, size));
  TryDecode(&UrlFormDecode, text);
  TryDecode(&HtmlDecode, text);
  Utf8ReadOfAnsi(text);
  ZR_FUZZ_CHECK(HtmlDecode(HtmlEncode(text)) == text);
  ZR_FUZZ_CHECK(UrlFormDecode(UrlFormEncode(text)) == text);
  return 0;
}
