// Any slot list as an activity reply: the split, every row read and the
// own-activity search. No row is read past its column's end.
#include "core/request/RequestResult.h"
#include "fuzz/FuzzSupport.h"
#include "social/feed/ActivityColumns.h"
#include "social/feed/FeedPaging.h"

using namespace zr::social::feed;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QStringList slotList = QString::fromUtf8(zr::fuzz::Bytes(data, size)).split(QChar(u'\0'));
  const auto read = zr::apps::neighbours::ReadActivityReply(zr::core::Reply(slotList));
  if (!read) return 0;
  ZR_FUZZ_CHECK(read->Rows >= 0 && read->Rows <= int(size) + 1);
  for (int slot = 2; slot < kActivityColumnCount; ++slot)
    ZR_FUZZ_CHECK(read->Columns[std::size_t(slot)].size() == read->Rows);
  for (int row = 0; row <= std::min(read->Rows, 16); ++row) {
    TActivityRecord record;
    const TActivityRowRead result = ReadActivityRow(read->Columns, row, record);
    // A row past the last never reads.
    if (row == read->Rows) ZR_FUZZ_CHECK(!result.Filled);
    ZR_FUZZ_CHECK(result.Filled == result.Error.isEmpty());
    if (result.Filled) ZR_FUZZ_CHECK(record.NBImages == qint32(record.ItemID2));
  }
  if (const auto own = FindOwnActivity(read->Columns, read->Rows, 2001, false, 2101))
    ZR_FUZZ_CHECK(*own >= 0 && *own < read->Rows);
  return 0;
}
