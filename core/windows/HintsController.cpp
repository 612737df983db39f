// Hint timers and callout placement.
#include "core/windows/HintsController.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include "core/windows/CalloutRectangle.h"
#include "core/windows/KeyboardLoss.h"
#include "core/windows/logic/HintPlacement.h"

namespace zr::core::windows {
namespace {
// Hints holding this mark leave the focus where it is.
const QString kKeepFocusMark = QStringLiteral("-<:");
// Upper limit in pixels for the hint label: text measuring 120 gets a width of 124, while text
// measuring 900 gets 300 and wraps.
constexpr int kMaxTextWidth = 300;
}  // namespace

THintsController::THintsController(QObject* parent)
    : QObject(parent),
      home_(std::make_unique<QWidget>()),
      showTimer_(new QTimer(this)),
      hideTimer_(new QTimer(this)) {
  // Both timers repeat, so ShowTick and HideHint each stop their own to act once.
  showTimer_->setInterval(1000);
  hideTimer_->setInterval(3000);
  connect(showTimer_, &QTimer::timeout, this, &THintsController::ShowTick);
  connect(hideTimer_, &QTimer::timeout, this, &THintsController::HideHint);
  BuildCallout();
}

THintsController::~THintsController() = default;

// Runs again from ShowTick when a window was destroyed with the callout inside; the label and the
// edit are its children and went with it, so all are built anew.
void THintsController::BuildCallout() {
  callout_ = new TCalloutRectangle(home_.get());
  callout_->setObjectName(QStringLiteral("CalloutRectangleZRHint"));
  auto* layout = new QHBoxLayout(callout_);
  text_ = new QLabel(callout_);
  text_->setObjectName(QStringLiteral("TextZRHint"));
  text_->setWordWrap(true);
  auto* close = new QToolButton(callout_);
  close->setObjectName(QStringLiteral("ImageCloseHint"));
  close->setIcon(close->style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  close->setAutoRaise(true);
  // Takes the focus while a hint shows, so a click elsewhere ends it.
  editExit_ = new QLineEdit(callout_);
  editExit_->setObjectName(QStringLiteral("EditHintExit"));
  editExit_->setFixedSize(1, 1);
  editExit_->setFrame(false);
  // Hiding is queued so that the callout is not reparented in the middle of its edit's focus
  // change.
  OnFocusLoss(editExit_, [self = QPointer(this)] {
    if (self) QMetaObject::invokeMethod(self, &THintsController::HideHint, Qt::QueuedConnection);
  });
  layout->addWidget(text_);
  layout->addWidget(close, 0, Qt::AlignTop);
  layout->addWidget(editExit_, 0, Qt::AlignBottom);
  connect(close, &QToolButton::clicked, this, &THintsController::ImageCloseHintClick);
  callout_->hide();
}

TCalloutRectangle* THintsController::CalloutRectangleZRHint() const {
  return callout_.data();
}

QLabel* THintsController::TextZRHint() const {
  return text_.data();
}

QLineEdit* THintsController::EditHintExit() const {
  return editExit_.data();
}

void THintsController::MouseEnterHintsInfos(QWidget* control) {
  if (!control || control->property(kHintProperty).toString().isEmpty()) return;
  // Restarting gives the newly entered control its full delay and replaces one still waiting.
  showTimer_->stop();
  component_ = control;
  showTimer_->start();
}

void THintsController::MouseLeaveHintsInfos(QWidget*) {
  // Once the hint is up this timer is idle, so leaving the control does not cut the hint short.
  if (!showTimer_->isActive()) return;
  showTimer_->stop();
  HideHint();
}

void THintsController::ShowTick() {
  showTimer_->stop();
  hideTimer_->start();
  // The control may have been destroyed during the delay.
  if (!component_) return;
  if (!callout_) BuildCallout();
  QWidget* window = component_->window();
  const QString hint = component_->property(kHintProperty).toString();
  // Moving to another parent hides a widget, hence the show() below.
  callout_->setParent(window);
  text_->setText(hint);
  // Wrapped labels report their height only for a fixed width.
  const int width = std::min(text_->fontMetrics().horizontalAdvance(hint) + 4, kMaxTextWidth);
  text_->setFixedSize(width, text_->heightForWidth(width));
  // A provisional pointer: PlaceHint needs the callout's size to choose the side and offset that
  // then replace these values.
  callout_->SetPointer(false, 7);
  callout_->adjustSize();
  // The callout is a child of the window, so the control's position is mapped to the window's
  // coordinates too.
  const QRectF control(component_->mapTo(window, QPoint(0, 0)), component_->size());
  const THintPlacement place = PlaceHint(control, callout_->size(), window->size());
  callout_->SetPointer(place.PointerAtBottom, place.PointerOffset);
  callout_->adjustSize();
  callout_->move(place.Position.toPoint());
  callout_->show();
  callout_->raise();
  if (!hint.contains(kKeepFocusMark)) editExit_->setFocus();
}

void THintsController::HideHint() {
  hideTimer_->stop();
  // Hiding takes the focus from the edit, which can queue a second call; that one ends here.
  if (!callout_ || callout_->parentWidget() == home_.get()) return;
  callout_->hide();
  // Back under home_, the callout outlives the window it was shown in.
  callout_->setParent(home_.get());
}

void THintsController::ImageCloseHintClick() {
  HideHint();
}

}  // namespace zr::core::windows
