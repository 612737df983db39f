// A hidden "/bin/sh" console driven through its own pipes: lines written to its input, chunks
// of what it prints handed over on the thread that owns the prompt.
#pragma once

#include <QObject>
#include <QProcess>
#include <QTimer>
#include <functional>
#include <memory>

namespace zr::process {

// Polls the console's output and error pipes every iThreadSleep milliseconds and hands each
// non-empty chunk (whatever the pipe held: several lines or part of one) to FTTmonitorUpdate.
class TTmonitor final : public QObject {
  Q_OBJECT
 public:
  TTmonitor(QProcess& Process, unsigned ThreadSleep, QObject* parent = nullptr);
  void Start();
  void Terminate();

  unsigned iThreadSleep;
  QString TextString;  // the chunk read last
  std::function<void(const QString&)> FTTmonitorUpdate;

 private:
  void Poll();
  void HandOver(const QByteArray& bytes);

  QProcess& process_;
  QTimer timer_;
};

class TCommandPrompt final : public QObject {
  Q_OBJECT
 public:
  explicit TCommandPrompt(QObject* owner = nullptr);
  // Writes "exit" to the console, stops the reader and ends the process.
  ~TCommandPrompt() override;

  // A second start while the reader runs reports "Start Error: Thread already running!".
  void Start();
  void Stop();
  // Writes the text and a line feed to the console's input.
  void cmdWriteln(const QString& Text);

  bool ThreadDone = true;
  unsigned FThreadSleep = 40;
  std::function<void(const QString&)> FOnError;
  std::function<void(const QString&)> FOnReadCommandPrompt;
  std::function<void(const QString&)> FOnWriteCommandPrompt;

 private:
  std::unique_ptr<QProcess> process_;
  std::unique_ptr<TTmonitor> FComponentThread;
};

}  // namespace zr::process
