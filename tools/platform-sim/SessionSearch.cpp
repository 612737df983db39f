// Filtering and paging the search in an item's actors.
#include "tools/platform-sim/SessionSearch.h"

#include <algorithm>

#include "tools/platform-sim/SessionRows.h"

namespace zr::sim {
namespace {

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
  handlers.insert(kActorsCommand, Bound(this, &Search::FindActors));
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
