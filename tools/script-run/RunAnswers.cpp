// Answers handed out in order; each dialog kind turns its answer into what the dialog returns.
#include "tools/script-run/RunAnswers.h"

#include "script/interpreter/Compiler.h"

namespace zr::tools {

// Hands out the answers by position: the lock covers both the screen's record and the step of
// next_, so calls from several threads each get a different answer. The screen is recorded before
// the check, so a prompt that finds no answer left still shows up in Screens(). With the one
// answer "5", the first call returns "5" and later ones return none.
std::optional<QString> TRunAnswers::Answer(const QString& screen) {
  QMutexLocker lock(&mutex_);
  screens_.append(screen);
  if (next_ >= answers_.size()) return std::nullopt;
  return answers_[next_++];
}

void TRunAnswers::Show(const QString& screen) {
  QMutexLocker lock(&mutex_);
  screens_.append(screen);
}

// Returns a copy made under the lock, because the deadline's thread may ask for the screens while
// the run still adds to them.
QStringList TRunAnswers::Screens() const {
  QMutexLocker lock(&mutex_);
  return screens_;
}

QString TRunUserInput::GetInput(interp::TiCompiler& Compiler, const QString& Header,
                                const QString& Inputs, int, const QString&, const QString&,
                                const QString&, const QString&) {
  // As the dialog: a prompt without a header shows nothing and answers nothing.
  if (Header.isEmpty()) return {};
  // Header "Amount" with Inputs "EUR" is recorded as "Amount", a line break, "EUR"; Inputs that
  // are empty or repeat the header add no second line.
  const QString screen = Inputs.isEmpty() || Inputs == Header ? Header : Header + u'\n' + Inputs;
  if (const std::optional<QString> answer = answers_.Answer(screen)) return *answer;
  // Reached only when the answers ran out; an empty answer is still an answer and is returned
  // above without aborting the run.
  Compiler.Aborted = true;
  return interp::kInputsCancelled;
}

core::records::TAllResultType TRunDialogProvider::ShowMessage(const QString& Texte,
                                                              const QString& Header, int FontSize,
                                                              int DisCount, int MessageBip) {
  // Returning before Answer keeps an empty message from using up an answer meant for the next
  // dialog.
  if (Texte.isEmpty()) return {};
  // The answer is taken only to keep the order; its text does not reach the result.
  answers_.Answer(Texte);
  return TCancelDialogProvider::ShowMessage(Texte, Header, FontSize, DisCount, MessageBip);
}

bool TRunDialogProvider::SelectAction(const QString& Texte, const QString&, int) {
  // With no answer left the text is empty, which counts as No; " Yes " is trimmed and lowered to
  // "yes".
  const QString answer = answers_.Answer(Texte).value_or(QString()).trimmed().toLower();
  for (const char* yes : {"1", "y", "yes", "true", "ok"})
    if (answer == QLatin1StringView(yes)) return true;
  return false;
}

QString TRunDialogProvider::GetDdate(const QString& GotoDate, const QString& MinDate,
                                     const QString& MaxDate, const QString& Info) {
  if (const std::optional<QString> answer = answers_.Answer(Info.isEmpty() ? GotoDate : Info))
    return *answer;
  return TCancelDialogProvider::GetDdate(GotoDate, MinDate, MaxDate, Info);
}

QString TRunDialogProvider::ResizeImage(const QString& FileName) {
  return answers_.Answer(FileName).value_or(FileName);
}

void TRunDialogProvider::ShowGridTotal(const core::windows::TGridTotals& totals) {
  answers_.Show(totals.Caption);
}

QString TRunDialogProvider::SaveFileName(const QString& suggestedName) {
  return answers_.Answer(suggestedName).value_or(QString());
}

QString TRunDialogProvider::OpenFileName() {
  return answers_.Answer(QStringLiteral("Open")).value_or(QString());
}

core::records::TAllResultType TRunDialogProvider::GetAccountName(const QString& Initials) {
  core::records::TAllResultType result;
  const std::optional<QString> answer = answers_.Answer(Initials);
  if (!answer) return result;
  result.ResultBoolean = true;
  result.ResultString = *answer;
  // Text that is not a whole number gives 0 here, while ResultString keeps it as given.
  result.ResultInteger = answer->toLongLong();
  return result;
}

QStringList TRunDialogProvider::GetItemID(int, const QString& TextInfosStr, const QStringList*,
                                          const QStringList*) {
  const std::optional<QString> answer = answers_.Answer(TextInfosStr);
  if (!answer) return {};
  return {*answer, *answer};
}

}  // namespace zr::tools
