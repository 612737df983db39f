// The area replaces the body in the layout item, which keeps its stretch.
#include "core/windows/ScrollingBody.h"

#include <QBoxLayout>
#include <QScrollArea>

namespace zr::core::windows {

QScrollArea* ScrollBody(QWidget* body) {
  QWidget* parent = body->parentWidget();
  auto* area = new QScrollArea(parent);
  area->setObjectName(body->objectName() + QStringLiteral("Scroll"));
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  // The window's own background shows through, as it did behind the body.
  area->viewport()->setAutoFillBackground(false);
  if (QLayout* layout = parent ? parent->layout() : nullptr)
    delete layout->replaceWidget(body, area);
  area->setWidget(body);
  return area;
}

QScrollArea* ScrollBody(QBoxLayout* layout, int first, int count) {
  auto* body = new QWidget(layout->parentWidget());
  body->setObjectName(QStringLiteral("PanelBody"));
  auto* rows = new QBoxLayout(layout->direction());
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(layout->spacing());
  for (int i = 0; i < count; ++i) {
    QLayoutItem* item = layout->takeAt(first);
    // A nested layout needs its new owner; widgets and spacers move as they are.
    if (QLayout* nested = item->layout())
      rows->addLayout(nested);
    else
      rows->addItem(item);
  }
  // Setting the layout makes the body the parent of the moved widgets.
  body->setLayout(rows);
  layout->insertWidget(first, body, 1);
  return ScrollBody(body);
}

}  // namespace zr::core::windows
