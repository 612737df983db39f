// The command server's window.
#include "script/runtime/commandserver/windows/CommandsManager.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include "core/login/Login.h"
#include "script/runtime/layer/MultipurposeLayer.h"
#include "ui_CommandsManager.h"

namespace zr::runtime {
namespace {

// Lines waiting for the memo beyond this are left out, and their number said.
constexpr int kMaxPendingLines = 2000;

}  // namespace

// The server is built from deps_, not from the parameter, which has been moved from by then. This
// relies on deps_ being declared before server_.
TCommandsManager::TCommandsManager(TCommandsManagerDeps deps, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint),
      ui_(std::make_unique<Ui::TCommandsManager>()),
      deps_(std::move(deps)),
      server_(std::make_unique<TCommandServer>(deps_.ServerSettings)) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("CommandsManager"));
  ui_->MemoLogs->setMaximumBlockCount(kMaxMemoLines);
  ui_->Button1->hide();
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());

  // Single shot: the first waiting line starts it, and the lines that arrive in the next 100 ms
  // share that flush.
  flushTimer_.setSingleShot(true);
  flushTimer_.setInterval(kFlushIntervalMs);
  connect(&flushTimer_, &QTimer::timeout, this, &TCommandsManager::FlushLines);
  TimerStart.setSingleShot(true);
  TimerStart.setInterval(100);
  TimerLoadZRScripts.setInterval(3000);
  connect(&TimerStart, &QTimer::timeout, this, &TCommandsManager::TimerStartTimer);
  connect(&TimerLoadZRScripts, &QTimer::timeout, this, &TCommandsManager::TimerLoadZRScriptsTimer);

  connect(ui_->BClear, &QPushButton::clicked, ui_->MemoLogs, &QPlainTextEdit::clear);
  connect(ui_->CheckBoxDebug, &QCheckBox::toggled, this, &TCommandsManager::ApplyLogSwitches);
  for (QRadioButton* button :
       {ui_->RadioButtonLevelNone, ui_->RadioButtonLevelAll, ui_->RadioButtonLevel1,
        ui_->RadioButtonLevel2, ui_->RadioButtonLevel3, ui_->RadioButtonLevel4,
        ui_->RadioButtonLevel5})
    connect(button, &QRadioButton::toggled, this, &TCommandsManager::ApplyLogSwitches);

  // Set before TimerStart can lead to Listen, since the server's workers read TraceLine without a
  // lock.
  server_->TraceLine = [this](const QString& line) { AddLine(line); };
  if (deps_.AttachSessionLog)
    core::Login().SetCommandServerLog([this](const QString& line) { AddLine(line); });
  // toggled is sent only on a change, so the initial state of the boxes has to be passed on by
  // hand.
  ApplyLogSwitches();
  TimerStart.start();
  TimerLoadZRScripts.start();
}

TCommandsManager::~TCommandsManager() {
  // The login object's callback holds a bare pointer to this window, so it is detached before
  // anything is torn down. The server goes next, while the queue its last trace lines enter still
  // exists.
  if (deps_.AttachSessionLog) core::Login().SetCommandServerLog(nullptr);
  server_.reset();
}

QPlainTextEdit* TCommandsManager::MemoLogs() const {
  return ui_->MemoLogs;
}

QCheckBox* TCommandsManager::CheckBoxDebug() const {
  return ui_->CheckBoxDebug;
}

bool TCommandsManager::WritetLogs(const QString& LogText, int LogColor) {
  Q_UNUSED(LogColor);
  AddLine(protocol_.GetDateTime() + QStringLiteral(" : ") + LogText);
  return true;
}

