// Column group: selection and scroll positions shared across the views.
#include "apps/common/windows/ColumnGroup.h"

#include <QListView>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

#include "apps/common/ParallelColumnModel.h"
#include "apps/common/windows/RowOpen.h"

namespace zr::apps {
namespace {

// The widest a column grows for its texts, in average characters.
constexpr int kWidestColumnChars = 20;

// Rows no wider than the bound: a longer one is drawn cut with "…" inside
// its column rather than scrolling the column sideways.
class TBoundedRows final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize hint = QStyledItemDelegate::sizeHint(option, index);
    // The bound follows the font: at an average width of 7 pixels it is 140, so a 300-pixel row
    // reports 140 and a 90-pixel row keeps 90. FitToTexts measures through this hint.
    hint.setWidth(
        std::min(hint.width(), kWidestColumnChars * option.fontMetrics.averageCharWidth()));
    return hint;
  }
};

}  // namespace

TColumnGroup::TColumnGroup(QObject* parent) : QObject(parent) {}

void TColumnGroup::Add(QListView* view, TParallelColumnModel* model, bool follower) {
  view->setModel(model);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setUniformItemSizes(true);
  // The view does not take ownership of a delegate, so it is made the delegate's parent.
  view->setItemDelegate(new TBoundedRows(view));
  // The minimum width is noted before FitToTexts can raise it, so a later fit can shrink the view
  // again.
  members_.push_back({view, model, follower, view->minimumWidth()});
  // A click on the row that is already current raises no currentRowChanged, so clicks are handled
  // as well.
  connect(view, &QListView::clicked, this,
          [this](const QModelIndex& index) { SelectRow(index.row()); });
  OnRowOpen(view, [this](int row) {
    // Selecting first means a listener of rowDoubleClicked finds CurrentRow() already on the
    // reported row.
    SelectRow(row);
    emit rowDoubleClicked(row);
  });
  // This catches moves by keyboard. It must follow setModel, which gives the view a new selection
  // model.
  connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            if (!syncing_ && current.isValid()) SelectRow(current.row());
          });
  connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this,
          [this, view](int value) { Scrolled(view, value); });
}

int TColumnGroup::CurrentRow() const {
  return row_;
}

void TColumnGroup::SelectRow(int row) {
  row_ = row;
  // setCurrentIndex raises currentRowChanged and may scroll the view; the flag keeps both from
  // coming back into the group while it is being aligned.
  syncing_ = true;
  for (const TMember& member : members_) {
    // A row the column lacks, -1 included, gives an invalid index, and that view is left without a
    // selection.
    const QModelIndex index = member.Model->index(row, 0);
    if (index.isValid())
      member.View->setCurrentIndex(index);
    else
      member.View->clearSelection();
  }
  syncing_ = false;
}

void TColumnGroup::Refresh() {
  for (const TMember& member : members_) member.Model->Refresh();
  int rows = 0;
  for (const TMember& member : members_) rows = std::max(rows, member.Model->rowCount());
  // The longest column decides whether the row still exists: with row 4 chosen and at most 4 rows
  // left, the choice becomes -1. The call is needed even for an unchanged row, since the resets
  // cleared the views.
  SelectRow(row_ < rows ? row_ : -1);
}

void TColumnGroup::FitToTexts() {
  for (const TMember& member : members_) {
    QListView* view = member.View;
    int widest = 0;
    for (int row = 0; row < member.Model->rowCount(); ++row)
      widest = std::max(widest, view->sizeHintForIndex(member.Model->index(row, 0)).width());
    // Rows taller than the view bring the vertical bar, which takes its width from the rows.
    const int rowsHeight = member.Model->rowCount() * view->sizeHintForRow(0);
    // Row 0 stands for the height of the rest, as the views use uniform item sizes. An empty model
    // gives a height of 0 and so no bar.
    const int bar = rowsHeight > view->viewport()->height()
                        ? view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view)
                        : 0;
    // A widest row of 120, a bar of 16 and a frame of 1 ask for 138 pixels, unless the form's
    // minimum is larger.
    view->setMinimumWidth(std::max(member.MinimumWidth, widest + bar + 2 * view->frameWidth()));
  }
}

void TColumnGroup::Scrolled(QListView* source, int value) {
  if (syncing_) return;
  // setValue fires valueChanged in the followers, which would otherwise start a new round from
  // each of them.
  syncing_ = true;
  for (const TMember& member : members_)
    if (member.Follower && member.View != source) member.View->verticalScrollBar()->setValue(value);
  syncing_ = false;
}

}  // namespace zr::apps
