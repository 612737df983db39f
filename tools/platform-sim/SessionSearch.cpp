// Filtering and paging the demo's search results.
#include "tools/platform-sim/SessionSearch.h"

#include <algorithm>

#include "tools/platform-sim/SessionRows.h"

namespace zr::sim {
namespace {

const QString kSearchCommand = QStringLiteral("ZR_USERS_SUGGESTIONS_FINAL");

// The reply: slot 0 rows, columns 1 to 29, slot 30 the results found, 31 the pages.
ColumnLayout SearchLayout() {
  ColumnLayout layout{0, {}, 32};
  for (int column = 1; column <= 29; ++column) layout.columns.push_back(column);
  return layout;
}
const ColumnLayout kSearchLayout = SearchLayout();
constexpr int kSearchFound = 30;
constexpr int kSearchPages = 31;
constexpr int kSearchPageSize = 5;
enum SearchColumn {
  SearchText = 1,
  SearchOwner = 4,
  SearchPlace = 5,
  SearchName = 15,
  SearchType = 18,
  SearchPhotos = 23
};

// Request slots: 0 the text, 3 the page ("-1": a new search), 4 the kind.
bool SearchOfKind(const Row& row, const QString& kind) {
  const QString type = row.value(SearchType);
  if (kind == u"1") return !row.value(SearchPhotos).isEmpty();
  if (kind == u"2") return type == u"1";
  if (kind == u"3") return type == u"2";
  if (kind == u"4") return type == u"3";
  return true;
}

bool SearchHolds(const Row& row, const QString& text) {
  if (text.isEmpty()) return true;
  for (int column : {SearchText, SearchOwner, SearchPlace, SearchName})
    if (row.value(column).contains(text, Qt::CaseInsensitive)) return true;
  return false;
}

// An actors list: slot 0 rows, slot 1 pages, columns 2 to 31, 3 the name.
ColumnLayout ActorsLayout() {
  ColumnLayout layout{0, {}, 32};
  for (int column = 2; column <= 31; ++column) layout.columns.push_back(column);
  return layout;
}
const ColumnLayout kActorsLayout = ActorsLayout();
const QString kActorsCommand = QStringLiteral("ZR_SOCIAL_ACTORS_LIST");
constexpr int kActorName = 3;
constexpr int kActorsPageSize = 10;

// Every row of a list the demo gives page by page: the request's `pageSlot`
// asks for a page from 1, the reply's `pagesSlot` tells how many there are.
std::vector<Row> AllPages(const QString& command, QStringList ask, int pageSlot,
                          const ColumnLayout& layout, int pagesSlot, const DemoAnswer& demo) {
  std::vector<Row> rows;
  for (int page = 1, pages = 1; page <= pages && page <= 100; ++page) {
    ask[pageSlot] = QString::number(page);
    const QStringList reply = demo(command, ask).value_or(QStringList());
    pages = reply.value(pagesSlot).toInt();
    for (int row = 0; row < RowCount(reply, layout); ++row)
      rows.push_back(RowAt(reply, layout, row));
  }
  return rows;
}

// Page `page` (from 1; "-1" is the first) of `found`, the page count in `pagesSlot`.
QStringList PageOf(const std::vector<Row>& found, const QString& page, int size,
                   const ColumnLayout& layout, int pagesSlot) {
  const qsizetype total = qsizetype(found.size());
  const qsizetype from = std::min<qsizetype>((std::max(1, page.toInt()) - 1) * size, total);
  const qsizetype to = std::min<qsizetype>(from + size, total);
  QStringList reply = EmptyPage(layout);
  PrependRows(reply, layout, {found.begin() + from, found.begin() + to});
  reply[pagesSlot] = QString::number((total + size - 1) / size);
  return reply;
}

}  // namespace

void Search::Register(SessionHandlers& handlers) {
  handlers.insert(kSearchCommand, Bound(this, &Search::Find));
}

std::optional<SessionAnswer> Search::Find(const QStringList& s, const DemoAnswer& demo) {
  const QString text = s.value(0).trimmed();
  std::vector<Row> found = AllPages(kSearchCommand, s, 3, kSearchLayout, kSearchPages, demo);
  std::erase_if(found, [&s, &text](const Row& row) {
    return !SearchOfKind(row, s.value(4)) || !SearchHolds(row, text);
  });
  QStringList reply = PageOf(found, s.value(3), kSearchPageSize, kSearchLayout, kSearchPages);
  reply[kSearchFound] = QString::number(found.size());
  return SessionAnswer{reply, QStringLiteral("session:search"), {0, 3, 4}};
}

// Slot 6 the text typed, 10 the page ("-1": the first of a new search).
std::optional<SessionAnswer> Search::FindActors(const QStringList& s, const DemoAnswer& demo) {
  const QString text = s.value(6).trimmed();
  if (text.isEmpty()) return std::nullopt;
  QStringList ask = s;
  ask[6] = QString();
  std::vector<Row> found = AllPages(kActorsCommand, ask, 10, kActorsLayout, 1, demo);
  std::erase_if(found, [&text](const Row& row) {
    return !row.value(kActorName).contains(text, Qt::CaseInsensitive);
  });
  return SessionAnswer{PageOf(found, s.value(10), kActorsPageSize, kActorsLayout, 1),
                       QStringLiteral("session:actors-search"),
                       {0, 5, 6, 8, 10}};
}

}  // namespace zr::sim
