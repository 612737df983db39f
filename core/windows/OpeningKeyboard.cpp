// The header is read from the window's layout, as the forms name its rows; a
// panel that wraps the whole window is looked into.
#include "core/windows/OpeningKeyboard.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLayout>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>

#include "core/windows/FocusWalk.h"
#include "core/windows/KeyboardMover.h"
#include "core/windows/LayoutTabOrder.h"
#include "core/windows/ScrollToFocus.h"
#include "core/windows/WidgetFilter.h"
#include "core/windows/WindowGeometry.h"
#include "core/windows/WindowStacking.h"

namespace zr::core::windows {
namespace {

constexpr int kDeepestWrapper = 3;

bool TypedIntoField(const QWidget* w) {
  if (const auto* line = qobject_cast<const QLineEdit*>(w)) return !line->isReadOnly();
  if (const auto* text = qobject_cast<const QTextEdit*>(w)) return !text->isReadOnly();
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w)) return !plain->isReadOnly();
  if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) return !spin->isReadOnly();
  if (const auto* combo = qobject_cast<const QComboBox*>(w)) return combo->isEditable();
  return false;
}

bool PickedFromList(const QWidget* w) {
  const auto* combo = qobject_cast<const QComboBox*>(w);
  return combo && !combo->isEditable();
}

QString RowName(QLayoutItem& item) {
  if (const QWidget* widget = item.widget()) return widget->objectName();
  if (const QLayout* layout = item.layout()) return layout->objectName();
  return {};
}

bool RowHolds(QLayoutItem& item, const QWidget* control) {
  if (QWidget* widget = item.widget()) return widget == control || widget->isAncestorOf(control);
  QLayout* layout = item.layout();
  if (!layout) return false;
  for (int i = 0; i < layout->count(); ++i)
    if (RowHolds(*layout->itemAt(i), control)) return true;
  return false;
}

QLayout* RowLayout(QLayoutItem& item) {
  if (QLayout* layout = item.layout()) return layout;
  return item.widget() ? item.widget()->layout() : nullptr;
}

// The window's title row: the first item of `layout` when its form names it
// the header; without one, that of a wrapper at its top.
QLayoutItem* HeaderRow(QLayout* layout, int depth = 0) {
  if (layout->count() == 0) return nullptr;
  QLayoutItem* first = layout->itemAt(0);
  if (RowName(*first).contains(QLatin1String("Header"))) return first;
  QLayout* inner = depth < kDeepestWrapper ? RowLayout(*first) : nullptr;
  return inner ? HeaderRow(inner, depth + 1) : nullptr;
}

bool IsField(const QWidget* w) {
  return TypedIntoField(w) || PickedFromList(w);
}

// The window's stops in Tab order, from its first, once round; a box that
// hands the keyboard on to its controls is none, as for Tab.
QList<QWidget*> WindowStops(QWidget* window) {
  const TLayoutOrderMemo memo;
  QList<QWidget*> stops;
  QList<QWidget*> passed;
  for (QWidget* w = FirstControlIn(window); w && !stops.contains(w) && !passed.contains(w);
       w = NextControl(w, true, window))
    (PassesKeyboardOn(w) ? passed : stops).append(w);
  return stops;
}

}  // namespace

bool InWindowHeader(const QWidget* control) {
  QLayout* layout = control->window()->layout();
  if (!layout) return false;
  QLayoutItem* row = HeaderRow(layout);
  return row && RowHolds(*row, control);
}

namespace {

QWidget* FirstWorkStop(const QList<QWidget*>& stops) {
  for (QWidget* w : stops)
    if (TypedIntoField(w)) return w;
  for (QWidget* w : stops)
    if (PickedFromList(w)) return w;
  for (QWidget* w : stops)
    if (!InWindowHeader(w)) return w;
  return nullptr;
}

}  // namespace

// Opening never scrolls the window away from where it was put: a field out
// of view gives way to the first control in view.
QWidget* OpeningStop(QWidget* window, TInView inView) {
  if (!inView) inView = &ShowsWithoutScrolling;
  const QList<QWidget*> stops = WindowStops(window);
  QList<QWidget*> shown;
  for (QWidget* w : stops)
    if (inView(w)) shown << w;
  QWidget* first = FirstWorkStop(shown);
  return first ? first : FirstWorkStop(stops);
}

