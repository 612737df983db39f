// The arrays page's tabs: an array's under its name, a grid's under "[" + name + "]".
#include "script/builtins/frame/ArrayEditorView.h"

namespace zr::builtins {
namespace {

// Mirrors the script's arrays and grids into tabs of the editor's page object, which holds all the
// state; nothing is kept here. The calls that add or load find their tab or make one, while those
// that change, remove or clear leave a name without a tab alone. After rows change, the caption is
// rebuilt from the page's own counts and the tab is activated, so the row count must be set before
// the caption. Writing a single cell does neither.
constexpr TResultPage kArrays = TResultPage::Arrays;

// The brackets keep an array and a grid of the same name in separate tabs.
QString GridKey(const QString& name) {
  return u'[' + name + u']';
}

// Numbered from 0: three columns give Col0, Col1, Col2, and 0 gives an empty list.
QStringList GridHeaders(int columns) {
  QStringList headers;
  for (int c = 0; c < columns; ++c) headers << QStringLiteral("Col") + QString::number(c);
  return headers;
}

// The headers count only for a new tab. One that exists keeps its own, which is why the loading
// calls set them again afterwards.
int TabFor(IEditorResultPages& pages, TResultPage page, const QString& key,
           const QStringList& headers) {
  const int tab = pages.FindTab(page, key);
  return tab >= 0 ? tab : pages.AddTab(page, key, headers);
}

void CaptionItems(IEditorResultPages& pages, TResultPage page, int tab, const QString& name) {
  pages.SetCaption(page, tab,
                   name + QStringLiteral(" (") + QString::number(pages.RowCount(page, tab)) +
                       QStringLiteral(" Items)"));
}

void CaptionGrid(IEditorResultPages& pages, int tab, const QString& name) {
  pages.SetCaption(kArrays, tab,
                   name + QStringLiteral(" (") +
                       QString::number(pages.ColumnCount(kArrays, tab) - 1) +
                       QStringLiteral(" Columns) (") +
                       QString::number(pages.RowCount(kArrays, tab)) + QStringLiteral(" Lines)"));
}

void WriteRow(IEditorResultPages& pages, int tab, int row, const QStringList& cells) {
  for (int c = 0; c < cells.size(); ++c) pages.SetCell(kArrays, tab, c, row, cells[c]);
}

// Appends Cells, or the "Truncated" row once the limit is reached; false when nothing is shown.
bool AppendLimited(IEditorResultPages& pages, int tab, const QStringList& cells) {
  // Rows count from 0, so the current count is also the new row's position. With the limit of 126,
  // items fill rows 0 to 125, the next call writes "Truncated" into row 126, and from 127 rows on
  // nothing more is added.
  const int rows = pages.RowCount(kArrays, tab);
  if (rows > kShownItemsLimit) return false;
  pages.SetRowCount(kArrays, tab, rows + 1);
  if (rows < kShownItemsLimit) {
    WriteRow(pages, tab, rows, cells);
  } else {
    const int columns = pages.ColumnCount(kArrays, tab);
    for (int c = 0; c < columns; ++c) pages.SetCell(kArrays, tab, c, rows, "Truncated");
  }
  return true;
}

}  // namespace

void ShowListCleared(IEditorResultPages* Pages, TResultPage Page, const QString& Name) {
  if (!Pages) return;
  const int tab = Pages->FindTab(Page, Name);
  // A list that was never shown gets no tab just because it was cleared.
  if (tab < 0) return;
  Pages->SetRowCount(Page, tab, 0);
  CaptionItems(*Pages, Page, tab, Name);
  Pages->Activate(Page, tab);
}

void ShowArrayItemAdded(IEditorResultPages* Pages, const QString& Name, int Index,
                        const QStringList& Values) {
  if (!Pages) return;
  const QStringList headers{"Index", "Value1", "Value2", "Value3"};
  const int tab = TabFor(*Pages, kArrays, Name, headers);
  // The index text goes in front, so the values start at column 1. Past the limit the call ends
  // here, and the tab is neither captioned nor activated again.
  if (!AppendLimited(*Pages, tab, QStringList{QString::number(Index)} + Values)) return;
  CaptionItems(*Pages, kArrays, tab, Name);
  Pages->Activate(kArrays, tab);
}

void ShowArrayLoaded(IEditorResultPages* Pages, const QString& Name, const QStringList& Items) {
  if (!Pages) return;
  const QStringList headers{"Index", "Value"};
  const int tab = TabFor(*Pages, kArrays, Name, headers);
  // A tab made by adding items has four columns, a loaded array two, so the headers must be
  // replaced when the tab already existed.
  Pages->SetHeaders(kArrays, tab, headers);
  // The row count is set to the number of items before any cell is written. A load is not cut at
  // kShownItemsLimit.
  Pages->SetRowCount(kArrays, tab, int(Items.size()));
  for (int i = 0; i < Items.size(); ++i) WriteRow(*Pages, tab, i, {QString::number(i), Items[i]});
  CaptionItems(*Pages, kArrays, tab, Name);
  Pages->Activate(kArrays, tab);
}

void ShowArrayItemRemoved(IEditorResultPages* Pages, const QString& Name, int Index) {
  if (!Pages) return;
  const int tab = Pages->FindTab(kArrays, Name);
  if (tab < 0) return;
  Pages->DeleteRow(kArrays, tab, Index);
  CaptionItems(*Pages, kArrays, tab, Name);
  Pages->Activate(kArrays, tab);
}

void ShowArrayValue(IEditorResultPages* Pages, const QString& Name, int Index, int Dimension,
                    const QString& Value) {
  if (!Pages) return;
  const int tab = Pages->FindTab(kArrays, Name);
  // Column 0 holds the index, so dimension 0 goes to column 1 and dimension 2 to column 3.
  if (tab >= 0) Pages->SetCell(kArrays, tab, Dimension + 1, Index, Value);
}

void ShowGridRowAdded(IEditorResultPages* Pages, const QString& Name, const QStringList& Cells) {
  if (!Pages) return;
  const int tab = TabFor(*Pages, kArrays, GridKey(Name), GridHeaders(int(Cells.size())));
  if (!AppendLimited(*Pages, tab, Cells)) return;
  CaptionGrid(*Pages, tab, Name);
  Pages->Activate(kArrays, tab);
}

void ShowGridLoaded(IEditorResultPages* Pages, const QString& Name,
                    const QList<QStringList>& Columns) {
  if (!Pages) return;
  const QStringList headers = GridHeaders(int(Columns.size()));
  const int tab = TabFor(*Pages, kArrays, GridKey(Name), headers);
  Pages->SetHeaders(kArrays, tab, headers);
  // Column 0 decides the number of rows. With columns of 3 and 1 items the tab gets 3 rows and the
  // second column fills only row 0; items of a column beyond the row count are not shown.
  const int rows = Columns.isEmpty() ? 0 : int(Columns.front().size());
  Pages->SetRowCount(kArrays, tab, rows);
  for (int c = 0; c < Columns.size(); ++c)
    for (int r = 0; r < rows && r < Columns[c].size(); ++r)
      Pages->SetCell(kArrays, tab, c, r, Columns[c][r]);
  CaptionGrid(*Pages, tab, Name);
  Pages->Activate(kArrays, tab);
}

void ShowGridCell(IEditorResultPages* Pages, const QString& Name, int Column, int Row,
                  const QString& Value) {
  if (!Pages) return;
  const int tab = Pages->FindTab(kArrays, GridKey(Name));
  if (tab >= 0) Pages->SetCell(kArrays, tab, Column, Row, Value);
}

void ShowGridCleared(IEditorResultPages* Pages, const QString& Name) {
  if (!Pages) return;
  const int tab = Pages->FindTab(kArrays, GridKey(Name));
  if (tab < 0) return;
  Pages->SetRowCount(kArrays, tab, 0);
  // An emptied grid takes the list form of caption, such as "G (0 Items)", until an added row or a
  // load brings back the columns and lines form.
  CaptionItems(*Pages, kArrays, tab, Name);
  Pages->Activate(kArrays, tab);
}

}  // namespace zr::builtins
