// Test support: stops a chain of keyboard moves that feeds itself (a rule
// answering a focus change with another one, without end) before it
// overflows the stack, and tells the controls it went through.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>

namespace zr::test {

class TFocusChainGuard final : public QObject {
 public:
  // More focus changes than this for one action is a chain that never ends.
  static constexpr int kLongest = 64;

  // Installed last, so it sees every focus change before the program's rules.
  TFocusChainGuard() { qApp->installEventFilter(this); }
  ~TFocusChainGuard() override { qApp->removeEventFilter(this); }

  // Starts counting for the next action.
  void Start() {
    moves_ = 0;
    chain_.clear();
  }
  bool Tripped() const { return moves_ > kLongest; }
  // The controls the keyboard went through, as "Class/name".
  QString Chain() const { return chain_.join(QStringLiteral(" -> ")); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::FocusIn || !watched->isWidgetType()) return false;
    ++moves_;
    if (chain_.size() < 2 * kLongest)
      chain_ << QStringLiteral("%1/%2").arg(QString::fromLatin1(watched->metaObject()->className()),
                                            watched->objectName());
    // Past the bound, the rules no longer see the change: the chain ends here.
    return Tripped();
  }

 private:
  int moves_ = 0;
  QStringList chain_;
};

}  // namespace zr::test
