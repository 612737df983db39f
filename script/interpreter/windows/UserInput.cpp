// The desktop input dialog: one row per field, a countdown in the caption, Send or Cancel.
#include "script/interpreter/windows/UserInput.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "script/interpreter/Compiler.h"
#include "script/interpreter/RuntimeServices.h"
#include "script/interpreter/UserInputFields.h"
#include "ui_UserInput.h"

namespace zr::interp {
namespace {

// Shows a table of captioned fields and returns the typed values joined into one string, or
// kInputsCancelled. GetInput goes straight to RunModal on the dialog's own thread; from another
// thread, WaitFromWorker queues AnswerWorker there and sleeps on a shared TWorkerWait until the
// answer is in or it gives up. RunModal fills the rows, runs a nested event loop and looks at
// Cancelled once the dialog has closed. As queued calls also arrive inside that loop, running_
// holds back a further worker's prompt while one is shown.
const QString kMissingValue = QStringLiteral("At least one input value missing...");
constexpr int kRowHeight = 26;
// How often a waiting worker looks at the layer's close request and its run.
constexpr std::chrono::milliseconds kWorkerPoll{100};

}  // namespace

// A worker's prompt, shared by the waiting worker and the dialog's thread answering it.
struct TUserInput::TWorkerWait {
  // Guards the four values after changed. The worker gives it up inside wait_for, which lets the
  // dialog's thread store the answer.
  std::mutex mutex;
  std::condition_variable changed;
  bool done = false;
  // Set by the worker when it stops waiting. The dialog's thread looks at it before showing the
  // prompt and again at each TimerAbandoned tick.
  bool abandoned = false;
  bool cancelled = false;
  QString answer;
};

TUserInput::TUserInput(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TUserInput>()) {
  ui_->setupUi(this);
  ui_->ListBoxInputs->verticalHeader()->setDefaultSectionSize(kRowHeight);
  TimerTimeOut.setSingleShot(true);
  TimerTimeOutCounter.setInterval(1000);
  // FillRows starts it: 50 ms later column 0 is measured once more and the table repainted.
  TimerRefresh.setSingleShot(true);
  TimerRefresh.setInterval(50);
  TimerAbandoned.setInterval(kWorkerPoll);
  connect(&TimerAbandoned, &QTimer::timeout, this, &TUserInput::CancelIfAbandoned);
  connect(&TimerTimeOut, &QTimer::timeout, this, &TUserInput::TimeOutFired);
  connect(&TimerTimeOutCounter, &QTimer::timeout, this, &TUserInput::CountdownTick);
  connect(&TimerRefresh, &QTimer::timeout, this, [this] {
    ui_->ListBoxInputs->resizeColumnToContents(0);
    ui_->ListBoxInputs->viewport()->update();
  });
  connect(ui_->BSend, &QPushButton::clicked, this, &TUserInput::PressSend);
  connect(ui_->BCancel, &QPushButton::clicked, this, &TUserInput::PressCancel);
  // Both accept and reject end in finished, so the countdown stops with either of them.
  connect(this, &QDialog::finished, this, [this] { StopTimers(); });
  ShowMessage = [this](const QString& text) {
    QMessageBox::information(this, windowTitle(), text);
  };
}

TUserInput::~TUserInput() = default;

QString TUserInput::GetInput(TiCompiler& Compiler, const QString& Header, const QString& Inputs,
                             int TimeOut, const QString& FieldsOptions,
                             const QString& FieldsOptionsSeperator,
                             const QString& FieldsValuesReturnSeperator,
                             const QString& FieldsPropertiesSeperator) {
  // An empty header shows no dialog and leaves Aborted as it was.
  if (Header.isEmpty()) return {};
  const TPrompt prompt{Header,
                       Inputs,
                       TimeOut,
                       FieldsOptions,
                       FieldsOptionsSeperator,
                       FieldsValuesReturnSeperator,
                       FieldsPropertiesSeperator};
  // Qt widgets may be used on the GUI thread only, so a run on another thread has to take the
  // waiting path.
  if (QThread::currentThread() != thread()) return WaitFromWorker(Compiler, prompt);
  const QString answer = RunModal(&Compiler, prompt);
  if (Cancelled) Compiler.Aborted = true;
  return answer;
}

QString TUserInput::WaitFromWorker(TiCompiler& Compiler, const TPrompt& prompt) {
  // Shared and captured by value together with the prompt, because the queued call may run after
  // the worker has given up and returned.
  auto wait = std::make_shared<TWorkerWait>();
  QMetaObject::invokeMethod(
      this, [this, wait, prompt] { AnswerWorker(wait, prompt); }, Qt::QueuedConnection);
  const IRuntimeLayer* layer = Compiler.Host().RuntimeLayer;
  // Counted from the request, so time spent queued behind another prompt uses it up. With a
  // TimeOut of 0 or less the first check below already gives up.
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(std::max(0, prompt.TimeOut));
  std::unique_lock lock(wait->mutex);
  while (!wait->done) {
    if (Compiler.Aborted || (layer && layer->AppCloseRequested()) ||
        std::chrono::steady_clock::now() >= deadline) {
      wait->abandoned = true;  // the dialog's thread drops or cancels the prompt
      break;
    }
    // Sleeps with the mutex released. The 100 ms limit matters because an abort, a close request
    // or the deadline does not notify changed.
    wait->changed.wait_for(lock, kWorkerPoll);
  }
  if (!wait->done || wait->cancelled) {
    Compiler.Aborted = true;
    return kInputsCancelled;
  }
  return wait->answer;
}

void TUserInput::AnswerWorker(const std::shared_ptr<TWorkerWait>& wait, const TPrompt& prompt) {
  {
    // The lock ends with this block: CancelIfAbandoned takes the same mutex on this thread while
    // RunModal's event loop runs.
    std::lock_guard lock(wait->mutex);
    if (wait->abandoned) return;
  }
  if (running_) {
    // One prompt at a time: this one follows once the dialog is free.
    QTimer::singleShot(kWorkerPoll, this, [this, wait, prompt] { AnswerWorker(wait, prompt); });
    return;
  }
  worker_ = wait;
  TimerAbandoned.start();
  const QString answer = RunModal(nullptr, prompt);
  TimerAbandoned.stop();
  worker_.reset();
  // Done even when the worker has left; the shared state is still alive here.
  std::lock_guard lock(wait->mutex);
  wait->answer = answer;
  wait->cancelled = Cancelled;
  wait->done = true;
  wait->changed.notify_all();
}

void TUserInput::CancelIfAbandoned() {
  if (!worker_) return;
  bool abandoned = false;
  {
    std::lock_guard lock(worker_->mutex);
    abandoned = worker_->abandoned;
  }
  // A tick that finds the dialog not yet visible does nothing, and the next one looks again.
  if (abandoned && isVisible()) PressCancel();
}

QString TUserInput::RunModal(TiCompiler* Compiler, const TPrompt& prompt) {
  running_ = true;
  ui_->TextHeader->setText(prompt.Header);
  this->Compiler = Compiler;
  Cancelled = false;
  setWindowTitle(QStringLiteral("Input"));
  this->TimeOut = prompt.TimeOut * 1000;
  // With 0 the timer fires as soon as exec handles events, so the prompt ends as cancelled.
  TimerTimeOut.start(std::max(0, this->TimeOut));
  TimerTimeOutCounter.start();
  FillRows(prompt);
  exec();
  StopTimers();
  this->Compiler = nullptr;
  running_ = false;
  if (Cancelled) {
    Resultats = kInputsCancelled;
    return Resultats;
  }
  QStringList values;
  // Values are read before the table is emptied, since RowValue gives an empty string for a row
  // that is gone.
  for (int row = 0; row < RowCount(); ++row) values.append(RowValue(row));
  ui_->ListBoxInputs->setRowCount(0);
  Resultats = JoinInputValues(values, prompt.returnSeparator);
  return Resultats;
}

void TUserInput::FillRows(const TPrompt& prompt) {
  const QList<TInputDialogRow> rows =
      InputDialogRows(prompt.Header, prompt.Inputs, prompt.FieldsOptions, prompt.optionsSeparator,
                      prompt.propertiesSeparator);
  QTableWidget& list = *ui_->ListBoxInputs;
  list.setRowCount(int(rows.size()));
  for (int i = 0; i < int(rows.size()); ++i) {
    auto* key = new QTableWidgetItem(rows[i].Caption);
    // Captions are read-only; column 1 stays editable.
    key->setFlags(key->flags() & ~Qt::ItemIsEditable);
    list.setItem(i, 0, key);
    list.setItem(i, 1, new QTableWidgetItem(rows[i].Value));
  }
  // One row's height more than the fields need: 3 fields give 4 * 26 = 104 pixels.
  list.setFixedHeight((int(rows.size()) + 1) * kRowHeight);
  list.resizeColumnToContents(0);
  adjustSize();
  TimerRefresh.start();
}

void TUserInput::CountdownTick() {
  // A 30 second prompt starts at 30000, so the first tick shows 29 seconds left.
  TimeOut -= 1000;
  setWindowTitle(QStringLiteral("Input (") + QString::number(TimeOut / 1000) +
                 QStringLiteral(" seconds left)"));
}

void TUserInput::TimeOutFired() {
  // Running out of time counts as Cancel and aborts the run in the same way.
  StopTimers();
  PressCancel();
}

void TUserInput::PressSend() {
  // One empty value keeps the dialog open. A prompt without rows has none and is accepted.
  if (isVisible() && !Cancelled && AnyValueEmpty()) {
    if (ShowMessage) ShowMessage(kMissingValue);
    return;
  }
  accept();
}

void TUserInput::PressCancel() {
  Cancelled = true;
  if (Compiler) Compiler->Aborted = true;
  reject();
}

void TUserInput::StopTimers() {
  TimerTimeOut.stop();
  TimerTimeOutCounter.stop();
}

bool TUserInput::AnyValueEmpty() const {
  for (int row = 0; row < RowCount(); ++row)
    if (RowValue(row).isEmpty()) return true;
  return false;
}

int TUserInput::RowCount() const {
  return ui_->ListBoxInputs->rowCount();
}

QString TUserInput::RowCaption(int row) const {
  const QTableWidgetItem* item = ui_->ListBoxInputs->item(row, 0);
  return item ? item->text() : QString();
}

QString TUserInput::RowValue(int row) const {
  const QTableWidgetItem* item = ui_->ListBoxInputs->item(row, 1);
  return item ? item->text() : QString();
}

void TUserInput::SetRowValue(int row, const QString& value) {
  if (QTableWidgetItem* item = ui_->ListBoxInputs->item(row, 1)) item->setText(value);
}

}  // namespace zr::interp
