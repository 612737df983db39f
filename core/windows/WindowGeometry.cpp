// Control positions and height fitting.
#include "core/windows/WindowGeometry.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QTableView>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "core/windows/logic/HeightFit.h"
#include "core/windows/logic/WindowFit.h"

namespace zr::core::windows {
namespace {

records::TZRPosition positionOf(const QPoint& point, bool reached) {
  records::TZRPosition position;
  position.Position.X = static_cast<float>(point.x());
  position.Position.Y = static_cast<float>(point.y());
  position.RootForm = reached;
  return position;
}

// Panels are the plain containers (frames and group boxes), not labels or views.
bool isPanel(const QWidget* widget) {
  const char* name = widget->metaObject()->className();
  return qstrcmp(name, "QFrame") == 0 || qstrcmp(name, "QWidget") == 0 ||
         qobject_cast<const QGroupBox*>(widget);
}

records::TAllResultType fitHeight(QWidget* control, bool panelsOnly) {
  records::TAllResultType result;
  if (!control) return result;
  const QLayout* layout = control->layout();
  const int spacing = layout ? std::max(0, layout->spacing()) : 0;
  std::vector<TChildExtent> children;
  for (QObject* object : control->children()) {
    auto* child = qobject_cast<QWidget*>(object);
    if (!child || child->isWindow()) continue;
    children.push_back(
        {!child->isHidden(), isPanel(child), double(child->height()), 0, double(spacing)});
  }
  // Spacing lies only between children.
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (it->Visible && (!panelsOnly || it->IsPanel)) {
      it->MarginBottom = 0;
      break;
    }
  QMargins padding = control->contentsMargins();
  if (layout) padding += layout->contentsMargins();
  const float height = FitHeight(children, padding.top(), padding.bottom(), panelsOnly);
  control->setFixedHeight(static_cast<int>(std::ceil(height)));
  control->update();
  result.ResultSingle = height;
  return result;
}

// The frame the window manager puts round a window: the one it had when last
// shown, else the one another shown window of the same kind got (before its
// first showing Qt knows of none; a tool window's may be thinner), and none
// for a frameless window.
QMargins FrameOf(const QWidget* window) {
  if (window->windowFlags().testFlag(Qt::FramelessWindowHint)) return {};
  const auto margins = [](const QWidget* w) {
    const QRect outer = w->frameGeometry();
    const QRect inner = w->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
  };
  if (!margins(window).isNull()) return margins(window);
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    const bool tools = window->windowType() == Qt::Tool;
    if (other == window || !other->isVisible() || !IsProgramWindow(other) ||
        (other->windowType() == Qt::Tool) != tools ||
        other->windowFlags().testFlag(Qt::FramelessWindowHint))
      continue;
    if (!margins(other).isNull()) return margins(other);
  }
  return {};
}

// Centred at the size its layout gives it, not the size it had before its
// panels came in: a hidden window's layout waits for the show.
void PlaceCentred(QWidget* window, const QPoint& centre, const QRect& available) {
  window->ensurePolished();
  if (QLayout* layout = window->layout()) layout->activate();
  window->move(CentredFrameAt(window->size(), FrameOf(window), centre, available));
}

}  // namespace

bool IsProgramWindow(const QWidget* widget) {
  if (!widget->isWindow()) return false;
  const Qt::WindowType type = widget->windowType();
  return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
}

QWidget* GetParentWindow(QObject* component) {
  for (QObject* object = component; object; object = object->parent()) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && widget->isWindow()) return widget;
  }
  return nullptr;
}

void CentreOnScreen(QWidget* window) {
  const QScreen* target = window ? window->screen() : nullptr;
  if (!target) return;
  const QRect free = target->availableGeometry();
  PlaceCentred(window, free.center(), free);
}

void CentreOverParent(QWidget* window) {
  if (!window) return;
  const QWidget* parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
  if (!parent || !parent->isVisible()) {
    CentreOnScreen(window);
    return;
  }
  const QScreen* target = parent->screen();
  PlaceCentred(window, parent->frameGeometry().center(),
               target ? target->availableGeometry() : QRect());
}

void FitSectionsToHeaders(QTableView* view) {
  if (!view) return;
  QHeaderView* header = view->horizontalHeader();
  // The application style sheet sets the header's font on polish.
  header->ensurePolished();
  for (int section = 0; section < header->count(); ++section) {
    const int needs = header->sectionSizeHint(section);
    if (header->sectionSize(section) < needs) header->resizeSection(section, needs);
  }
  const QAbstractItemModel* model = view->model();
  if (!model) return;
  // Rows arrive after the grid is made: their texts widen the columns too.
  const auto widen = [view] { WidenSectionsToCells(view); };
  QObject::connect(model, &QAbstractItemModel::modelReset, view, widen);
  QObject::connect(model, &QAbstractItemModel::rowsInserted, view, widen);
  QObject::connect(model, &QAbstractItemModel::dataChanged, view, widen);
}

// Each row's own hint: the view's column hint counts only the rows it has laid out.
void WidenSectionsToCells(QTableView* view) {
  const QAbstractItemModel* model = view->model();
  if (!model) return;
  QHeaderView* header = view->horizontalHeader();
  const int rows = std::min(model->rowCount(), 200);
  // The grid line takes a pixel of the cell.
  const int grid = view->showGrid() ? 1 : 0;
  for (int section = 0; section < header->count(); ++section) {
    if (header->isSectionHidden(section)) continue;
    int needs = 0;
    for (int row = 0; row < rows; ++row)
      needs = std::max(needs, view->sizeHintForIndex(model->index(row, section)).width() + grid);
    if (header->sectionSize(section) < needs) header->resizeSection(section, needs);
  }
}

records::TZRPosition GetComponentPositionToFormNew(QWidget* control, bool ScreenAsOrigine) {
  if (!control) return {};
  QWidget* window = control->window();
  QPoint point = control->mapTo(window, QPoint(0, 0));
  if (ScreenAsOrigine) point += window->geometry().topLeft();
  return positionOf(point, true);
}

records::TZRPosition GetComponentPositionToFormNewP2P(QWidget* control, QWidget* ancestor) {
  if (!control || !ancestor || !ancestor->isAncestorOf(control)) return {};
  return positionOf(control->mapTo(ancestor, QPoint(0, 0)) + ancestor->pos(), true);
}

records::TAllResultType Autosize(QWidget* control) {
  return fitHeight(control, false);
}

records::TAllResultType AutosizePanel(QWidget* control) {
  return fitHeight(control, true);
}

}  // namespace zr::core::windows