namespace {

// Where nobody works: no control, the header's buttons (its search box is
// work), a box whose mark frames it whole, or a control hidden since.
bool Astray(const QWidget* window) {
  QWidget* focused = window->focusWidget();
  return !focused || !focused->isVisible() || (InWindowHeader(focused) && !IsField(focused)) ||
         PassesKeyboardOn(focused);
}

class TOpeningKeyboard final : public TWidgetFilter {
 public:
  using TWidgetFilter::TWidgetFilter;

 protected:
  void WidgetEvent(QWidget* widget, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::Hide:
        if (!widget->isWindow() && Find(widget->window())) Look(widget->window());
        // The rule reads the window's layout (its header, its reading order):
        // a window placed by hand keeps Qt's own.
        if (event->spontaneous() || !IsProgramWindow(widget) || !TakesKeyboard(widget) ||
            !widget->layout())
          break;
        if (event->type() == QEvent::Show)
          Shown(widget);
        else
          Hidden(widget);
        break;
      case QEvent::KeyPress:
      case QEvent::MouseButtonPress:
        Forget(widget->window());  // the user took over
        break;
      case QEvent::FocusIn:
        if (!giving_ && !widget->isWindow())
          FocusedBy(widget, static_cast<QFocusEvent*>(event)->reason());
        break;
      case QEvent::WindowActivate:
      case QEvent::LayoutRequest:
      case QEvent::EnabledChange:
        if (Find(widget->window())) Look(widget->window());
        break;
      default:
        break;
    }
  }

 private:
  struct TOpening {
    QPointer<QWidget> Window;
    // The stop the rule gave; while the keyboard is still there, the
    // window's opening stop once a load changed it takes it.
    QPointer<QWidget> Given;
    // Qt moved the keyboard off the given stop.
    bool Displaced = false;
  };

  TOpening* Find(const QWidget* window) {
    for (TOpening& opening : opening_)
      if (opening.Window == window) return &opening;
    return nullptr;
  }

  // Qt's own moves are no one's choice: a dialog's showing telling the
  // window (or the stop given) it has the keyboard, the activation (which
  // goes where Qt moved the keyboard while the window was inactive), and
  // moving on from a stop that a load disabled or hid: the stop is given
  // again. Any other placing is its code's or the user's.
  void FocusedBy(QWidget* widget, Qt::FocusReason reason) {
    TOpening* opening = Find(widget->window());
    if (!opening || widget == opening->Given) return;
    const bool lost =
        opening->Given && (!opening->Given->isEnabled() || !opening->Given->isVisible());
    if (lost || reason == Qt::ActiveWindowFocusReason) {
      opening->Displaced = true;
      Look(widget->window());
    } else {
      Forget(widget->window());
    }
  }

  void Forget(const QWidget* window) {
    opening_.removeIf([window](const TOpening& o) { return !o.Window || o.Window == window; });
  }

  void Shown(QWidget* window) {
    Forget(window);
    opening_.append({window, nullptr});
    if (Astray(window)) Give(opening_.back());
  }

  void Hidden(QWidget* window) {
    Forget(window);
    if (QWidget* focused = window->focusWidget()) focused->clearFocus();
  }

  void Give(TOpening& opening) {
    QWidget* first = OpeningStop(opening.Window);
    if (!first || first == opening.Window->focusWidget()) return;
    opening.Given = first;
    opening.Displaced = false;
    giving_ = true;
    GiveKeyboard(first, Qt::OtherFocusReason);
    giving_ = false;
  }

  // Once the turn's own code (a load's rows, Qt's activation) has run.
  void Look(QWidget* window) {
    if (looking_.contains(window)) return;
    looking_.append(window);
    QMetaObject::invokeMethod(
        this,
        [this, window = QPointer<QWidget>(window)] {
          looking_.removeAll(window);
          looking_.removeAll(nullptr);
          TOpening* opening = window ? Find(window) : nullptr;
          if (!opening || !window->isVisible()) return;
          // While the keyboard is on the stop given, it follows the opening
          // stop as loads change the window: a field they bring, the stop
          // given pushed out of view (following it would scroll the window).
          const QWidget* focused = window->focusWidget();
          if (Astray(window) || opening->Displaced || (focused && focused == opening->Given))
            Give(*opening);
        },
        Qt::QueuedConnection);
  }

  QList<TOpening> opening_;
  QList<QPointer<QWidget>> looking_;
  bool giving_ = false;
};

}  // namespace

void WatchOpeningKeyboard(QObject* owner) {
  QCoreApplication::instance()->installEventFilter(new TOpeningKeyboard(owner));
}

}  // namespace zr::core::windows
