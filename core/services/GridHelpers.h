// Grid helpers over an item model: removing a row and saving the grid as a
// CSV file chosen in the save dialog.
#pragma once

#include <QByteArray>
#include <QString>

class QAbstractItemModel;

namespace zr::core::services {

// Removes row ARowIndex; the row count itself removes the last row.
void DeleteRow(int ARowIndex, QAbstractItemModel* AGrid);
// The headers joined by ";", then CR LF and each row's cells joined by ";";
// a cell holding CR LF is put in double quotes. UTF-8.
QByteArray GridCsvText(const QAbstractItemModel& grid);
// Asks the dialog provider for a name and writes the CSV to that name +
// ".csv"; false when nothing was written.
bool GridSaveToCSV(const QAbstractItemModel* StringGrid);

}  // namespace zr::core::services
