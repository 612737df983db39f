// The script editor's result pages as the built-ins see them during the editor's own test run:
// tabs of text grids on the "Array Variables", "JSON Variables" and "SQL Queries" pages.
#pragma once

#include <QString>
#include <QStringList>

namespace zr::interp {
class TRunState;
}

namespace zr::builtins {

enum class TResultPage { Arrays, Json, Queries };

// Rows count data rows only: the header row is apart (Headers); column 0 is the fixed column.
// Every call comes on the main thread, during the editor's test run; a bad tab, row or column
// is ignored. The editor owns the tabs and frees them at its next test run.
class IEditorResultPages {
 public:
  virtual ~IEditorResultPages() = default;

  // The editor's current test run; the pages change only for a run with the same identifier.
  virtual QString ExecutionID() const = 0;

  // The tab kept under Key on Page (an array's name, "[" + name + "]" for a grid), or -1.
  virtual int FindTab(TResultPage Page, const QString& Key) const = 0;
  // Appends a tab with these column headers and no data row; its index.
  virtual int AddTab(TResultPage Page, const QString& Key, const QStringList& Headers) = 0;

  virtual int RowCount(TResultPage Page, int Tab) const = 0;
  virtual int ColumnCount(TResultPage Page, int Tab) const = 0;
  // Grows with empty rows or cuts from the end.
  virtual void SetRowCount(TResultPage Page, int Tab, int Rows) = 0;
  // Grows with empty columns or cuts from the end; Headers keep their first entries.
  virtual void SetHeaders(TResultPage Page, int Tab, const QStringList& Headers) = 0;
  virtual void SetCell(TResultPage Page, int Tab, int Column, int Row, const QString& Text) = 0;
  // The column headers, and one cell's text ("" for a bad tab, row or column).
  virtual QStringList Headers(TResultPage Page, int Tab) const = 0;
  virtual QString Cell(TResultPage Page, int Tab, int Column, int Row) const = 0;
  // A query tab's current record: 1 for the first data row, -1 for none; scripts move it.
  virtual int CurrentRow(TResultPage Page, int Tab) const = 0;
  virtual void SetCurrentRow(TResultPage Page, int Tab, int Row) = 0;
  // Removes the row; the rows below move up.
  virtual void DeleteRow(TResultPage Page, int Tab, int Row) = 0;
  virtual void SetCaption(TResultPage Page, int Tab, const QString& Caption) = 0;
  // Makes the tab the page's active one.
  virtual void Activate(TResultPage Page, int Tab) = 0;
};

// The editor registers its pages while it lives (null when it goes); main thread only.
void SetEditorResultPages(IEditorResultPages* Pages);

// The pages a built-in of this run updates: the editor's, when the run is the editor's own test
// run (no server script, not in production, stand-alone engine type 0, a simulation session and
// the editor's ExecutionID); null otherwise, and then nothing is shown.
IEditorResultPages* ResultPagesFor(const interp::TRunState& Compiler);

}  // namespace zr::builtins
