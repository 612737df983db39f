// The connection alerts window: toasts, their delays and the window that
// follows the visible toasts.
#include "social/relations/windows/ZRUserConnectionAlert.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "core/neighbours/Neighbours.h"
#include "core/windows/StyleNames.h"
#include "core/windows/logic/SystemAlert.h"
#include "social/feed/CommentRows.h"
#include "social/relations/windows/ConnectionAlertRow.h"
#include "ui_ConnectionAlertRow.h"

namespace zr::social::relations {
namespace {

// Shows a toast for each login, logout or message in one borderless window near the screen's lower
// right corner. AddConnectionAlert opens the window, adds a row, schedules its end and then places
// the window; a repeating timer restacks the visible rows and fits the height to them. With no
// visible row left the window is moved off screen instead of being hidden, so it stays visible to
// Qt and later alerts only have to place it again.
constexpr int kWidth = 300;
constexpr int kEdge = 18;
constexpr int kBottomGap = 105;
constexpr int kMediaCount = 6;
constexpr int kMessageSound = 3;

// The toast is the timer's context object, so nothing fires once it has been destroyed.
void DefaultSchedule(QObject* owner, int ms, std::function<void()> fire) {
  QTimer::singleShot(ms, owner, std::move(fire));
}

// "Login [PC App]"; a medium outside the list leaves the bare word.
QString StatusText(bool logon, int medium) {
  const QString word = logon ? QStringLiteral("Login") : QStringLiteral("Logout");
  // Valid media are 0 to 5; for a logout, -1 or 6 gives just "Logout".
  if (medium < 0 || medium >= kMediaCount) return word;
  return word + QStringLiteral(" [") + feed::ConnectionMediaName(medium) + u']';
}

}  // namespace

TZRUserConnectionAlert::TZRUserConnectionAlert(TConnectionAlertContext context, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      context_(std::move(context)) {
  setObjectName(QStringLiteral("ZRUserConnectionAlert"));
  setWindowTitle(QStringLiteral("New connections"));
  // An alert must not take the keyboard from the window the user is typing in.
  setAttribute(Qt::WA_ShowWithoutActivating);
  if (!context_.Schedule) context_.Schedule = &DefaultSchedule;
  resize(kWidth, 0);
  // Read from the member, as the parameter has been moved from.
  TimerResize_.setInterval(context_.ResizeMs);
  connect(&TimerResize_, &QTimer::timeout, this, &TZRUserConnectionAlert::TimerResizeTimer);
  TimerResize_.start();
}

TZRUserConnectionAlert::~TZRUserConnectionAlert() = default;

void TZRUserConnectionAlert::closeEvent(QCloseEvent* event) {
  event->ignore();
}

QRect TZRUserConnectionAlert::ScreenRect() const {
  const QScreen* target = screen() ? screen() : QGuiApplication::primaryScreen();
  // Keeps the placing arithmetic usable when no screen is reported.
  return target ? target->geometry() : QRect(0, 0, 1280, 1024);
}

void TZRUserConnectionAlert::OpenOffScreen() {
  if (isVisible()) return;
  // Shown beyond the right edge so that it does not flash up before it has its size and place: on
  // a screen 1920 wide it opens at 1938.
  move(ScreenRect().width() + kEdge, y());
  show();
}

TDataRepeaterConnection* TZRUserConnectionAlert::AddRow(const core::TZRUserHeader& header,
                                                        const QPixmap* status) {
  // The row's number is the count before it is added, so the first toast gets 0.
  auto* row = new TDataRepeaterConnection(header, int(rows_.size()), this);
  rows_.push_back(row);
  if (status) row->Form().ImageOnlineStatusProto->setPixmap(*status);
  if (context_.Pictures)
    context_.Pictures(row->Form().ImagePrototypeLeft,
                      {header.UserID, 2, 1, header.UserProfileImageID, false, false, -1});
  connect(row, &TDataRepeaterConnection::Clicked, this, &TZRUserConnectionAlert::RowClicked);
  return row;
}

void TZRUserConnectionAlert::AddConnectionAlert(const core::TZRUserHeader& ZRUserHeader,
                                                bool UserStatus, int AlertType,
                                                const QPixmap* StatusImage) {
  OpenOffScreen();
  // Other alert types bring the window up but add no toast.
  if (AlertType != kAlertStatus && AlertType != kAlertMessage) {
    raise();
    return;
  }
  TDataRepeaterConnection* row = AddRow(ZRUserHeader, StatusImage);
  QPointer<TDataRepeaterConnection> guarded(row);
  const bool message = AlertType == kAlertMessage;
  // A message is styled like a login whatever UserStatus says.
  const bool logon = message || UserStatus;
  core::windows::ApplyStyleName(
      row, logon ? QStringLiteral("ZRPanelStyle11") : QStringLiteral("ZRPanelStyle8"));
  row->Form().TextCommentProto->setText(
      message ? QStringLiteral("Message: \"") + ZRUserHeader.Value + u'"'
              : StatusText(UserStatus, ZRUserHeader.ConnectionMediaID));
  // Has to come before TimerResizeTimer, which skips hidden rows and would leave this one out of
  // the height.
  row->show();
  context_.Schedule(row, message ? kMessageMs : kLoginMs, [guarded] {
    // A schedule supplied by the context may fire after the toast is gone, hence the guarded
    // pointer.
    if (guarded) guarded->TimerDelayTimer();
  });
  if (message) core::windows::PlayAlert(kMessageSound);
  // Needed although the resize below can place the window too: after the last toast went, the
  // window is off screen with its old height, and a new toast of that same height makes
  // TimerResizeTimer return without moving it.
  PlaceOnScreen();
  TimerResizeTimer();
}

void TZRUserConnectionAlert::PlaceOnScreen() {
  const QRect area = ScreenRect();
  // The lower edge stays fixed, so the window grows upwards: 300 by 160 on a 1920 by 1080 screen
  // gives x 1602 and y 815. The height must be final before this runs.
  move(area.width() - width() - kEdge, area.height() - height() - kBottomGap);
  raise();
}

// The window follows the visible toasts, stacked in creation order.
void TZRUserConnectionAlert::TimerResizeTimer() {
  if (!isVisible()) return;
  int sum = 0;
  for (TDataRepeaterConnection* row : rows_) {
    // A hidden toast takes no space, so those below move up: with three of stacked height 80 and
    // the middle one hidden, the tops are 0 and 80 and the sum 160.
    if (row->isHidden()) continue;
    row->setGeometry(0, sum, width(), row->height());
    sum += row->StackedHeight();
  }
  if (sum == 0) {
    move(2 * ScreenRect().width(), y());
    return;
  }
  // Spares a move and raise on each tick while nothing changes; the real height is compared as
  // well, so a size changed from elsewhere is put right.
  if (sum == HeightOld_ && height() == sum) return;
  resize(width(), sum);
  HeightOld_ = sum;
  PlaceOnScreen();
}

void TZRUserConnectionAlert::RowClicked(TDataRepeaterConnection* row) {
  if (const auto& messenger = core::neighbours::Neighbours().Messenger)
    messenger->ZRSendMessage(row->ZRUserHeader().UserID, row->ZRUserHeader().AccountHolderName,
                             false, 0);
}

}  // namespace zr::social::relations
