// The borrowers are kept on the panel itself, so they live as long as it.
#include "core/windows/LentPanel.h"

#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "core/windows/KeyboardMover.h"

namespace zr::core::windows {
namespace {

constexpr char kName[] = "zrPanelLenders";

class TLenders final : public QObject {
 public:
  explicit TLenders(QWidget* panel) : QObject(panel), panel_(panel) {
    setObjectName(QString::fromLatin1(kName));
  }

  // Found by name: without a meta-object of its own a cast would take any child.
  static TLenders* Of(QWidget* panel) {
    auto* found =
        panel->findChild<QObject*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly);
    return found ? static_cast<TLenders*>(found) : new TLenders(panel);
  }

  void SetHome(QWidget* home) {
    home_ = home;
    Watch(home);
  }

  void Lend(QWidget* frame) {
    std::erase_if(frames_, [frame](const QPointer<QWidget>& f) { return !f || f == frame; });
    frames_.emplace_back(frame);
    Watch(frame);
    MoveInto(frame);
  }

  void Return(const QWidget* leaving = nullptr) {
    std::erase_if(frames_, [](const QPointer<QWidget>& f) { return !f; });
    for (auto it = frames_.rbegin(); it != frames_.rend(); ++it)
      if ((*it)->window() != leaving && (*it)->window()->isVisible()) return MoveInto(*it);
    if (home_) MoveInto(home_);
  }

  void SendHome() {
    if (home_) MoveInto(home_);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Hide || !panel_) return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isAncestorOf(panel_)) return false;
    // Not while the window is still hiding its children.
    QMetaObject::invokeMethod(
        this,
        [this, window = QPointer<QWidget>(window)] {
          if (panel_ && (!window || !window->isVisible()) &&
              (!window || window->isAncestorOf(panel_)))
            Return();
        },
        Qt::QueuedConnection);
    return false;
  }

 private:
  void Watch(QWidget* frame) { frame->window()->installEventFilter(this); }

  void MoveInto(QWidget* frame) {
    QWidget* from = panel_->window();
    QWidget* kept = from->focusWidget();
    const bool takes = from != frame->window() && kept && panel_->isAncestorOf(kept);
    if (panel_->parentWidget() != frame && frame->layout()) frame->layout()->addWidget(panel_);
    panel_->show();
    frame->show();
    if (takes) Took(from, kept);
    BringBack(frame->window());
  }

  // Leaving, the panel took the window's keyboard: Qt moved it on to the
  // window's next control.
  void Took(QWidget* window, QWidget* control) {
    std::erase_if(taken_, [window](const TTaken& t) { return !t.Window || t.Window == window; });
    taken_.push_back({window, control, window->focusWidget()});
  }

  // Back in a window whose keyboard it took, on the control it had, unless
  // the keyboard was put elsewhere since.
  void BringBack(QWidget* window) {
    const auto at = std::find_if(taken_.begin(), taken_.end(),
                                 [window](const TTaken& t) { return t.Window == window; });
    if (at == taken_.end()) return;
    const TTaken taken = *at;
    taken_.erase(at);
    const QWidget* now = window->focusWidget();
    if (taken.Control && taken.Control->isVisible() && window->isAncestorOf(taken.Control) &&
        (!now || now == taken.MovedTo || !now->isVisible()))
      GiveKeyboard(taken.Control, Qt::OtherFocusReason);
  }

  struct TTaken {
    QPointer<QWidget> Window;
    QPointer<QWidget> Control;
    QPointer<QWidget> MovedTo;
  };

  QPointer<QWidget> panel_;
  QPointer<QWidget> home_;
  std::vector<QPointer<QWidget>> frames_;
  std::vector<TTaken> taken_;
};

}  // namespace

void SetPanelHome(QWidget* panel, QWidget* home) {
  if (!panel || !home) return;
  TLenders::Of(panel)->SetHome(home);
}

void SendPanelHome(QWidget* panel) {
  if (panel) TLenders::Of(panel)->SendHome();
}

void LendPanel(QWidget* panel, QWidget* frame) {
  if (panel && frame) TLenders::Of(panel)->Lend(frame);
}

void ReturnPanel(QWidget* panel, const QWidget* leaving) {
  if (panel) TLenders::Of(panel)->Return(leaving);
}

}  // namespace zr::core::windows
