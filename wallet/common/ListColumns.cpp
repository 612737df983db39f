// Grid rows of a list reply through its column table.
#include "wallet/common/ListColumns.h"

#include <cmath>

#include "apps/common/PagerReader.h"
#include "core/services/TextHelpers.h"
#include "core/windows/logic/GridTotals.h"

namespace zr::wallet {
namespace {

// Turns a list reply into grid rows, driven by a column table. ReadListOutcome separates failed
// requests from replies, ReadListPage walks the rows, and RowCells formats each cell through
// ReadCell. ReplySlots fixes the order in which columns are fetched, and the row code relies on it
// to match cells and find the key. The table's Unreadable rule decides what one bad value does to
// its row and the rest.
QString Settlement(double value, const settings::FormatSettings& fs) {
  // Through 15 digits first, so 2.675 (2.67499.. in binary) rounds as written.
  const double scaled = QString::number(value * 100.0, 'g', 15).toDouble();
  const double rounded = std::round(scaled) / 100.0;
  QString text = QString::number(rounded, 'g', 15);
  text.replace(QLatin1Char('.'), fs.DecimalSeparator);
  return text;
}

// With the captions "False" and "True", "1" shows "True", while "2" or a non-number is shown as
// received.
QString Caption(const QStringList& captions, const QString& text) {
  bool ok = false;
  const int index = text.toInt(&ok);
  return ok && index >= 0 && index < captions.size() ? captions[index] : text;
}

// The row's cells; none when a value does not read and the list does not
// show such values as received.
std::optional<QStringList> RowCells(const TListColumns& columns, const apps::TPagedReply& paged,
                                    int r, const settings::FormatSettings& fs) {
  QStringList cells;
  cells.reserve(qsizetype(columns.Columns.size()));
  for (size_t c = 0; c < columns.Columns.size(); ++c) {
    const QString& text = paged.Columns[c][r];
    std::optional<QString> cell = ReadCell(columns.Columns[c], text, fs);
    // One bad value discards the whole row, including cells already read.
    if (!cell && columns.Unreadable != TUnreadable::ShownAsReceived) return std::nullopt;
    cells << cell.value_or(text);
  }
  return cells;
}

}  // namespace

QStringList TListColumns::Headers() const {
  QStringList headers;
  for (const TListColumn& column : Columns) headers << column.Header;
  return headers;
}

std::vector<int> TListColumns::ReplySlots() const {
  std::vector<int> slotList;
  slotList.reserve(Columns.size() + 1);
  for (const TListColumn& column : Columns) slotList.push_back(column.Slot);
  // Slot 0 is a valid key slot; only a negative one means no key. Appending it last puts the key
  // right after the grid's columns.
  if (KeySlot >= 0) slotList.push_back(KeySlot);
  return slotList;
}

std::optional<QString> ReadCell(const TListColumn& column, const QString& text,
                                const settings::FormatSettings& fs) {
  switch (column.Format) {
    case TCellFormat::Text:
      return text;
    case TCellFormat::Caption:
      return Caption(column.Captions, text);
    case TCellFormat::Amount:
    case TCellFormat::Settlement: {
      const std::optional<double> value = core::services::StrToFloatZR(text.trimmed());
      // Infinity and NaN count as unreadable, just like text that is no number.
      if (!value || !std::isfinite(*value)) return std::nullopt;
      return column.Format == TCellFormat::Amount ? core::windows::FormatTotal(*value, fs)
                                                  : Settlement(*value, fs);
    }
  }
  return text;
}

QString FormatCell(const TListColumn& column, const QString& text,
                   const settings::FormatSettings& fs) {
  return ReadCell(column, text, fs).value_or(text);
}

TListPage ReadListPage(const TListColumns& columns, const core::Reply& reply,
                       const settings::FormatSettings& fs) {
  const apps::TPagedReply paged =
      apps::ReadPagedReply(reply, columns.ReplySlots(), columns.PagesSlot);
  TListPage page;
  page.Pages = paged.Pages;
  page.Rows.reserve(size_t(paged.Rows));
  for (int r = 0; r < paged.Rows && !page.Ended; ++r) {
    std::optional<QStringList> cells = RowCells(columns, paged, r, fs);
    // Set before the row is added, so the failing row still appears, empty. If the third of five
    // rows fails, EndsDisplay gives three rows and EndsRow gives all five.
    page.Ended = !cells && columns.Unreadable == TUnreadable::EndsDisplay;
    apps::TGridRow row;
    row.Cells = cells ? std::move(*cells) : QStringList(qsizetype(columns.Columns.size()));
    // The index is one past the last grid column: with three columns, the key is in
    // paged.Columns[3]. An unreadable row gets no key.
    if (cells && columns.KeySlot >= 0) row.Key = paged.Columns[columns.Columns.size()][r];
    page.Rows.push_back(std::move(row));
  }
  return page;
}

TListOutcome ReadListOutcome(const TListColumns& columns, const core::RequestResult& result,
                             const settings::FormatSettings& fs) {
  // A missing Page marks failure; a reply without rows still carries a page, only an empty one.
  if (!result) return {std::nullopt, result.Error().message};
  return {ReadListPage(columns, *result, fs), {}};
}

TListOutcome ReadListOrRefusal(const TListColumns& columns, const core::RequestResult& result,
                               const settings::FormatSettings& fs) {
  // A failed request skips this test and gets its error message from ReadListOutcome.
  if (result && (!result->Int(0) || !result->Int(columns.PagesSlot)))
    return {std::nullopt, result->Text(1)};
  return ReadListOutcome(columns, result, fs);
}

const QStringList& FalseTrueCaptions() {
  static const QStringList captions{QStringLiteral("False"), QStringLiteral("True")};
  return captions;
}

}  // namespace zr::wallet
