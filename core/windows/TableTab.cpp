#include "core/windows/TableTab.h"

#include <QAbstractItemView>
#include <QKeyEvent>

#include "core/windows/FocusWalk.h"

namespace zr::core::windows {
namespace {

// The view whose cell, or which itself, has the keyboard.
QAbstractItemView* ViewAround(QWidget* focused) {
  for (QWidget* w = focused; w && !w->isWindow(); w = w->parentWidget()) {
    if (auto* view = qobject_cast<QAbstractItemView*>(w)) return view;
  }
  return nullptr;
}

bool TableTabKey(QWidget* widget, const QKeyEvent& key) {
  const TTabKey tab = ReadTabKey(key);
  if (tab.Kind == TTabKey::None) return false;
  QAbstractItemView* view = ViewAround(widget);
  // A combo box's or completer's list closes on its own keys.
  if (!view || view->window()->windowType() == Qt::Popup) return false;
  // Plain Tab stays with a cell being typed in or a table typed into.
  if (tab.Kind == TTabKey::Plain && (view != widget || TypedInto(*view))) return false;
  MoveKeyboard(view, tab.Forward);
  return true;
}

}  // namespace

bool TypedInto(const QAbstractItemView& view) {
  const QAbstractItemModel* model = view.model();
  if (!model || view.editTriggers() == QAbstractItemView::NoEditTriggers) return false;
  const QModelIndex current = view.currentIndex();
  if (current.isValid()) return model->flags(current) & Qt::ItemIsEditable;
  const QModelIndex root = view.rootIndex();
  for (int column = 0; column < model->columnCount(root); ++column) {
    if (model->flags(model->index(0, column, root)) & Qt::ItemIsEditable) return true;
  }
  return false;
}

void WatchTableTab(QObject* owner) {
  WatchFocusedKeys(owner, &TableTabKey);
}

}  // namespace zr::core::windows
