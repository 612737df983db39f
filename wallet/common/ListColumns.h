// A paged list's columns as data: which reply slot fills each grid column,
// its header and how its text is shown; the grid rows of one reply.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "apps/common/GridModel.h"
#include "core/request/RequestResult.h"
#include "platform/settings/RegionalSettings.h"

namespace zr::wallet {

enum class TCellFormat {
  Text,
  Amount,      // "#,##0.0"
  Caption,     // an index into the column's captions
  Settlement,  // two decimals at most, halves away from zero, no trailing zeros
};

struct TListColumn {
  TListColumn(int slot, QString header, TCellFormat format = TCellFormat::Text,
              QStringList captions = {}, bool hidden = false)
      : Slot(slot),
        Header(std::move(header)),
        Format(format),
        Captions(std::move(captions)),
        Hidden(hidden) {}

  int Slot = 0;
  QString Header;
  TCellFormat Format = TCellFormat::Text;
  QStringList Captions;
  bool Hidden = false;
};

// What a value its column's format cannot read does to the rows shown.
enum class TUnreadable {
  ShownAsReceived,  // the text stands in its cell
  EndsRow,          // the row stays empty; the next rows are shown
  EndsDisplay,      // the row stays empty and is the last; the pager is left as it was
};

struct TListColumns {
  std::vector<TListColumn> Columns;
  int PagesSlot = 0;
  // The reply slot of each row's identifier (the grid's key); -1 for none.
  int KeySlot = -1;
  TUnreadable Unreadable = TUnreadable::ShownAsReceived;

  QStringList Headers() const;
  // The columns' slots in grid order, then the key's.
  std::vector<int> ReplySlots() const;
};

// The cell's text; none when the value does not read as its format asks.
std::optional<QString> ReadCell(const TListColumn& column, const QString& text,
                                const settings::FormatSettings& fs);
// As above, values that do not read shown as received.
QString FormatCell(const TListColumn& column, const QString& text,
                   const settings::FormatSettings& fs);

struct TListPage {
  std::vector<apps::TGridRow> Rows;
  int Pages = 0;
  // An unreadable value ended the rows (TUnreadable::EndsDisplay).
  bool Ended = false;
};
TListPage ReadListPage(const TListColumns& columns, const core::Reply& reply,
                       const settings::FormatSettings& fs);

// A list load's outcome: its page, or the text to alert with.
struct TListOutcome {
  std::optional<TListPage> Page;
  QString Failure;
};
TListOutcome ReadListOutcome(const TListColumns& columns, const core::RequestResult& result,
                             const settings::FormatSettings& fs);

// As above, but a reply whose row or page count is no number is a refusal
// carrying its text in slot 1.
TListOutcome ReadListOrRefusal(const TListColumns& columns, const core::RequestResult& result,
                               const settings::FormatSettings& fs);

// "False", "True" of the settled flags.
const QStringList& FalseTrueCaptions();

}  // namespace zr::wallet
