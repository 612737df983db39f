// The group and album readers on any slots: no row is read past what its
// columns hold, and the header and row rules take whatever was read.
#include <span>

#include "fuzz/FuzzSupport.h"
#include "social/relations/AlbumImagesRequests.h"
#include "social/relations/GroupMemberRules.h"
#include "social/relations/GroupRequests.h"

using namespace zr::social::relations;

namespace {

qsizetype Held(const zr::core::Reply& reply, int slot) {
  return reply.Text(slot).count(QChar(u'`')) + 1;
}

// Rows are padded to the fullest column, so the bound is the longest one.
qsizetype HeldAny(const zr::core::Reply& reply, std::span<const int> columns) {
  qsizetype most = 0;
  for (const int slot : columns) most = std::max(most, Held(reply, slot));
  return most;
}

constexpr int kMemberColumns[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
constexpr int kAlbumColumns[] = {2, 3, 4, 5, 7, 8};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QStringList slotList = QString::fromUtf8(zr::fuzz::Bytes(data, size)).split(QChar(u'\0'));
  const zr::core::Reply reply(slotList);
  if (const auto group = ReadGroupLoad(reply))
    ZR_FUZZ_CHECK(group->Visibility >= -1 && group->Visibility <= kGroupSecret);
  (void)ReadGroupSave(reply);
  if (const auto infos = ReadGroupInfos(reply, TZRGroupInfos{})) {
    (void)GroupHeaderText(*infos);
    if (const auto page = ReadGroupMembers(reply)) {
      ZR_FUZZ_CHECK(qsizetype(page->Rows.size()) <= HeldAny(reply, kMemberColumns));
      for (const TGroupMemberRecord& row : page->Rows) {
        (void)GroupMemberLook(*infos, 2001, row);
        (void)MemberRowChanged(row, {row.MemberTitleID, true, false});
      }
    }
  }
  if (const auto page = ReadGroupMembers(reply))
    ZR_FUZZ_CHECK(qsizetype(page->Rows.size()) <= HeldAny(reply, kMemberColumns));
  if (const auto album = ReadAlbumImages(reply)) {
    ZR_FUZZ_CHECK(qsizetype(album->Images.size()) <= HeldAny(reply, kAlbumColumns));
    for (const TAlbumImageRecord& image : album->Images) (void)ImageOpening(image, 1001, 71);
  }
  return 0;
}
