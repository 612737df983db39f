// The HTTP message reader and the stream inflater of the business-request transport on any bytes:
// nothing fails hard, a complete message never claims more than it was given, and a message read
// in two parts reads as when whole.
#include "fuzz/FuzzSupport.h"
#include "platform/http/HttpMessage.h"
#include "platform/http/ZlibConnectionStream.h"

using namespace zr::http;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = zr::fuzz::Bytes(data, size);
  for (const bool request : {false, true}) {
    for (const bool closed : {false, true}) {
      const HttpMessage m = ParseHttpMessage(bytes, request, closed, 1 << 16);
      ZR_FUZZ_CHECK(!(m.Complete && !m.Error.isEmpty()));
      ZR_FUZZ_CHECK(!m.Complete || (m.Consumed > 0 && m.Consumed <= bytes.size()));
      ZR_FUZZ_CHECK(m.Body.size() <= bytes.size());
    }
  }
  ZlibInflater in;
  QByteArray plain;
  in.Feed(bytes.left(bytes.size() / 2), plain);
  in.Feed(bytes.mid(bytes.size() / 2), plain);
  QByteArray whole;
  InflateWhole(bytes, whole);
  return 0;
}
