// The pager convention of paged lists: the request's block number (slot 12
// unless a list says otherwise), the reply's row count in slot 0, its page
// count (slot 19 unless a list says otherwise) and one column per slot, and
// the pager's texts and visibility.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "core/request/RequestResult.h"

namespace zr::apps {

inline constexpr int kPagerBlockSlot = 12;
inline constexpr int kPagerRowsSlot = 0;
inline constexpr int kPagerPagesSlot = 19;
// The block of a first load.
inline constexpr int kFirstLoadBlock = -1;

void SetPagerBlock(QStringList& slotList, int block, int blockSlot = kPagerBlockSlot);

struct TPagedReply {
  int Rows = 0;
  int Pages = 0;
  std::vector<QStringList> Columns;  // in the order asked, Rows entries each
};
// The columns of a list reply, every list reader's one unpacking: `rows`
// bounded by what the columns hold (core::HeldRowCount), then each column
// unpacked to that many cells. Returns the rows kept.
int UnpackColumns(const core::Reply& reply, int rows, const std::vector<int>& columnSlots,
                  std::vector<QStringList>& columns);

// A row count that is no number or negative reads as no rows.
TPagedReply ReadPagedReply(const core::Reply& reply, const std::vector<int>& columnSlots,
                           int pagesSlot = kPagerPagesSlot);
// The same for a group of columns whose row count sits in another slot
// (Pages stays 0).
TPagedReply ReadColumnGroup(const core::Reply& reply, int rowsSlot,
                            const std::vector<int>& columnSlots);
// The rows of a list whose key column (one every row fills) alone bounds
// the count; given to UnpackColumns, the other columns may come short and
// read as empty.
int KeyedRows(const core::Reply& reply, int rowsSlot, int keySlot);

// "3 / 12 Pages." or, while a clicked page loads, "3 / 12 Pages. Loading...".
QString PagerText(int page, int pages, bool loading);
// The bare "page / pages".
QString PagerCount(int page, int pages);

// What the pager shows after a reply.
struct TPagerState {
  bool Visible = false;
  int Pages = 0;
  int PageIndex = 1;
  QString Text;
};
// A first load hides the pager for at most one page and otherwise shows page
// 1; a page's reply keeps the pager on that page.
TPagerState PagerAfterReply(int block, int pages, int currentPage, bool visible);

}  // namespace zr::apps