void TCommandsManager::AddLine(const QString& line) {
  {
    QMutexLocker lock(&pendingMutex_);
    pending_.append(line);
    // The oldest lines go first: the 2001st waiting line pushes out the first one and raises
    // dropped_ to 1.
    if (pending_.size() > kMaxPendingLines) {
      dropped_ += int(pending_.size()) - kMaxPendingLines;
      pending_.erase(pending_.begin(), pending_.begin() + (pending_.size() - kMaxPendingLines));
    }
    // One queued call is enough until FlushLines clears the flag, so a flood of lines does not
    // also flood the event queue.
    if (flushQueued_) return;
    flushQueued_ = true;
  }
  QPointer<TCommandsManager> self(this);
  // A QTimer may only be started from its own thread, and AddLine runs on any, so the start is
  // queued to the window's thread.
  QMetaObject::invokeMethod(
      this,
      [self] {
        if (self && !self->flushTimer_.isActive()) self->flushTimer_.start();
      },
      Qt::QueuedConnection);
}

void TCommandsManager::FlushLines() {
  QStringList lines;
  int dropped = 0;
  {
    QMutexLocker lock(&pendingMutex_);
    // Only the swap happens under the lock, so threads adding lines do not wait for the memo to be
    // updated. The flag is cleared under the same lock: a line added just afterwards asks for a
    // flush of its own.
    lines.swap(pending_);
    dropped = dropped_;
    dropped_ = 0;
    flushQueued_ = false;
  }
  // Placed in front because the missing lines were the oldest. With 2500 lines since the last
  // flush, the memo gets "... 500 lines left out" and then the last 2000.
  if (dropped > 0) lines.prepend(QStringLiteral("... %1 lines left out").arg(dropped));
  if (lines.isEmpty()) return;
  ui_->MemoLogs->appendPlainText(lines.join(u'\n'));
}

void TCommandsManager::TimerStartTimer() {
  TimerStart.stop();
  server_->Listen();
}

// Level stays at -1 when neither "All" nor a numbered button is checked. Button 3 sits at index 2
// and gives Level 3.
TLogMirrorFilter TCommandsManager::Filter() const {
  TLogMirrorFilter filter;
  filter.LogOn = ui_->CheckBoxDebug->isChecked();
  if (ui_->RadioButtonLevelAll->isChecked()) filter.Level = 0;
  const QRadioButton* levels[] = {ui_->RadioButtonLevel1, ui_->RadioButtonLevel2,
                                  ui_->RadioButtonLevel3, ui_->RadioButtonLevel4,
                                  ui_->RadioButtonLevel5};
  for (int i = 0; i < 5; ++i)
    if (levels[i]->isChecked()) filter.Level = i + 1;
  return filter;
}

// Choosing another level toggles two buttons and may run this twice, which does no harm because
// every switch is set anew from Filter. Level 3 sets LogsLevel[2] to 1 and the other four to 0.
// Without a layer only the login's flag is updated.
void TCommandsManager::ApplyLogSwitches() {
  const TLogMirrorFilter filter = Filter();
  core::Login().CommandServerDebug = filter.LogOn;
  TMultipurposeLayer* layer = deps_.Layer ? deps_.Layer() : nullptr;
  if (!layer) return;
  layer->Logs.LogsDisplay = filter.LogOn ? 1 : 0;
  layer->Logs.LogsLevelAll = filter.Level == 0 ? 1 : 0;
  for (int i = 0; i < 5; ++i) layer->Logs.LogsLevel[i] = filter.Level == i + 1 ? 1 : 0;
}

void TCommandsManager::TimerLoadZRScriptsTimer() {
  TMultipurposeLayer* layer = deps_.Layer ? deps_.Layer() : nullptr;
  // Returns before the timer is stopped, so the next tick looks for the layer again.
  if (!layer) return;
  for (const QString& line : mirror_.TakeNew(layer->Logs, Filter())) WritetLogs(line, 0);
  // Must come before the download call: with a cached script Done runs inside that call, and a
  // later stop would undo its restart. The next tick therefore comes 3 s after the refresh has
  // ended, however long it took.
  TimerLoadZRScripts.stop();
  QPointer<TCommandsManager> self(this);
  server_->WSZRScriptDownload(*layer, deps_.DownloadConfig, [self] {
    if (self) self->TimerLoadZRScripts.start();
  });
}

}  // namespace zr::runtime
