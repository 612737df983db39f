// The editor's query tabs seen as records numbered from 1.
#include "script/builtins/queries/EditorQueryGrid.h"

#include "script/builtins/frame/AsciiCase.h"
#include "script/services/EditorResultPages.h"

namespace zr::builtins {

namespace {
// Presents one tab of the editor's Queries page as a record grid by forwarding each call with the
// fixed page and the tab number. It holds no data of its own, so the pages object must outlive it.
constexpr TResultPage kPage = TResultPage::Queries;
}

int TEditorQueryGrid::Records() const {
  return pages_.RowCount(kPage, tab_);
}

int TEditorQueryGrid::Columns() const {
  return pages_.ColumnCount(kPage, tab_);
}

QStringList TEditorQueryGrid::Headers() const {
  return pages_.Headers(kPage, tab_);
}

QList<int> TEditorQueryGrid::ColumnsNamed(const QString& UpperField) const {
  // Several headers may match, and each is returned. UpperField must already be upper-cased, or
  // its small letters match nothing.
  QList<int> columns;
  const QStringList headers = Headers();
  for (int column = 0; column < headers.size(); ++column)
    if (AsciiUpper(headers[column]) == UpperField) columns.append(column);
  return columns;
}

QString TEditorQueryGrid::Cell(int Column, int Record) const {
  // Records count from 1 and the page's rows from 0, so record 1 reads row 0.
  return pages_.Cell(kPage, tab_, Column, Record - 1);
}

int TEditorQueryGrid::Current() const {
  return pages_.CurrentRow(kPage, tab_);
}

void TEditorQueryGrid::SetCurrent(int Record) {
  // Passed on unshifted, just as Current returns it, unlike the record number in Cell.
  pages_.SetCurrentRow(kPage, tab_, Record);
}

void TEditorQueryGrid::RemoveRecords() {
  pages_.SetRowCount(kPage, tab_, 0);
}

}  // namespace zr::builtins
