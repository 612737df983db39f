// Rows sit at a fixed pitch in a canvas as tall as the whole list, so the
// scroll bar spans every record while only the rows in reach are widgets.
#include "social/relations/windows/ContactsRowPool.h"

#include <QApplication>
#include <QBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "ui_DataRepeaterContacts.h"

namespace zr::social::relations {
namespace {

// The row form's least height.
constexpr int kLeastHeight = 76;
// Reach below the visible part before the window has its size.
constexpr int kMinViewport = 600;
// Rows bound beyond each edge of the visible part, so a small scroll or a
// tab to the next row finds its row ready.
constexpr size_t kRowsAround = 2;

// Tells the pool its width changed: the rows follow it.
class TRowCanvas final : public QWidget {
 public:
  TRowCanvas(QWidget* parent, std::function<void()> resized)
      : QWidget(parent), resized_(std::move(resized)) {}
  void Forget() { resized_ = nullptr; }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    if (resized_) resized_();
  }

 private:
  std::function<void()> resized_;
};

}  // namespace

TContactsRowPool::TContactsRowPool(TRelationList list, QScrollArea* area, QWidget* box,
                                   TRowHandlers handlers, TBind bind)
    : list_(list), area_(area), handlers_(std::move(handlers)), bind_(std::move(bind)) {
  auto* layout = static_cast<QBoxLayout*>(box->layout());
  spacing_ = std::max(0, layout->spacing());
  canvas_ = new TRowCanvas(box, [this] { Place(); });
  canvas_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  canvas_->setFixedHeight(0);
  // Before the closing spacer.
  layout->insertWidget(layout->count() - 1, canvas_);
  QScrollBar* bar = area_->verticalScrollBar();
  // The canvas is the connections' context: they end with the widgets.
  QObject::connect(bar, &QScrollBar::valueChanged, canvas_, [this] { Place(); });
  QObject::connect(bar, &QScrollBar::rangeChanged, canvas_, [this] { Place(); });
}

TContactsRowPool::~TContactsRowPool() {
  // The widgets outlive the pool (their parent deletes them): they no longer call it.
  QObject::disconnect(area_->verticalScrollBar(), nullptr, canvas_, nullptr);
  static_cast<TRowCanvas*>(canvas_)->Forget();
}

TDataRepeaterContacts* TContactsRowPool::TakeRow() {
  if (!spare_.empty()) {
    TDataRepeaterContacts* row = spare_.back();
    spare_.pop_back();
    return row;
  }
  return new TDataRepeaterContacts(list_, {}, handlers_, canvas_);
}

void TContactsRowPool::Show(std::vector<size_t> items) {
  items_ = std::move(items);
  // Every bound row now shows another load: none is kept as it is.
  for (TDataRepeaterContacts* row : rows_) {
    row->Index = -1;
    spare_.push_back(row);
  }
  rows_.clear();
  if (!items_.empty() && rowHeight_ == 0) {
    // Rows are all one height: the form's hint with the first record.
    TDataRepeaterContacts* row = TakeRow();
    row->Index = int(items_.front());
    bind_(*row, items_.front());
    rowHeight_ = std::max(kLeastHeight, row->sizeHint().height());
    spare_.push_back(row);
  }
  Place();
}

void TContactsRowPool::Remove(size_t item) {
  const auto at = std::lower_bound(items_.begin(), items_.end(), item);
  if (at == items_.end() || *at != item) return;
  items_.erase(at);
  Place();
}

TDataRepeaterContacts* TContactsRowPool::RowOf(size_t item) const {
  for (TDataRepeaterContacts* row : rows_)
    if (row->Index == int(item)) return row;
  return nullptr;
}

size_t TContactsRowPool::RowsBelow() const {
  return items_.size() - std::min(items_.size(), lastBound_);
}

void TContactsRowPool::Place() {
  const size_t count = items_.size();
  const int height = count == 0 ? 0 : int(count) * Pitch() - spacing_;
  if (canvas_->height() != height) canvas_->setFixedHeight(height);
  size_t first = 0;
  size_t last = 0;
  if (count > 0) {
    const int top = std::max(0, area_->verticalScrollBar()->value() - canvas_->y());
    const int reach = std::max(area_->viewport()->height(), kMinViewport);
    const size_t inReach = size_t(reach / Pitch()) + 1 + 2 * kRowsAround;
    first = size_t(top / Pitch()) - std::min(size_t(top / Pitch()), kRowsAround);
    // A shorter load before the scroll bar has caught up: the list's end shows.
    first = std::min(first, count - std::min(count, inReach));
    last = std::min(count, first + inReach);
  }
  // Rows still in reach keep their record; the others return to the pool.
  const auto inReach = [&](const TDataRepeaterContacts* row) {
    return row->Index >= 0 && std::binary_search(items_.begin() + long(first),
                                                 items_.begin() + long(last), size_t(row->Index));
  };
  std::vector<TDataRepeaterContacts*> kept;
  kept.reserve(rows_.size());
  QWidget* focus = QApplication::focusWidget();
  for (TDataRepeaterContacts* row : rows_) {
    if (inReach(row)) {
      kept.push_back(row);
      continue;
    }
    // The focus never follows its row to another record: the keys keep
    // scrolling the list.
    if (focus && row->isAncestorOf(focus)) area_->setFocus(Qt::OtherFocusReason);
    spare_.push_back(row);
  }
  rows_.clear();
  bool rebound = false;
  size_t k = 0;
  for (size_t at = first; at < last; ++at) {
    const size_t item = items_[at];
    TDataRepeaterContacts* row = nullptr;
    if (k < kept.size() && size_t(kept[k]->Index) == item) {
      row = kept[k++];
    } else {
      row = TakeRow();
      row->Index = int(item);
      bind_(*row, item);
      rebound = true;
    }
    row->setGeometry(0, int(at) * Pitch(), canvas_->width(), rowHeight_);
    row->show();
    rows_.push_back(row);
  }
  for (TDataRepeaterContacts* row : spare_) {
    row->Index = -1;
    row->hide();
  }
  lastBound_ = last;
  if (rebound) KeepTabOrder();
}

void TContactsRowPool::KeepTabOrder() {
  // Rebound rows keep their place in the focus chain: tab goes down the list.
  QWidget* previous = nullptr;
  for (TDataRepeaterContacts* row : rows_) {
    for (QWidget* control : {static_cast<QWidget*>(row->Form().CheckBoxEnabled),
                             static_cast<QWidget*>(row->Form().BMessage),
                             static_cast<QWidget*>(row->Form().BAction)}) {
      if (previous) QWidget::setTabOrder(previous, control);
      previous = control;
    }
  }
}

}  // namespace zr::social::relations
