// A table kept as parallel lists, one per named column, row i of every list
// belonging to item i. Row operations act on every column at the same row;
// a column shorter than the row is skipped, never indexed past its end.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace zr::apps {

// How a lookup compares texts.
enum class TCaseRule {
  Exact,
  AnyCase,    // every letter's case ignored
  AsciiCase,  // only A-Z folded to a-z
};

class TParallelTable final {
 public:
  explicit TParallelTable(QStringList names);

  int ColumnCount() const { return int(columns_.size()); }
  const QStringList& Names() const { return names_; }
  // -1 when no column has that name.
  int ColumnIndex(const QString& name) const;

  const QStringList& Column(int column) const { return columns_[size_t(column)]; }
  void SetColumn(int column, QStringList entries);
  int Size(int column) const { return int(columns_[size_t(column)].size()); }
  // Empty text for a row past the column's end.
  QString Entry(int column, int row) const;
  // Skipped when the column has no such row.
  void Write(int column, int row, const QString& value);

  // One value per column, in column order; missing values append empty text.
  // Columns shorter than the first (the rows' column) are first padded with
  // empty text, so that the new row lands at the same position in all.
  void Append(const QStringList& values);
  // Each column that holds both rows swaps them.
  void Swap(int a, int b);
  // Each column that holds the row drops it.
  void Remove(int row);
  void Clear();
  // The first row of the column equal to text under the rule; -1 when none.
  int Lookup(int column, const QString& text, TCaseRule rule) const;

  // `from` replaced by `to` in every entry of the column.
  void Replace(int column, const QString& from, const QString& to);
  // Brings the column to exactly `rows` entries: missing ones take `fill`.
  void Fit(int column, int rows, const QString& fill);

 private:
  QStringList names_;
  std::vector<QStringList> columns_;
};

// True when a and b are equal under the rule.
bool SameText(const QString& a, const QString& b, TCaseRule rule);

}  // namespace zr::apps
