// The desktop input dialog: one row per field, a countdown in the caption, Send or Cancel.
#include "script/interpreter/windows/UserInput.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QThread>

#include "script/interpreter/Compiler.h"
#include "script/interpreter/UserInputFields.h"
#include "ui_UserInput.h"

namespace zr::interp {
namespace {

const QString kMissingValue = QStringLiteral("At least one input value missing...");
constexpr int kRowHeight = 26;

}  // namespace

TUserInput::TUserInput(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TUserInput>()) {
  ui_->setupUi(this);
  ui_->ListBoxInputs->verticalHeader()->setDefaultSectionSize(kRowHeight);
  TimerTimeOut.setSingleShot(true);
  TimerTimeOutCounter.setInterval(1000);
  TimerRefresh.setSingleShot(true);
  TimerRefresh.setInterval(50);
  connect(&TimerTimeOut, &QTimer::timeout, this, &TUserInput::TimeOutFired);
  connect(&TimerTimeOutCounter, &QTimer::timeout, this, &TUserInput::CountdownTick);
  connect(&TimerRefresh, &QTimer::timeout, this, [this] {
    ui_->ListBoxInputs->resizeColumnToContents(0);
    ui_->ListBoxInputs->viewport()->update();
  });
  connect(ui_->BSend, &QPushButton::clicked, this, &TUserInput::PressSend);
  connect(ui_->BCancel, &QPushButton::clicked, this, &TUserInput::PressCancel);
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
  if (Header.isEmpty()) return {};
  if (QThread::currentThread() == thread())
    return RunModal(Compiler, Header, Inputs, TimeOut, FieldsOptions, FieldsOptionsSeperator,
                    FieldsValuesReturnSeperator, FieldsPropertiesSeperator);
  QString answer;
  QMetaObject::invokeMethod(
      this,
      [&] {
        answer = RunModal(Compiler, Header, Inputs, TimeOut, FieldsOptions, FieldsOptionsSeperator,
                          FieldsValuesReturnSeperator, FieldsPropertiesSeperator);
      },
      Qt::BlockingQueuedConnection);
  return answer;
}

QString TUserInput::RunModal(TiCompiler& Compiler, const QString& Header, const QString& Inputs,
                             int TimeOut, const QString& FieldsOptions,
                             const QString& optionsSeparator, const QString& returnSeparator,
                             const QString& propertiesSeparator) {
  ui_->TextHeader->setText(Header);
  this->Compiler = &Compiler;
  Cancelled = false;
  setWindowTitle(QStringLiteral("Input"));
  this->TimeOut = TimeOut * 1000;
  TimerTimeOut.start(std::max(0, this->TimeOut));
  TimerTimeOutCounter.start();
  FillRows(Header, Inputs, FieldsOptions, optionsSeparator, propertiesSeparator);
  exec();
  StopTimers();
  this->Compiler = nullptr;
  if (Cancelled) {
    Compiler.Aborted = true;
    Resultats = kInputsCancelled;
    return Resultats;
  }
  QStringList values;
  for (int row = 0; row < RowCount(); ++row) values.append(RowValue(row));
  ui_->ListBoxInputs->setRowCount(0);
  Resultats = JoinInputValues(values, returnSeparator);
  return Resultats;
}

void TUserInput::FillRows(const QString& Header, const QString& Inputs,
                          const QString& FieldsOptions, const QString& optionsSeparator,
                          const QString& propertiesSeparator) {
  const QList<TInputDialogRow> rows =
      InputDialogRows(Header, Inputs, FieldsOptions, optionsSeparator, propertiesSeparator);
  QTableWidget& list = *ui_->ListBoxInputs;
  list.setRowCount(int(rows.size()));
  for (int i = 0; i < int(rows.size()); ++i) {
    auto* key = new QTableWidgetItem(rows[i].Caption);
    key->setFlags(key->flags() & ~Qt::ItemIsEditable);
    list.setItem(i, 0, key);
    list.setItem(i, 1, new QTableWidgetItem(rows[i].Value));
  }
  list.setFixedHeight((int(rows.size()) + 1) * kRowHeight);
  list.resizeColumnToContents(0);
  adjustSize();
  TimerRefresh.start();
}

void TUserInput::CountdownTick() {
  TimeOut -= 1000;
  setWindowTitle(QStringLiteral("Input (") + QString::number(TimeOut / 1000) +
                 QStringLiteral(" seconds left)"));
}

void TUserInput::TimeOutFired() {
  StopTimers();
  PressCancel();
}

void TUserInput::PressSend() {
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
