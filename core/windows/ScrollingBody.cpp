// The area replaces the body in the layout item, which keeps its stretch.
#include "core/windows/ScrollingBody.h"

#include <QAbstractScrollArea>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

namespace zr::core::windows {
namespace {

QTextDocument* DocumentOf(QAbstractScrollArea* box) {
  if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) return plain->document();
  if (auto* rich = qobject_cast<QTextEdit*>(box)) return rich->document();
  return nullptr;
}

bool Holds(const QLayout& layout, const QWidget* widget) {
  for (int i = 0; i < layout.count(); ++i) {
    QLayoutItem* item = layout.itemAt(i);
    if (item->widget() == widget || (item->layout() && Holds(*item->layout(), widget))) return true;
  }
  return false;
}

bool Squeezed(const QLayout& layout, const QSize& client) {
  const QSize needs = layout.totalMinimumSize();
  const int height = layout.hasHeightForWidth() ? layout.totalMinimumHeightForWidth(client.width())
                                                : needs.height();
  return needs.width() > client.width() || std::max(height, needs.height()) > client.height();
}

QString NameOf(QLayoutItem& item) {
  if (const QWidget* widget = item.widget()) return widget->objectName();
  if (const QLayout* layout = item.layout()) return layout->objectName();
  return {};
}

// A control the window's border set in from the rim sits alone in a layout
// of its own: the row is still that control.
QWidget* RowWidget(QLayoutItem& item) {
  if (QWidget* widget = item.widget()) return widget;
  const QLayout* layout = item.layout();
  return layout && layout->count() == 1 ? layout->itemAt(0)->widget() : nullptr;
}

// Rows that stay in sight: the window's own title bar above, its buttons and
// page buttons below. The forms name them so.
bool IsHeader(QLayoutItem& item) {
  return NameOf(item).contains(QLatin1String("Header"));
}

bool IsButtonRow(QLayoutItem& item) {
  const QWidget* widget = RowWidget(item);
  if (qobject_cast<const QDialogButtonBox*>(widget)) return true;
  if (widget && widget->inherits("zr::core::windows::TFormButtons")) return true;
  const QString name = NameOf(item);
  for (const char* row : {"Footer", "Buttons", "Pager", "Bottom"})
    if (name.contains(QLatin1String(row))) return true;
  return false;
}

}  // namespace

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
  // A window already being shown does not show the children added to it.
  if (parent && parent->isVisible()) area->show();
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

void KeepTwoLines(QWidget* window) {
  bool raised = false;
  for (QAbstractScrollArea* box : window->findChildren<QAbstractScrollArea*>()) {
    const QTextDocument* document = DocumentOf(box);
    // Boxes placed by hand keep the height their code gives them.
    const QLayout* place = box->parentWidget() ? box->parentWidget()->layout() : nullptr;
    if (!document || box->isHidden() || !place || !Holds(*place, box)) continue;
    const int lines = 2 * box->fontMetrics().lineSpacing() + 2 * box->frameWidth() +
                      2 * int(document->documentMargin());
    if (box->minimumHeight() >= lines || box->maximumHeight() < lines) continue;
    box->setMinimumHeight(lines);
    raised = true;
  }
  // The window takes its new minimum size before it is measured against the screen.
  if (raised && window->layout()) window->layout()->activate();
}

QScrollArea* ScrollSqueezedBody(QWidget* window, const QSize& client) {
  auto* layout = qobject_cast<QBoxLayout*>(window->layout());
  if (!layout || !Squeezed(*layout, client)) return nullptr;
  int first = 0;
  int end = layout->count();
  while (first < end && IsHeader(*layout->itemAt(first))) ++first;
  while (end > first && IsButtonRow(*layout->itemAt(end - 1))) --end;
  if (first == end) return nullptr;
  QWidget* only = end - first == 1 ? RowWidget(*layout->itemAt(first)) : nullptr;
  // A body that already scrolls is squeezed by its rows, not by its content.
  if (qobject_cast<QAbstractScrollArea*>(only)) return nullptr;
  QScrollArea* area = only ? ScrollBody(only) : ScrollBody(layout, first, end - first);
  layout->activate();
  return area;
}

}  // namespace zr::core::windows
