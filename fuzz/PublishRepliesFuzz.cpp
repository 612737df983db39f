// Any slot list as a publication or description answer: no throw, and
// success only on "OK".
#include "core/request/RequestResult.h"
#include "fuzz/FuzzSupport.h"
#include "social/feed/DescriptionRequests.h"
#include "social/feed/PostPublishRequests.h"

using namespace zr::social::feed;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QStringList slotList = QString::fromUtf8(zr::fuzz::Bytes(data, size)).split(QChar(u'\0'));
  const zr::core::Reply reply(slotList);
  if (ReadPostPublished(reply)) ZR_FUZZ_CHECK(slotList.value(0) == u"OK");
  if (ReadDescriptionSaved(reply)) ZR_FUZZ_CHECK(slotList.value(0) == u"OK");
  return 0;
}
