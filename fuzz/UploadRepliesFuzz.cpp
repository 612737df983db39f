// Any slot list as a media or picture save answer: no throw; only "OK"
// counts as saved, and a saved answer's numbers are the reply's.
#include "core/request/RequestResult.h"
#include "fuzz/FuzzSupport.h"
#include "social/feed/MediaSaveRequests.h"
#include "social/relations/upload/PhotoSaveRequests.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QStringList slotList = QString::fromUtf8(zr::fuzz::Bytes(data, size)).split(QChar(u'\0'));
  const zr::core::Reply reply(slotList);
  const bool ok = slotList.value(0) == u"OK";
  if (const auto media = zr::social::feed::ReadMediaSaved(reply)) {
    ZR_FUZZ_CHECK(media->Ok == ok);
    if (media->Ok) ZR_FUZZ_CHECK(reply.Int64(1) == media->MediaID);
  } else {
    ZR_FUZZ_CHECK(ok);
  }
  if (const auto photo = zr::social::relations::upload::ReadPhotoSaved(reply)) {
    ZR_FUZZ_CHECK(photo->Ok == ok);
    if (photo->Ok) ZR_FUZZ_CHECK(photo->ImagesIDs == slotList.value(3));
  } else {
    ZR_FUZZ_CHECK(ok);
  }
  return 0;
}
