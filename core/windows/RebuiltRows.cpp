// A row is told apart by its key; inside it, the control by the chain of
// object names that leads to it, as each row is built from the same form.
#include "core/windows/RebuiltRows.h"

#include <QWidget>

#include "core/windows/FocusWalk.h"

namespace zr::core::windows {
namespace {

constexpr auto kRowKey = "zrRowKey";

QWidget* RowOf(QWidget* control, const QWidget* rows) {
  for (QWidget* w = control; w && w != rows; w = w->parentWidget())
    if (w->property(kRowKey).isValid()) return w;
  return nullptr;
}

// Null when a name on the way is missing or empty (an empty name matches
// any child).
QWidget* Follow(QWidget* row, const QStringList& path) {
  QWidget* at = row;
  for (const QString& name : path) {
    at = name.isEmpty() ? nullptr : at->findChild<QWidget*>(name);
    if (!at) return nullptr;
  }
  return at;
}

}  // namespace

TRebuiltRows::TRebuiltRows(QWidget* rows) : QObject(rows), rows_(rows) {}

void TRebuiltRows::SetRowKey(QWidget* row, const QVariant& key) {
  row->setProperty(kRowKey, key);
}

void TRebuiltRows::Hold() {
  if (hold_.Untouched()) return;  // still waiting since an earlier reload
  QWidget* window = rows_->window();
  QWidget* focused = window->focusWidget();
  QWidget* row = focused && rows_->isAncestorOf(focused) ? RowOf(focused, rows_) : nullptr;
  if (!row) return;
  key_ = row->property(kRowKey);
  path_.clear();
  for (QWidget* w = focused; w != row; w = w->parentWidget()) path_.prepend(w->objectName());
  hold_.Note(window, true);
}

void TRebuiltRows::Built(QWidget* row) {
  if (!hold_.Untouched() || row->property(kRowKey) != key_) return;
  QWidget* control = Follow(row, path_);
  hold_.Offer(control ? control : row);
}

void TRebuiltRows::Settled() {
  if (!hold_.Untouched()) return hold_.Drop();
  if (QWidget* first = FirstControlIn(rows_))
    hold_.Offer(first);
  else
    hold_.Drop();
}

}  // namespace zr::core::windows
