// Row removal and CSV export of grids.
#include "core/services/GridHelpers.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QStringList>

#include "core/windows/logic/DialogProvider.h"

namespace zr::core::services {
namespace {

// Removes single rows from a grid's model and writes a grid as semicolon-separated text to a file
// the user names. GridSaveToCSV asks for the name first and builds the text with GridCsvText only
// once the file is open, so a cancelled dialog does no work.
QString CsvCell(const QString& text) {
  return text.contains(QStringLiteral("\r\n")) ? QLatin1Char('"') + text + QLatin1Char('"') : text;
}

}  // namespace

void DeleteRow(int ARowIndex, QAbstractItemModel* AGrid) {
  if (!AGrid || ARowIndex < 0) return;
  const int rows = AGrid->rowCount();
  // An index equal to the row count is let through: with 5 rows, 4 and 5 both remove row 4, while
  // 6 removes nothing.
  if (rows == 0 || ARowIndex > rows) return;
  AGrid->removeRow(ARowIndex == rows ? rows - 1 : ARowIndex);
}

QByteArray GridCsvText(const QAbstractItemModel& grid) {
  QStringList cells;
  for (int c = 0; c < grid.columnCount(); ++c)
    cells.append(CsvCell(grid.headerData(c, Qt::Horizontal).toString()));
  QString text = cells.join(QLatin1Char(';'));
  for (int r = 0; r < grid.rowCount(); ++r) {
    cells.clear();
    for (int c = 0; c < grid.columnCount(); ++c)
      cells.append(CsvCell(grid.index(r, c).data().toString()));
    text += QStringLiteral("\r\n") + cells.join(QLatin1Char(';'));
  }
  return text.toUtf8();
}

bool GridSaveToCSV(const QAbstractItemModel* StringGrid) {
  if (!StringGrid || StringGrid->columnCount() == 0) return false;
  const QString chosen = windows::DialogProvider()->SaveFileName(QString());
  if (chosen.isEmpty()) return false;
  const QString name = chosen + QStringLiteral(".csv");
  QFile::remove(name);
  QFile file(name);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray text = GridCsvText(*StringGrid);
  // A short write, or -1 on an error, differs from the size and so returns false.
  return file.write(text) == text.size();
}

}  // namespace zr::core::services
