// The panels are kept in one list of marks, each owned by its panel, so a
// panel that goes away takes its mark with it.
#include "core/windows/PopupPanels.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "core/windows/FocusWalk.h"
#include "core/windows/KeyboardMover.h"
#include "core/windows/OverlayKeyboard.h"

namespace zr::core::windows {
namespace {

// Without Q_OBJECT findChild matches any child by type, so the mark is found by name.
constexpr auto kMarkName = "zrPopupMark";

class TPopupMark final : public QObject {
 public:
  TPopupMark(QWidget* panel, QWidget* opener) : QObject(panel), panel_(panel), opener_(opener) {
    setObjectName(QString::fromLatin1(kMarkName));
    panel->installEventFilter(this);
    // The opener's control the user turns to while the panel shows is where
    // the keyboard goes back.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
      if (now && panel_->isVisible() && OpenedFrom(now)) entry_ = now;
    });
  }

  QWidget* Panel() const { return panel_; }
  // Its window's control lies under it, where the panel shows over it.
  bool Covers(const QWidget* w) const {
    if (w->window() != panel_->window() || Holds(w) || OpenedFrom(w) || w->isAncestorOf(panel_) ||
        RaisedOver(w))
      return false;
    const QPoint centre = w->mapTo(w->window(), w->rect().center());
    return QRect(panel_->mapTo(panel_->window(), QPoint()), panel_->size()).contains(centre);
  }
  bool Holds(const QWidget* w) const { return panel_ == w || panel_->isAncestorOf(w); }
  // In a panel raised over this one (a viewer laid over the page and its list).
  bool RaisedOver(const QWidget* w) const {
    const QWidget* parent = panel_->parentWidget();
    const QWidget* branch = w;
    while (branch && branch->parentWidget() != parent) branch = branch->parentWidget();
    if (!branch || !parent) return false;
    const QObjectList& stack = parent->children();
    return stack.indexOf(branch) > stack.indexOf(panel_);
  }
  bool OpenedFrom(const QWidget* w) const {
    return opener_ && (opener_ == w || opener_->isAncestorOf(w));
  }
  // Hides the panel; the keyboard goes back to where it opened from.
  void Close() { panel_->hide(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != panel_ || event->spontaneous()) return false;
    if (event->type() == QEvent::Show) Shown();
    if (event->type() == QEvent::Hide) Hidden();
    return false;
  }

 private:
  // The opener's control that was pressed to open the panel. A control the
  // panel now covers (a click on a button that takes no keyboard opened it)
  // would keep the keyboard out of sight: it goes into the panel at once,
  // by the rule of every panel laid over the keyboard, and comes back when
  // the panel hides.
  void Shown() {
    QWidget* focused = QApplication::focusWidget();
    entry_ = focused && OpenedFrom(focused) ? focused : nullptr;
    if (!entry_) entry_ = TakeKeyboardIn(panel_);
  }

  // Where the keyboard is going counts: the panel's rule may have sent it back already.
  void Hidden() {
    const QWidget* focused = KeyboardHeading();
    if (!focused || !Holds(focused)) return;
    QWidget* back = entry_ && entry_->isVisible() ? entry_.data() : opener_.data();
    if (back && back->isVisible()) GiveKeyboard(back, Qt::PopupFocusReason);
  }

  QWidget* panel_;
  QPointer<QWidget> opener_;
  QPointer<QWidget> entry_;
};

std::vector<QPointer<TPopupMark>>& Marks() {
  static std::vector<QPointer<TPopupMark>> marks;
  return marks;
}

TPopupMark* ShownMark(const QWidget* w, bool withOpener) {
  for (const QPointer<TPopupMark>& mark : Marks()) {
    if (!mark || !mark->Panel()->isVisible()) continue;
    if (mark->Holds(w) || (withOpener && mark->OpenedFrom(w))) return mark;
  }
  return nullptr;
}

// The shown panel of the window of `w`, the newest first.
TPopupMark* ShownMarkIn(const QWidget* w) {
  for (auto mark = Marks().rbegin(); mark != Marks().rend(); ++mark)
    if (*mark && (*mark)->Panel()->isVisible() && (*mark)->Panel()->window() == w->window())
      return *mark;
  return nullptr;
}

// Tab from the opener; Down, or Up to its end, from a one-line field, which
// has no lines of its own to move along (the search field over its results).
bool EntersFromOpener(const QWidget& opener, const QKeyEvent& key) {
  const TTabKey tab = ReadTabKey(key);
  if (tab.Kind == TTabKey::Plain) return tab.Forward;
  const bool upOrDown = key.key() == Qt::Key_Down || key.key() == Qt::Key_Up;
  return upOrDown && ArrowStep(key) != 0 && qobject_cast<const QLineEdit*>(&opener);
}

// Into the panel: at its first control, or its last for Up.
bool Enter(const TPopupMark& mark, const QKeyEvent& key) {
  QWidget* first = FirstControlIn(mark.Panel());
  if (!first) return false;
  if (key.key() != Qt::Key_Up) {
    GiveKeyboard(first, Qt::TabFocusReason);
    return true;
  }
  QWidget* last = NextControl(first, false, mark.Panel());
  GiveKeyboard(last ? last : first, Qt::BacktabFocusReason);
  return true;
}

bool PopupKey(QWidget* widget, const QKeyEvent& key) {
  if (key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier) {
    TPopupMark* mark = ShownMarkIn(widget);
    if (!mark) return false;
    mark->Close();
    return true;
  }
  TPopupMark* mark = ShownMark(widget, true);
  if (!mark) return false;
  // The arrows walk the panel's controls, never out of it.
  if (const int step = ArrowStep(key);
      (step == -1 || step == 1) && mark->Holds(widget) && !TakesArrows(widget)) {
    MoveKeyboard(widget, step > 0, mark->Panel());
    return true;
  }
  if (!mark->Holds(widget)) return EntersFromOpener(*widget, key) && Enter(*mark, key);
  const TTabKey tab = ReadTabKey(key);
  if (tab.Kind != TTabKey::Plain) return false;
  MoveKeyboard(widget, tab.Forward, mark->Panel());
  return true;
}

}  // namespace

void MarkPopupPanel(QWidget* panel, QWidget* opener) {
  delete panel->findChild<TPopupMark*>(QString::fromLatin1(kMarkName), Qt::FindDirectChildrenOnly);
  auto& marks = Marks();
  std::erase_if(marks, [](const QPointer<TPopupMark>& mark) { return mark.isNull(); });
  marks.emplace_back(new TPopupMark(panel, opener));
}

bool UnderOpenPopup(const QWidget* control) {
  return PopupOver(control) != nullptr;
}

QWidget* OpenPopupAround(const QWidget* control) {
  TPopupMark* mark = ShownMark(control, false);
  return mark ? mark->Panel() : nullptr;
}

QWidget* PopupOver(const QWidget* control) {
  for (const QPointer<TPopupMark>& mark : Marks())
    if (mark && mark->Panel()->isVisible() && mark->Covers(control)) return mark->Panel();
  return nullptr;
}

QList<QWidget*> PopupPanelsOf(const QWidget* window) {
  QList<QWidget*> panels;
  for (const QPointer<TPopupMark>& mark : Marks())
    if (mark && mark->Panel()->window() == window) panels << mark->Panel();
  return panels;
}

void WatchPopupPanels(QObject* owner) {
  WatchFocusedKeys(owner, &PopupKey);
}

}  // namespace zr::core::windows
