// Reading paged replies.
#include "apps/common/PagerReader.h"

#include "core/records/ReferenceLists.h"
#include "core/wire/FieldLists.h"
#include "core/wire/Separators.h"

namespace zr::apps {

// Writes the block number into a paged request and reads the reply's counts and packed columns
// back. ReadPagedReply goes through ReadColumnGroup to UnpackColumns, which cuts the claimed row
// count to what the columns hold. The page count then feeds PagerAfterReply, which settles the
// pager's page, text and visibility.
void SetPagerBlock(QStringList& slotList, int block, int blockSlot) {
  while (slotList.size() <= blockSlot) slotList.append(QString());
  slotList[blockSlot] = QString::number(block);
}

TPagedReply ReadPagedReply(const core::Reply& reply, const std::vector<int>& columnSlots,
                           int pagesSlot) {
  TPagedReply paged = ReadColumnGroup(reply, kPagerRowsSlot, columnSlots);
  // Text that is no number and a negative count both end as 0 pages: "abc" by value_or, "-2" by
  // the max.
  paged.Pages = std::max(0, core::SlotToInt(reply.Text(pagesSlot)).value_or(0));
  return paged;
}

int UnpackColumns(const core::Reply& reply, int rows, const std::vector<int>& columnSlots,
                  std::vector<QStringList>& columns) {
  QStringList texts;
  texts.reserve(qsizetype(columnSlots.size()));
  for (const int slot : columnSlots) texts.append(reply.Text(slot));
  // The bound is settled over the asked columns together before unpacking, so the lists come out
  // equally long and row i means the same item in each.
  const int held = core::HeldRowCount(rows, texts);
  columns.clear();
  columns.reserve(columnSlots.size());
  for (const QString& text : texts) columns.push_back(core::UnpackColumn(text, held));
  return held;
}

TPagedReply ReadColumnGroup(const core::Reply& reply, int rowsSlot,
                            const std::vector<int>& columnSlots) {
  TPagedReply paged;
  const int claimed = core::SlotToInt(reply.Text(rowsSlot)).value_or(0);
  paged.Rows = UnpackColumns(reply, claimed, columnSlots, paged.Columns);
  return paged;
}

int KeyedRows(const core::Reply& reply, int rowsSlot, int keySlot) {
  return core::HeldRowCount(core::SlotToInt(reply.Text(rowsSlot)).value_or(0),
                            {reply.Text(keySlot)});
}

QString PagerCount(int page, int pages) {
  return QStringLiteral("%1 / %2").arg(page).arg(pages);
}

QString PagerText(int page, int pages, bool loading) {
  return PagerCount(page, pages) +
         (loading ? QStringLiteral(" Pages. Loading...") : QStringLiteral(" Pages."));
}

TPagerState PagerAfterReply(int block, int pages, int currentPage, bool visible) {
  TPagerState state;
  state.Pages = pages;
  // With 5 pages a first load shows "1 / 5 Pages."; with 1 page the text is still made, but the
  // pager is hidden. For other blocks the caller's page and visibility stand.
  if (block == kFirstLoadBlock) {
    state.Visible = pages > 1;
    state.PageIndex = 1;
  } else {
    state.Visible = visible;
    state.PageIndex = currentPage;
  }
  state.Text = PagerText(state.PageIndex, pages, false);
  return state;
}

}  // namespace zr::apps
