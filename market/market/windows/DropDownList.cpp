// Completion lists under the edits.
#include "market/market/windows/DropDownList.h"

#include <QLineEdit>
#include <QListWidget>

namespace zr::market {

QListWidget* MakeDropDown(QWidget& host, const QString& name) {
  auto* list = new QListWidget(&host);
  list->setObjectName(name);
  // Picked by the mouse; the keyboard stays in the edit it serves.
  list->setFocusPolicy(Qt::NoFocus);
  list->hide();
  return list;
}

void ShowDropDown(QListWidget& list, const QLineEdit& edit, QWidget& host,
                  const QStringList& items) {
  list.clear();
  list.addItems(items);
  if (items.isEmpty()) return list.hide();
  const int itemHeight = list.sizeHintForRow(0);
  const QPoint below = edit.mapTo(&host, QPoint(0, edit.height()));
  list.setGeometry(below.x(), below.y(), edit.width(), int(items.size()) * itemHeight + 4);
  list.show();
  list.raise();
}

}  // namespace zr::market
