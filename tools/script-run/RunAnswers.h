// The person a script run talks to: the answers given on the command line, handed out in order to
// every input (desktop dialog, message and picker dialogs, terminal prompt), and the screens shown.
#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/windows/logic/DialogProvider.h"
#include "script/interpreter/UserInputDialog.h"

namespace zr::tools {

// The answers still to give and every screen shown so far; any thread.
class TRunAnswers {
 public:
  explicit TRunAnswers(QStringList answers) : answers_(std::move(answers)) {}
  // Records the screen, then the next answer; none once they ran out.
  std::optional<QString> Answer(const QString& screen);
  // Records a screen that waits for nothing.
  void Show(const QString& screen);
  QStringList Screens() const;

 private:
  mutable QMutex mutex_;
  QStringList answers_;
  qsizetype next_ = 0;
  QStringList screens_;
};

// The desktop input dialog: the answer as the dialog's returned text; none left, cancelled at once.
class TRunUserInput final : public interp::IUserInput {
 public:
  explicit TRunUserInput(TRunAnswers& answers) : answers_(answers) {}
  QString GetInput(interp::TiCompiler& Compiler, const QString& Header, const QString& Inputs,
                   int TimeOut, const QString& FieldsOptions, const QString& FieldsOptionsSeperator,
                   const QString& FieldsValuesReturnSeperator,
                   const QString& FieldsPropertiesSeperator) override;

 private:
  TRunAnswers& answers_;
};

// The modal dialogs: each takes the next answer (a message box its closing press); without one it
// is closed at once as the cancelling provider closes it.
class TRunDialogProvider final : public core::windows::TCancelDialogProvider {
 public:
  explicit TRunDialogProvider(TRunAnswers& answers) : answers_(answers) {}
  core::records::TAllResultType ShowMessage(const QString& Texte, const QString& Header,
                                            int FontSize, int DisCount, int MessageBip) override;
  // "1", "y", "yes", "true" or "ok" (any case) is Yes.
  bool SelectAction(const QString& Texte, const QString& Header, int FontSize) override;
  QString GetDdate(const QString& GotoDate, const QString& MinDate, const QString& MaxDate,
                   const QString& Info) override;
  QString ResizeImage(const QString& FileName) override;
  void ShowGridTotal(const core::windows::TGridTotals& totals) override;
  QString SaveFileName(const QString& suggestedName) override;
  QString OpenFileName() override;
  // The answer is the account number; it names the pick too.
  core::records::TAllResultType GetAccountName(const QString& Initials) override;
  // The answer is the pick's identifier and caption.
  QStringList GetItemID(int ItemType, const QString& TextInfosStr, const QStringList* ItemsList,
                        const QStringList* ItemsIDsList) override;

 private:
  TRunAnswers& answers_;
};

}  // namespace zr::tools
