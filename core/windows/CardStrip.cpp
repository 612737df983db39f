// The strip remembers the control last visited in it; Tab arriving from
// outside is sent there, whichever end of the strip Qt's walk met first.
#include "core/windows/CardStrip.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <algorithm>

#include "core/windows/FocusWalk.h"
#include "core/windows/KeyboardMover.h"
#include "core/windows/LayoutTabOrder.h"
#include "core/windows/PopupPanels.h"

namespace zr::core::windows {
namespace {

constexpr auto kStripProperty = "zrCardStrip";

// The control last visited inside a strip, a child of the strip.
constexpr auto kVisitName = "ZRStripVisit";
class TStripVisit final : public QObject {
 public:
  explicit TStripVisit(QWidget* strip) : QObject(strip) {
    setObjectName(QString::fromLatin1(kVisitName));
  }
  QPointer<QWidget> Last;
};

TStripVisit* VisitOf(const QWidget* strip) {
  return dynamic_cast<TStripVisit*>(
      strip->findChild<QObject*>(QString::fromLatin1(kVisitName), Qt::FindDirectChildrenOnly));
}

QList<QWidget*> InnerStops(QWidget* strip) {
  return StopsInLayoutOrder(strip);
}

// Where Tab enters: the control last visited, else the first one; a strip
// with no control inside is its own stop.
QWidget* Entry(QWidget* strip) {
  const QList<QWidget*> stops = InnerStops(strip);
  if (stops.isEmpty()) return IsTabStop(strip) ? strip : nullptr;
  const TStripVisit* visit = VisitOf(strip);
  QWidget* last = visit ? visit->Last.data() : nullptr;
  return last && stops.contains(last) ? last : stops.first();
}

bool Holds(const QWidget* strip, const QWidget* control) {
  return control == strip || strip->isAncestorOf(control);
}

// Tab leaves from the strip's far end, so no control of it comes next.
bool LeaveStrip(QWidget* strip, bool forward) {
  QList<QWidget*> stops = InnerStops(strip);
  if (IsTabStop(strip)) stops.prepend(strip);
  if (stops.isEmpty()) return false;
  QWidget* from = forward ? stops.last() : stops.first();
  const QWidget* within = OpenPopupAround(strip);
  QWidget* to = NextControl(from, forward, within);
  for (qsizetype step = 0; to && Holds(strip, to) && step < stops.size(); ++step)
    to = NextControl(to, forward, within);
  if (!to || Holds(strip, to)) return true;  // nothing else to go to
  GiveKeyboard(to, forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

// A strip of pictures alone scrolls a card at a time: on, to the card after
// the first one in view; back, to the last one that starts before the view.
bool ScrollStrip(QWidget* strip, int step) {
  auto* box = qobject_cast<QScrollArea*>(strip);
  if (!box || !box->widget()) return false;
  QScrollBar* bar = box->horizontalScrollBar();
  QList<const QWidget*> cards;
  for (const QWidget* card : box->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (card->isVisible()) cards << card;
  std::sort(cards.begin(), cards.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
  const int at = bar->value();
  qsizetype to = step == -2 ? 0 : cards.size();
  if (step == 1) {
    const auto inView = std::find_if(cards.begin(), cards.end(),
                                     [at](auto* card) { return card->geometry().right() >= at; });
    to = inView - cards.begin() + 1;
  } else if (step == -1) {
    to = std::count_if(cards.begin(), cards.end(), [at](auto* card) { return card->x() < at; }) - 1;
  }
  bar->setValue(to <= 0 ? bar->minimum() : to >= cards.size() ? bar->maximum() : cards[to]->x());
  return true;
}

bool WalkStrip(QWidget* strip, QWidget* focused, int step) {
  const QList<QWidget*> stops = InnerStops(strip);
  if (stops.isEmpty()) return ScrollStrip(strip, step);
  const qsizetype at = StopIndex(stops, focused);
  const qsizetype last = stops.size() - 1;
  qsizetype to = step == -2 ? 0 : step == 2 ? last : at < 0 ? 0 : at + step;
  to = std::clamp<qsizetype>(to, 0, last);
  GiveKeyboard(stops[to], Qt::OtherFocusReason);
  return true;
}

bool CardStripKey(QWidget* focused, const QKeyEvent& key) {
  QWidget* strip = CardStripOf(focused);
  if (!strip) return false;
  if (const TTabKey tab = ReadTabKey(key); tab.Kind == TTabKey::Plain)
    return LeaveStrip(strip, tab.Forward);
  const int step = ArrowStep(key);
  if (step == 0 || TakesArrows(focused)) return false;
  return WalkStrip(strip, focused, step);
}

// Tab reaching a strip from outside enters it where it was left.
QWidget* StripLanding(QWidget* reached, const QWidget* from) {
  QWidget* strip = CardStripOf(reached);
  if (!strip || (from && Holds(strip, from))) return reached;
  QWidget* entry = Entry(strip);
  return entry ? entry : reached;
}

// Qt's own Tab (a panel hid under the keyboard) is sent to the strip's entry
// too; the control reached is remembered as the strip's last visited.
class TCardStrips final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::FocusIn || !watched->isWidgetType()) return false;
    auto* control = static_cast<QWidget*>(watched);
    QWidget* strip = control->hasFocus() ? CardStripOf(control) : nullptr;
    if (!strip) return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && !MoverMoving()) {
      QWidget* entry = Entry(strip);
      if (entry && entry != control) {
        GiveKeyboard(entry, reason);
        return false;
      }
    }
    if (control != strip)
      if (TStripVisit* visit = VisitOf(strip)) visit->Last = control;
    return false;
  }
};

}  // namespace

void MakeCardStrip(QWidget* strip, bool cardsTakeKeyboard) {
  strip->setProperty(kStripProperty, true);
  strip->setFocusPolicy(cardsTakeKeyboard ? Qt::NoFocus : Qt::StrongFocus);
  if (!VisitOf(strip)) new TStripVisit(strip);
}

QWidget* CardStripOf(const QWidget* control) {
  for (const QWidget* w = control; w; w = w->parentWidget()) {
    if (w->property(kStripProperty).toBool()) return const_cast<QWidget*>(w);
    if (w->isWindow()) break;
  }
  return nullptr;
}

void WatchCardStrips(QObject* owner) {
  QCoreApplication::instance()->installEventFilter(new TCardStrips(owner));
  AddLandingRule(&StripLanding);
  WatchFocusedKeys(owner, &CardStripKey);
}

}  // namespace zr::core::windows
