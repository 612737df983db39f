// A product's serial numbers as the seller edits them before one save: the
// rows shown, and which of them are new, corrected or deleted.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/settings/RegionalSettings.h"

namespace zr::market {

struct TSerialNumberRow {
  QString Reference, SerialNumber, Expiry;
  QString ServerID;  // empty for a row not yet saved
  int LocalKey = 0;
  bool Corrected = false;
};

// The reply columns of one page.
struct TSerialNumberPage {
  QStringList References, SerialNumbers, Expiries, ServerIDs;
  int Count = 0;
  int Pages = 0;
};

// The save's lists, each value to be followed by the field separator.
struct TSerialNumberChanges {
  QStringList NewReferences, NewSerialNumbers, NewExpiries;
  QStringList CorrectedReferences, CorrectedSerialNumbers, CorrectedExpiries, CorrectedIDs;
  QStringList DeletedIDs;
};

class TSerialNumberList final {
 public:
  const std::vector<TSerialNumberRow>& Rows() const { return rows_; }
  int ModifRow() const { return modifRow_; }

  // The page's rows replace the grid; the tracking is emptied.
  void Display(const TSerialNumberPage& page);
  // Appends a row, or writes the row being corrected. False (nothing
  // changes) while the serial number is empty.
  bool Insert(const QString& reference, const QString& serialNumber, const QString& expiry);
  // Takes a row back for correction; refused with fewer than two rows.
  bool BeginCorrect(int row);
  void Cancel() { modifRow_ = -1; }
  void Delete(int row);
  void ClearTracking();

  // The import dialog's four texts: three value columns, each value
  // followed by ",", then the three field names joined by ",". Expiries that
  // are no short date are dropped.
  void Import(const QStringList& texts, const settings::FormatSettings& fs);

  TSerialNumberChanges Changes() const;

 private:
  void Append(const QString& reference, const QString& serialNumber, const QString& expiry,
              const QString& serverID);

  std::vector<TSerialNumberRow> rows_;
  int modifRow_ = -1;
  int rowIndex_ = 0;  // only grows: keys stay unique over loads
  QStringList modified_, deleteServerSave_;
  std::vector<int> deleteServer_, deleteLocal_;
};

// The save separator cannot stand inside a value: every later column would
// shift.
QString WithoutSeparator(QString text);

}  // namespace zr::market
