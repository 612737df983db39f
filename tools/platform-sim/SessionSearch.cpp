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
constexpr int kSearchPageSize = 10;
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

}  // namespace

void Search::Register(SessionHandlers& handlers) {
  handlers.insert(kSearchCommand, Bound(this, &Search::Find));
}

std::optional<SessionAnswer> Search::Find(const QStringList& s, const DemoAnswer& demo) {
  const auto all = demo(kSearchCommand, s);
  if (!all) return std::nullopt;
  const QString text = s.value(0).trimmed();
  std::vector<Row> found;
  for (int row = 0; row < RowCount(*all, kSearchLayout); ++row) {
    Row cells = RowAt(*all, kSearchLayout, row);
    if (SearchOfKind(cells, s.value(4)) && SearchHolds(cells, text))
      found.push_back(std::move(cells));
  }
  const qsizetype page = std::max(1, s.value(3).toInt());
  const qsizetype from = std::min<qsizetype>((page - 1) * kSearchPageSize, found.size());
  const qsizetype to = std::min<qsizetype>(from + kSearchPageSize, found.size());
  QStringList reply = EmptyPage(kSearchLayout);
  PrependRows(reply, kSearchLayout, {found.begin() + from, found.begin() + to});
  reply[kSearchFound] = QString::number(found.size());
  reply[kSearchPages] = QString::number((found.size() + kSearchPageSize - 1) / kSearchPageSize);
  return SessionAnswer{reply, QStringLiteral("session:search"), {0, 3, 4}};
}

}  // namespace zr::sim
