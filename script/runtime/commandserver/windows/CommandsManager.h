// The command server's window ("Form2"): the program's log window. It owns the command server,
// mirrors the runtime layer's log and shows the trace lines of the rest of the program. Lines
// are batched and the memo is capped, so a flood of lines never freezes it.
#pragma once

#include <QMutex>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "script/runtime/commandserver/CommandServer.h"
#include "script/runtime/commandserver/LogMirror.h"
#include "script/runtime/protocol/ServerObjectProtocol.h"

namespace Ui {
class TCommandsManager;
}

class QPlainTextEdit;
class QCheckBox;

namespace zr::runtime {

class TMultipurposeLayer;

struct TCommandsManagerDeps {
  // The process's layer (may be absent: no mirror, no handler).
  std::function<TMultipurposeLayer*()> Layer;
  TCommandServerSettings ServerSettings = TCommandServerSettings::FromSettings();
  TScriptDownloadConfig DownloadConfig = TScriptDownloadConfig::FromSettings();
  // Connects the session's and the QR window's trace lines.
  bool AttachSessionLog = true;
};

class TCommandsManager final : public QWidget {
  Q_OBJECT
 public:
  explicit TCommandsManager(TCommandsManagerDeps deps, QWidget* parent = nullptr);
  ~TCommandsManager() override;

  static constexpr int kMaxMemoLines = 5000;
  static constexpr int kFlushIntervalMs = 100;

  // Queues "date time : text"; from any thread. LogColor is not used.
  bool WritetLogs(const QString& LogText, int LogColor);
  // Queues one line as it is; from any thread.
  void AddLine(const QString& line);

  TCommandServer& Server() { return *server_; }
  QPlainTextEdit* MemoLogs() const;
  QCheckBox* CheckBoxDebug() const;
  QTimer TimerStart, TimerLoadZRScripts;

  void TimerStartTimer();
  void TimerLoadZRScriptsTimer();
  // Shown lines; the queued ones reach the memo at the next flush.
  void FlushLines();

 private:
  void ApplyLogSwitches();
  TLogMirrorFilter Filter() const;

  std::unique_ptr<Ui::TCommandsManager> ui_;
  TCommandsManagerDeps deps_;
  TServerObjectProtocol protocol_;  // the date and time of log lines
  TLogMirror mirror_;
  QMutex pendingMutex_;
  QStringList pending_;
  int dropped_ = 0;
  bool flushQueued_ = false;
  QTimer flushTimer_;
  // Last: stopped (and its workers joined) before the queue it writes to goes.
  std::unique_ptr<TCommandServer> server_;
};

}  // namespace zr::runtime
