// The floating icon window. Windows are set aside (hidden unannounced) rather
// than moved off screen (window managers keep them partly in sight); the
// cursor is never read or moved and no click is synthesised.
#include "social/relations/windows/ZRIcon.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include "core/home/windows/Swallowed.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/OnClick.h"
#include "core/windows/WindowGeometry.h"
#include "core/windows/WindowOrder.h"
#include "core/windows/WindowStacking.h"
#include "social/relations/notifications/BadgeRules.h"
#include "ui_ZRIcon.h"

namespace zr::social::relations {
namespace {

constexpr int kIconSize = 50;
constexpr int kTopMargin = 50;
constexpr int kRightMargin = 12;
constexpr int kWatchMs = 200;
const QString kToastWindow = QStringLiteral("ZRUserConnectionAlert");

}  // namespace

TZRIcon::TZRIcon(TZRIconContext context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool),
      ui_(std::make_unique<Ui::ZRIcon>()),
      context_(std::move(context)) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("ZRIcon"));
  setAttribute(Qt::WA_TranslucentBackground);
  setFixedSize(kIconSize, kIconSize);
  ui_->ImageRestore->setIcon(style()->standardIcon(QStyle::SP_TitleBarNormalButton));
  ui_->RoundRectSocialNotif->setProperty(
      "StyleName", QStringLiteral("Show all social informations related to you"));
  ui_->TextSocialCount->setAttribute(Qt::WA_TransparentForMouseEvents);
  core::windows::OnClick(ui_->RoundRectSocialNotif, [this] { RoundRectSocialNotifClick(); });
  ui_->RoundRectSocialNotif->hide();
  ui_->ImageRestore->hide();
  TimerMainForm_.setInterval(kWatchMs);
  connect(&TimerMainForm_, &QTimer::timeout, this, &TZRIcon::TimerMainFormTimer);
  connect(ui_->ImageRestore, &QToolButton::clicked, this, &TZRIcon::ImageRestoreClick);
  core::windows::DragByBackground(this);
}

TZRIcon::~TZRIcon() = default;

void TZRIcon::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (const QScreen* target = screen())
    move(target->geometry().width() - width() - kRightMargin, kTopMargin);
}

void TZRIcon::closeEvent(QCloseEvent* event) {
  event->ignore();
}

bool TZRIcon::Kept(QWidget* window) const {
  if (window == this || window->objectName() == kToastWindow) return true;
  if (window->windowType() == Qt::ToolTip || window->windowType() == Qt::Popup) return true;
  return context_.KeptWindows && context_.KeptWindows().contains(window);
}

// From the back to the front, so that showing them again in turn puts each
// back in its place.
void TZRIcon::HideProgramWindows() {
  QList<QWidget*> shown;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && !Kept(window)) shown.append(window);
  aside_.Take(core::windows::BackToFront(shown));
}

void TZRIcon::ShowProgramWindows() {
  aside_.BringBack();
}

void TZRIcon::ApplyZRWindowStates(QObject*, bool ZRAppWindowsState) {
  if (ZRAppWindowsState == ZRAppWindowsState_) ZRAppWindowsState = !ZRAppWindowsState;
  ZRAppWindowsState_ = ZRAppWindowsState;
  if (ZRAppWindowsState) {
    // Gone first: hiding with the keyboard, it would hand it to a window of
    // its own choosing.
    ui_->ImageRestore->hide();
    TimerMainForm_.stop();
    hide();
    core::home::Swallowed([this] { ShowProgramWindows(); });
    return;
  }
  core::home::Swallowed([this] { HideProgramWindows(); });
  ui_->ImageRestore->show();
  TimerMainForm_.start();
  show();
  raise();
  activateWindow();
  TimerMainFormTimer();
  // A stop with its mark, not the one-pixel keeper.
  ui_->ImageRestore->setFocus();
}

void TZRIcon::ImageRestoreClick() {
  ApplyZRWindowStates(this, true);
}

void TZRIcon::RoundRectSocialNotifClick() {
  ImageRestoreClick();
  core::home::Swallowed([this] {
    if (core::home::IUserPageBadges* page = context_.UserPage ? context_.UserPage() : nullptr)
      page->ActionSocial();
  });
}

// Keeps the badge: the sum of the bar's counters while any of them shows.
void TZRIcon::TimerMainFormTimer() {
  using core::home::TNotificationCount;
  core::home::INotificationBar* bar = context_.Bar ? context_.Bar() : nullptr;
  std::vector<TCountText> counts;
  if (bar)
    for (TNotificationCount count :
         {TNotificationCount::Sponsors, TNotificationCount::Social, TNotificationCount::Invitations,
          TNotificationCount::Sales, TNotificationCount::Chats}) {
      const core::home::TCountView view = bar->CountText(count);
      counts.push_back({view.Text, view.Visible});
    }
  const std::optional<int> sum = IconBadgeSum(counts);
  if (!sum) return;
  if (*sum <= 0) {
    ui_->RoundRectSocialNotif->hide();
    return;
  }
  const QString text = QString::number(*sum);
  if (ui_->TextSocialCount->text() != text) ui_->TextSocialCount->setText(text);
  ui_->RoundRectSocialNotif->show();
  ui_->RoundRectSocialNotif->raise();
}

}  // namespace zr::social::relations
