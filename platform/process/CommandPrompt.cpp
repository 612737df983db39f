// The console's process, its reader and the prompt's operations.
#include "platform/process/CommandPrompt.h"

namespace zr::process {
namespace {

// Keeps a shell running and reports what it prints by polling its pipes from a timer. Start
// launches the shell and a TTmonitor on it; each poll passes text through HandOver to
// FOnReadCommandPrompt. Stop halts the polling but leaves the shell alive, so cmdWriteln still
// reaches it until a new Start replaces it or the prompt is destroyed.
constexpr int kExitWaitMs = 2000;

}  // namespace

TTmonitor::TTmonitor(QProcess& Process, unsigned ThreadSleep, QObject* parent)
    : QObject(parent), iThreadSleep(ThreadSleep), process_(Process) {
  timer_.setInterval(int(iThreadSleep));
  connect(&timer_, &QTimer::timeout, this, &TTmonitor::Poll);
}

void TTmonitor::Start() {
  timer_.start();
}

void TTmonitor::Terminate() {
  timer_.stop();
}

void TTmonitor::Poll() {
  // Without an event loop on this thread the pipes are only read when asked.
  process_.waitForReadyRead(0);
  // Within one poll, output is handed over before errors, whatever order the shell printed them
  // in.
  HandOver(process_.readAllStandardOutput());
  HandOver(process_.readAllStandardError());
}

void TTmonitor::HandOver(const QByteArray& bytes) {
  if (bytes.isEmpty()) return;
  TextString = QString::fromLocal8Bit(bytes);
  if (!TextString.isEmpty() && FTTmonitorUpdate) FTTmonitorUpdate(TextString);
}

TCommandPrompt::TCommandPrompt(QObject* owner) : QObject(owner) {}

TCommandPrompt::~TCommandPrompt() {
  if (process_ && process_->state() != QProcess::NotRunning) {
    process_->write("exit\n");
    process_->closeWriteChannel();
    // A shell still busy after 2 seconds is killed, so destruction can block for about 4 seconds
    // in all.
    if (!process_->waitForFinished(kExitWaitMs)) {
      process_->kill();
      process_->waitForFinished(kExitWaitMs);
    }
  }
  if (FComponentThread) FComponentThread->Terminate();
}

void TCommandPrompt::Start() {
  if (!ThreadDone) {
    if (FOnError) FOnError(QStringLiteral("Start Error: Thread already running!"));
    return;
  }
  // Held locally until it has started, so a failed start leaves the earlier console in place.
  auto process = std::make_unique<QProcess>();
  process->setProgram(QStringLiteral("/bin/sh"));
  process->start();
  if (!process->waitForStarted()) return;
  // The old reader refers to the old process, so it must go before that process is replaced.
  FComponentThread.reset();
  process_ = std::move(process);
  FComponentThread = std::make_unique<TTmonitor>(*process_, FThreadSleep);
  FComponentThread->FTTmonitorUpdate = [this](const QString& text) {
    if (FOnReadCommandPrompt) FOnReadCommandPrompt(text);
  };
  ThreadDone = false;
  FComponentThread->Start();
}

void TCommandPrompt::Stop() {
  if (FComponentThread) FComponentThread->Terminate();
  ThreadDone = true;
}

void TCommandPrompt::cmdWriteln(const QString& Text) {
  if (process_) {
    process_->write(Text.toLocal8Bit() + '\n');
    // Pushes the line towards the pipe without waiting for an event loop to do it.
    process_->waitForBytesWritten(0);
  }
  if (FOnWriteCommandPrompt) FOnWriteCommandPrompt(Text);
}

}  // namespace zr::process
