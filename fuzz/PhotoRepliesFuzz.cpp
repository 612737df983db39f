// The photo windows' and suggestion cards' reply readers on any slots: they
// never fail, a tile never holds more than five pictures, and a read card is
// loaded.
#include "core/home/SocialPageInfos.h"
#include "fuzz/FuzzSupport.h"
#include "social/relations/AlbumRequests.h"
#include "social/relations/GalleryRequests.h"

using namespace zr;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QStringList slotList = QString::fromUtf8(fuzz::Bytes(data, size)).split(QChar(u'\0'));
  const core::Reply reply(slotList);
  if (const auto page = social::relations::ReadGalleryPage(reply))
    ZR_FUZZ_CHECK(int(page->Rows.size()) <= qMax(0, reply.Int(0).value_or(0)));
  if (const auto albums = social::relations::ReadAlbumsPage(reply))
    ZR_FUZZ_CHECK(int(albums->Rows.size()) <= qMax(0, reply.Int(0).value_or(0)));
  if (const auto pictures = social::relations::ReadAlbumPictures(reply))
    ZR_FUZZ_CHECK(int(pictures->size()) <= social::relations::kTilePictures);
  social::relations::ReadSavedAlbum(reply);
  core::home::TZRSocialPageInfos infos;
  if (core::home::ReadCardPageInfos(reply, settings::FormatSettings::Invariant(), infos))
    ZR_FUZZ_CHECK(infos.Loaded && reply.Size() >= 30);
  return 0;
}
