// The panels are kept in one list of marks, each owned by its panel, so a
// panel that goes away takes its mark with it.
#include "core/windows/PopupPanels.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "core/windows/FocusWalk.h"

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
    if (w->window() != panel_->window() || Holds(w) || OpenedFrom(w) || w->isAncestorOf(panel_))
      return false;
    const QPoint centre = w->mapTo(w->window(), w->rect().center());
    return QRect(panel_->mapTo(panel_->window(), QPoint()), panel_->size()).contains(centre);
  }
  bool Holds(const QWidget* w) const { return panel_ == w || panel_->isAncestorOf(w); }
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
  // would keep the keyboard out of sight: it goes into the panel, and comes
  // back when the panel hides.
  void Shown() {
    QWidget* focused = QApplication::focusWidget();
    entry_ = focused && OpenedFrom(focused) ? focused : nullptr;
    if (!focused || entry_ || Holds(focused) || !Covers(focused)) return;
    if (QWidget* first = FirstControlIn(panel_)) {
      entry_ = focused;
      first->setFocus(Qt::PopupFocusReason);
    }
  }

  void Hidden() {
    const QWidget* focused = QApplication::focusWidget();
    if (!focused || !Holds(focused)) return;
    QWidget* back = entry_ && entry_->isVisible() ? entry_.data() : opener_.data();
    if (back && back->isVisible()) back->setFocus(Qt::PopupFocusReason);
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

bool PopupKey(QWidget* widget, const QKeyEvent& key) {
  TPopupMark* mark = ShownMark(widget, true);
  if (!mark) return false;
  if (key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier) {
    mark->Close();
    return true;
  }
  const TTabKey tab = ReadTabKey(key);
  if (tab.Kind != TTabKey::Plain) return false;
  if (mark->Holds(widget)) {
    MoveKeyboard(widget, tab.Forward, mark->Panel());
    return true;
  }
  // From the opener, forward: into the panel.
  if (!tab.Forward) return false;
  QWidget* first = FirstControlIn(mark->Panel());
  if (!first) return false;
  first->setFocus(Qt::TabFocusReason);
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
  return std::any_of(Marks().begin(), Marks().end(), [control](const QPointer<TPopupMark>& mark) {
    return mark && mark->Panel()->isVisible() && mark->Covers(control);
  });
}

QWidget* OpenPopupAround(const QWidget* control) {
  TPopupMark* mark = ShownMark(control, false);
  return mark ? mark->Panel() : nullptr;
}

void WatchPopupPanels(QObject* owner) {
  WatchFocusedKeys(owner, &PopupKey);
}

}  // namespace zr::core::windows
