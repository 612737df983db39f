// The parallel table's row operations.
#include "apps/common/ParallelTable.h"

#include <utility>

namespace zr::apps {
namespace {

// Keeps a table as separate lists whose lengths may differ, since SetColumn and Fit touch one
// column alone. Row operations therefore test the row against each list, while the column index
// goes unchecked and must come from a valid position. Lookup compares through SameText, which uses
// this fold for its ASCII rule.
QChar FoldAscii(QChar c) {
  const char16_t u = c.unicode();
  return u >= u'A' && u <= u'Z' ? QChar(char16_t(u + (u'a' - u'A'))) : c;
}

}  // namespace

bool SameText(const QString& a, const QString& b, TCaseRule rule) {
  switch (rule) {
    case TCaseRule::Exact:
      return a == b;
    case TCaseRule::AnyCase:
      return a.compare(b, Qt::CaseInsensitive) == 0;
    // Under this rule "AB" equals "ab", but "É" and "é" differ; AnyCase takes both pairs as equal.
    case TCaseRule::AsciiCase:
      // Unequal lengths must leave here, or the loop would index past the end of a shorter b.
      if (a.size() != b.size()) return false;
      for (qsizetype i = 0; i < a.size(); ++i)
        if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
      return true;
  }
  return false;
}

// names_ is declared before columns_ and so is filled first; the column count has to come from the
// member, because the parameter has already been moved from.
TParallelTable::TParallelTable(QStringList names)
    : names_(std::move(names)), columns_(size_t(names_.size())) {}

// The -1 for an unknown name must be caught before it is passed on as a column, where the cast to
// size_t would make it a huge index.
int TParallelTable::ColumnIndex(const QString& name) const {
  return int(names_.indexOf(name));
}

void TParallelTable::SetColumn(int column, QStringList entries) {
  columns_[size_t(column)] = std::move(entries);
}

QString TParallelTable::Entry(int column, int row) const {
  const QStringList& list = columns_[size_t(column)];
  return row >= 0 && row < list.size() ? list[row] : QString();
}

void TParallelTable::Write(int column, int row, const QString& value) {
  QStringList& list = columns_[size_t(column)];
  if (row >= 0 && row < list.size()) list[row] = value;
}

void TParallelTable::Append(const QStringList& values) {
  // The row count is taken before the loop, because appending to column 0 changes its size. With 3
  // rows in column 0 and 1 in column 2, column 2 gets two empty texts and then its value.
  const qsizetype rows = columns_.empty() ? 0 : columns_[0].size();
  for (size_t c = 0; c < columns_.size(); ++c) {
    while (columns_[c].size() < rows) columns_[c].append(QString());
    columns_[c].append(qsizetype(c) < values.size() ? values[qsizetype(c)] : QString());
  }
}

void TParallelTable::Swap(int a, int b) {
  // Negative rows are refused here because the loop tests only the upper end.
  if (a < 0 || b < 0) return;
  for (QStringList& list : columns_)
    if (a < list.size() && b < list.size()) list.swapItemsAt(a, b);
}

void TParallelTable::Remove(int row) {
  if (row < 0) return;
  for (QStringList& list : columns_)
    if (row < list.size()) list.removeAt(row);
}

void TParallelTable::Clear() {
  for (QStringList& list : columns_) list.clear();
}

int TParallelTable::Lookup(int column, const QString& text, TCaseRule rule) const {
  const QStringList& list = columns_[size_t(column)];
  for (qsizetype i = 0; i < list.size(); ++i)
    if (SameText(list[i], text, rule)) return int(i);
  return -1;
}

void TParallelTable::Replace(int column, const QString& from, const QString& to) {
  for (QString& entry : columns_[size_t(column)]) entry.replace(from, to);
}

void TParallelTable::Fit(int column, int rows, const QString& fill) {
  QStringList& list = columns_[size_t(column)];
  if (list.size() > rows) list.resize(rows);
  while (list.size() < rows) list.append(fill);
}

}  // namespace zr::apps
