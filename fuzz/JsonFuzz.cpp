// The JSON reader and the runtime's JSON helpers on any text: nothing fails hard, and whatever
// the reader accepts, both written forms read back to the same value.
#include "fuzz/FuzzSupport.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"
#include "script/runtime/protocol/JsonHelpers.h"

using namespace zr::json;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(zr::fuzz::Bytes(data, size));
  QString member;
  zr::runtime::GetSimpleJSonValue(text, QStringLiteral("a"), member, QString(), int(size % 2));
  // The transfer reads its fees this way from its options.
  zr::runtime::GetSimpleJSonValue(text, QStringLiteral("FromFee"), member, QStringLiteral("0"), 0);
  zr::runtime::JSonFormating(text);
  const TJsonReadResult read = ReadJson(text);
  if (!read.Value) {
    ZR_FUZZ_CHECK(!read.Error.isEmpty());
    return 0;
  }
  const QString full = WriteFull(*read.Value);
  const TJsonReadResult again = ReadJson(full);
  ZR_FUZZ_CHECK(again.Value && WriteFull(*again.Value) == full);
  const TJsonReadResult plain = ReadJson(WritePlain(*read.Value));
  ZR_FUZZ_CHECK(plain.Value && WriteFull(*plain.Value) == full);
  return 0;
}
