// Any slot list as a posting, status or reply-page answer: no throw, and no
// row is read past its column's end.
#include "core/request/RequestResult.h"
#include "fuzz/FuzzSupport.h"
#include "social/feed/CommentListRequests.h"
#include "social/feed/CommentPostRequests.h"
#include "social/feed/CommentRows.h"

using namespace zr::social::feed;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QStringList slotList = QString::fromUtf8(zr::fuzz::Bytes(data, size)).split(QChar(u'\0'));
  const zr::core::Reply reply(slotList);
  if (const auto posted = ReadCommentPosted(reply)) ZR_FUZZ_CHECK(slotList.value(0) == u"OK");
  if (ReadCommentStatus(reply)) ZR_FUZZ_CHECK(slotList.value(0) == u"OK");
  const TCommentPage page = ReadCommentPage(reply);
  ZR_FUZZ_CHECK(page.Rows >= 0);
  for (int k = 2; k < kCommentFields; ++k)
    ZR_FUZZ_CHECK(page.Fields[std::size_t(k)].size() >= page.Rows);
  for (int row = 0; row < std::min(page.Rows, 16); ++row) (void)ReadCommentRow(page, row);
  return 0;
}
