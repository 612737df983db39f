// The rows of one relation list: only the rows near the visible part exist
// as widgets; scrolling binds the pooled rows to the records coming into
// view, so a list of any length keeps a screenful or two of widgets.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "social/relations/windows/DataRepeaterContacts.h"

class QScrollArea;
class QWidget;

namespace zr::social::relations {

class TContactsRowPool {
 public:
  // Fills a row with the list's record `item` (the row's Index is set).
  using TBind = std::function<void(TDataRepeaterContacts& row, size_t item)>;

  // The rows live in a canvas inserted before the closing spacer of `box`,
  // the widget `area` scrolls.
  TContactsRowPool(TRelationList list, QScrollArea* area, QWidget* box, TRowHandlers handlers,
                   TBind bind);
  ~TContactsRowPool();
  TContactsRowPool(const TContactsRowPool&) = delete;
  TContactsRowPool& operator=(const TContactsRowPool&) = delete;

  // The records shown, as indexes into the list's records in list order;
  // every row is bound again.
  void Show(std::vector<size_t> items);
  // Takes one record out of the list; the rows below move up.
  void Remove(size_t item);
  // The row bound to the record, if it exists now.
  TDataRepeaterContacts* RowOf(size_t item) const;

  // The bound rows, in list order.
  const std::vector<TDataRepeaterContacts*>& Rows() const { return rows_; }
  // Shown records below the last bound row.
  size_t RowsBelow() const;

  // Binds the rows the visible part needs now (scrolling, resizing).
  void Place();

 private:
  TDataRepeaterContacts* TakeRow();
  int Pitch() const { return rowHeight_ + spacing_; }
  void KeepTabOrder();

  TRelationList list_;
  QScrollArea* area_;
  QWidget* canvas_;
  TRowHandlers handlers_;
  TBind bind_;
  std::vector<size_t> items_;
  std::vector<TDataRepeaterContacts*> rows_;
  // Pooled rows bound to nothing, hidden.
  std::vector<TDataRepeaterContacts*> spare_;
  size_t lastBound_ = 0;  // the shown position after the last bound row
  int rowHeight_ = 0;
  int spacing_ = 0;
};

}  // namespace zr::social::relations
