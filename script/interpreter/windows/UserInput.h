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

  // Modal on the main thread; from another thread, a blocking queued call to it.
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
  QString RunModal(TiCompiler& Compiler, const QString& Header, const QString& Inputs, int TimeOut,
                   const QString& FieldsOptions, const QString& optionsSeparator,
                   const QString& returnSeparator, const QString& propertiesSeparator);
  void FillRows(const QString& Header, const QString& Inputs, const QString& FieldsOptions,
                const QString& optionsSeparator, const QString& propertiesSeparator);
  void StopTimers();
  bool AnyValueEmpty() const;

  std::unique_ptr<Ui::TUserInput> ui_;
  TiCompiler* Compiler = nullptr;
  int TimeOut = 0;  // milliseconds left
  QTimer TimerTimeOut;
  QTimer TimerTimeOutCounter;
  QTimer TimerRefresh;
};

}  // namespace zr::interp
