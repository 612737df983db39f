// Serial-number tracking without widgets.
#include "market/catalogue/SerialNumberList.h"

#include <algorithm>

#include "core/services/TextHelpers.h"

namespace zr::market {
namespace {

// Keeps the rows of a serial-number grid and records the edits made to them until one save
// collects them. Display starts a fresh page, Insert, Delete and Import change the rows, and
// Changes turns the result into lists for the request. A row with an empty ServerID counts as new;
// corrected and deleted rows are followed by their server identifier. Here an empty text gives no
// entries, where a plain split would give one empty entry.
QStringList SplitKeepingEmpty(const QString& text) {
  if (text.isEmpty()) return {};
  return text.split(QLatin1Char(','));
}

template <class List, class Value>
void AddOnce(List& list, const Value& value) {
  // A row corrected twice must be listed once, or its values would be sent twice.
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

}  // namespace

QString WithoutSeparator(QString text) {
  text.remove(QLatin1Char('`'));
  return text;
}

// The key is raised before use, so the first row gets 1. Display does not reset the counter.
void TSerialNumberList::Append(const QString& reference, const QString& serialNumber,
                               const QString& expiry, const QString& serverID) {
  rows_.push_back({WithoutSeparator(reference), WithoutSeparator(serialNumber),
                   WithoutSeparator(expiry), serverID, ++rowIndex_, false});
}

void TSerialNumberList::Display(const TSerialNumberPage& page) {
  rows_.clear();
  modifRow_ = -1;
  // value(i) gives an empty text past the end, so a column shorter than Count leaves blanks
  // instead of reading out of range.
  for (int i = 0; i < page.Count; ++i)
    Append(page.References.value(i), page.SerialNumbers.value(i), page.Expiries.value(i),
           page.ServerIDs.value(i));
  ClearTracking();
}

void TSerialNumberList::ClearTracking() {
  modified_.clear();
  deleteServerSave_.clear();
  deleteServer_.clear();
  deleteLocal_.clear();
}

bool TSerialNumberList::Insert(const QString& reference, const QString& serialNumber,
                               const QString& expiry) {
  if (serialNumber.isEmpty()) return false;
  // No valid row is being corrected, so the values form a new row with no server identifier.
  if (modifRow_ < 0 || modifRow_ >= int(rows_.size())) {
    Append(reference, serialNumber, expiry, QString());
  } else {
    TSerialNumberRow& row = rows_[modifRow_];
    const QString ref = WithoutSeparator(reference), sn = WithoutSeparator(serialNumber),
                  exp = WithoutSeparator(expiry);
    // The comparison uses the stripped values, so typing a separator that gets removed does not
    // count as a correction.
    if (row.Reference != ref || row.SerialNumber != sn || row.Expiry != exp) {
      row.Reference = ref;
      row.SerialNumber = sn;
      row.Expiry = exp;
      row.Corrected = true;
      // A row not saved yet needs no correction entry: Changes sends it as new with its current
      // values.
      if (!row.ServerID.isEmpty()) AddOnce(modified_, row.ServerID);
    }
  }
  modifRow_ = -1;
  return true;
}

bool TSerialNumberList::BeginCorrect(int row) {
  if (rows_.size() < 2 || row < 0 || row >= int(rows_.size())) return false;
  modifRow_ = row;
  return true;
}

void TSerialNumberList::Delete(int row) {
  if (row < 0 || row >= int(rows_.size())) return;
  const TSerialNumberRow& r = rows_[row];
  AddOnce(r.ServerID.isEmpty() ? deleteLocal_ : deleteServer_, r.LocalKey);
  deleteServerSave_.append(r.ServerID);
  rows_.erase(rows_.begin() + row);
  // The row being corrected must stay the same one after the erase: with row 4 in correction,
  // deleting row 2 moves it to 3.
  if (modifRow_ == row)
    modifRow_ = -1;
  else if (modifRow_ > row)
    --modifRow_;
}

void TSerialNumberList::Import(const QStringList& texts, const settings::FormatSettings& fs) {
  if (texts.size() < 4) return;
  const QStringList names = SplitKeepingEmpty(texts[3]);
  QStringList columns[3];
  for (int c = 0; c < 3; ++c) columns[c] = SplitKeepingEmpty(texts[c]);
  rows_.reserve(rows_.size() + columns[0].size());
  // The first column sets the number of rows; the other two are read by the same index.
  for (int i = 0; i < columns[0].size(); ++i) {
    QString reference, serialNumber, expiry;
    // The names tell which field a column holds, so the three columns may come in any order.
    for (int c = 0; c < 3 && c < names.size(); ++c) {
      const QString value = columns[c].value(i);
      if (names[c] == QLatin1String("Reference"))
        reference = value;
      else if (names[c] == QLatin1String("SerialNumber"))
        serialNumber = value;
      else if (names[c] == QLatin1String("Expiry") && core::services::ReadShortDate(value, fs))
        expiry = value;
    }
    Append(reference, serialNumber, expiry, QString());
  }
}

TSerialNumberChanges TSerialNumberList::Changes() const {
  TSerialNumberChanges c;
  for (const TSerialNumberRow& row : rows_) {
    // Rows without a serial number are not sent. Import can leave one: "A1,A2," splits into three
    // parts, the last of them empty.
    if (row.SerialNumber.isEmpty() || !row.ServerID.isEmpty()) continue;
    c.NewReferences.append(row.Reference);
    c.NewSerialNumbers.append(row.SerialNumber);
    c.NewExpiries.append(row.Expiry);
  }
  for (const QString& id : modified_) {
    // A corrected row may have been deleted since. Its identifier then goes out with three empty
    // values, which keeps the four corrected lists equal in length.
    const auto it = std::find_if(rows_.rbegin(), rows_.rend(),
                                 [&](const TSerialNumberRow& r) { return r.ServerID == id; });
    const bool found = it != rows_.rend();
    c.CorrectedReferences.append(found ? it->Reference : QString());
    c.CorrectedSerialNumbers.append(found ? it->SerialNumber : QString());
    c.CorrectedExpiries.append(found ? it->Expiry : QString());
    c.CorrectedIDs.append(id);
  }
  c.DeletedIDs = deleteServerSave_;
  return c;
}

}  // namespace zr::market
