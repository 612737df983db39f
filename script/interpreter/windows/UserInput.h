// The desktop input dialog: one row per field, a countdown in the caption, Send or Cancel.
#pragma once

#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>

#include "script/interpreter/UserInputDialog.h"

namespace Ui {
class TUserInput;
}

namespace zr::interp {

class TUserInput final : public QDialog, public IUserInput {
  Q_OBJECT

 public:
  explicit TUserInput(QWidget* parent = nullptr);
  ~TUserInput() override;

  // Modal on the dialog's thread. From another thread the prompt is queued to it and the caller
  // waits until it is answered, the input times out, the layer asks to close or the run is
  // aborted; the dialog's thread never waits for the caller.
  QString GetInput(TiCompiler& Compiler, const QString& Header, const QString& Inputs, int TimeOut,
                   const QString& FieldsOptions, const QString& FieldsOptionsSeperator,
                   const QString& FieldsValuesReturnSeperator,
                   const QString& FieldsPropertiesSeperator) override;

  // The refusal message while a value is missing; the shared message box unless a test sets it.
  std::function<void(const QString&)> ShowMessage;

  // Timer steps, reachable by tests without waiting.
  void CountdownTick();
  void TimeOutFired();
  int RowCount() const;
  QString RowCaption(int row) const;
  QString RowValue(int row) const;
  void SetRowValue(int row, const QString& value);
  void PressSend();
  void PressCancel();

  QString Resultats;
  bool Cancelled = false;

 private:
  struct TPrompt {
    QString Header;
    QString Inputs;
    int TimeOut = 0;  // seconds
    QString FieldsOptions;
    QString optionsSeparator;
    QString returnSeparator;
    QString propertiesSeparator;
  };
  struct TWorkerWait;

  // Null Compiler: the caller marks its own run aborted (a worker's run may be gone by then).
  QString RunModal(TiCompiler* Compiler, const TPrompt& prompt);
  QString WaitFromWorker(TiCompiler& Compiler, const TPrompt& prompt);
  void AnswerWorker(const std::shared_ptr<TWorkerWait>& wait, const TPrompt& prompt);
  void CancelIfAbandoned();
  void FillRows(const TPrompt& prompt);
  void StopTimers();
  bool AnyValueEmpty() const;

  std::unique_ptr<Ui::TUserInput> ui_;
  TiCompiler* Compiler = nullptr;
  int TimeOut = 0;  // milliseconds left
  QTimer TimerTimeOut;
  QTimer TimerTimeOutCounter;
  QTimer TimerRefresh;
  QTimer TimerAbandoned;
  bool running_ = false;
  std::shared_ptr<TWorkerWait> worker_;  // the worker whose prompt is shown, if any
};

}  // namespace zr::interp
