// Answers are taken under the lock, so threads may share one provider.
#include "tests/support/core/windows/ScriptedDialogProvider.h"

namespace zr::core::windows {
namespace {

// Plays the user's part in dialogs: a test queues answers, the code under test calls the dialog
// methods, and the test then reads back what was asked. Each dialog method first hands its
// arguments to Record and then, where it has an answer queue, takes the oldest answer through
// takeFront, which leaves the caller's default in place when the queue is empty. The recorded
// calls and the queues share one mutex that is not recursive, so Record, which locks it, has to
// finish before a dialog method takes the lock itself.
template <typename T>
bool takeFront(std::deque<T>& queue, T& out) {
  if (queue.empty()) return false;
  // Moved out before the pop, because pop_front destroys the element front() refers to.
  out = std::move(queue.front());
  queue.pop_front();
  return true;
}

}  // namespace

void TScriptedDialogProvider::QueueSelectAction(bool answer) {
  QMutexLocker lock(&mutex_);
  selectAnswers_.push_back(answer);
}

void TScriptedDialogProvider::QueueGetDdate(const QString& answer) {
  QMutexLocker lock(&mutex_);
  dateAnswers_.push_back(answer);
}

void TScriptedDialogProvider::QueueResizeImage(const QString& answer) {
  QMutexLocker lock(&mutex_);
  resizeAnswers_.push_back(answer);
}

void TScriptedDialogProvider::QueueSaveFileName(const QString& answer) {
  QMutexLocker lock(&mutex_);
  saveAnswers_.push_back(answer);
}

// OpenFileNameFiltered takes from this queue too, so answers for the two are queued in the order
// in which the calls will come.
void TScriptedDialogProvider::QueueOpenFileName(const QString& answer) {
  QMutexLocker lock(&mutex_);
  openAnswers_.push_back(answer);
}

void TScriptedDialogProvider::QueueOpenFileNames(const QStringList& answer) {
  QMutexLocker lock(&mutex_);
  openManyAnswers_.push_back(answer);
}

void TScriptedDialogProvider::QueueGetAccountName(const records::TAllResultType& answer) {
  QMutexLocker lock(&mutex_);
  accountAnswers_.push_back(answer);
}

void TScriptedDialogProvider::QueueGetItemID(const QStringList& answer) {
  QMutexLocker lock(&mutex_);
  itemAnswers_.push_back(answer);
}

std::vector<TDialogCall> TScriptedDialogProvider::Calls() const {
  QMutexLocker lock(&mutex_);
  // The copy is made while the lock is held, so the caller's list does not change when another
  // thread records a call.
  return calls_;
}

std::vector<TDialogCall> TScriptedDialogProvider::CallsOf(const QString& kind) const {
  QMutexLocker lock(&mutex_);
  std::vector<TDialogCall> out;
  for (const TDialogCall& call : calls_)
    if (call.Kind == kind) out.push_back(call);
  return out;
}

// Forgets the recorded calls alone. Answers still queued stay and go to the next dialogs of their
// kind.
void TScriptedDialogProvider::Clear() {
  QMutexLocker lock(&mutex_);
  calls_.clear();
}

void TScriptedDialogProvider::Record(TDialogCall call) {
  QMutexLocker lock(&mutex_);
  calls_.push_back(std::move(call));
}

void TScriptedDialogProvider::ShowPlainMessage(const QString& text) {
  Record({QStringLiteral("ShowPlainMessage"), {text}, {}});
}

records::TAllResultType TScriptedDialogProvider::ShowMessage(const QString& Texte,
                                                             const QString& Header, int FontSize,
                                                             int DisCount, int MessageBip) {
  Record({QStringLiteral("ShowMessage"), {Texte, Header}, {FontSize, DisCount, MessageBip}});
  // This dialog has no queue; once recorded, its answer is whatever the base class gives.
  return TCancelDialogProvider::ShowMessage(Texte, Header, FontSize, DisCount, MessageBip);
}

bool TScriptedDialogProvider::SelectAction(const QString& Texte, const QString& Header,
                                           int FontSize) {
  Record({QStringLiteral("SelectAction"), {Texte, Header}, {FontSize}});
  QMutexLocker lock(&mutex_);
  bool answer = false;
  // An empty queue answers false, just as a queued false does. With true and false queued, three
  // calls give true, false, false.
  return takeFront(selectAnswers_, answer) && answer;
}

QString TScriptedDialogProvider::GetDdate(const QString& GotoDate, const QString& MinDate,
                                          const QString& MaxDate, const QString& Info) {
  Record({QStringLiteral("GetDdate"), {GotoDate, MinDate, MaxDate, Info}, {}});
  QMutexLocker lock(&mutex_);
  QString answer;
  if (takeFront(dateAnswers_, answer)) return answer;
  // The base call needs nothing the mutex guards, so the lock is let go before leaving this class.
  lock.unlock();
  return TCancelDialogProvider::GetDdate(GotoDate, MinDate, MaxDate, Info);
}

QString TScriptedDialogProvider::ResizeImage(const QString& FileName) {
  Record({QStringLiteral("ResizeImage"), {FileName}, {}});
  QMutexLocker lock(&mutex_);
  QString answer;
  if (takeFront(resizeAnswers_, answer)) return answer;
  // With nothing queued, the caller gets back the name it passed in.
  return FileName;
}

void TScriptedDialogProvider::ShowGridTotal(const TGridTotals& totals) {
  TDialogCall call{QStringLiteral("ShowGridTotal"), {totals.Caption}, {}};
  // Rows are flattened behind the caption: caption T with rows (A, 1) and (B, 2) gives the texts
  // T, A, 1, B, 2.
  for (const TGridTotalRow& row : totals.Rows) call.Texts << row.Column << row.Total;
  Record(std::move(call));
}

QString TScriptedDialogProvider::SaveFileName(const QString& suggestedName) {
  Record({QStringLiteral("SaveFileName"), {suggestedName}, {}});
  QMutexLocker lock(&mutex_);
  QString answer;
  // The result can be ignored: with nothing queued, answer is still the empty string it was made
  // as.
  takeFront(saveAnswers_, answer);
  return answer;
}

QString TScriptedDialogProvider::OpenFileName() {
  Record({QStringLiteral("OpenFileName"), {}, {}});
  QMutexLocker lock(&mutex_);
  QString answer;
  takeFront(openAnswers_, answer);
  return answer;
}

QStringList TScriptedDialogProvider::OpenFileNames(const QString& title, const QString& filter) {
  Record({QStringLiteral("OpenFileNames"), {title, filter}, {}});
  QMutexLocker lock(&mutex_);
  QStringList answer;
  takeFront(openManyAnswers_, answer);
  return answer;
}

QString TScriptedDialogProvider::OpenFileNameFiltered(const QString& title, const QString& filter) {
  Record({QStringLiteral("OpenFileNameFiltered"), {title, filter}, {}});
  QMutexLocker lock(&mutex_);
  QString answer;
  takeFront(openAnswers_, answer);
  return answer;
}

QString TScriptedDialogProvider::SaveFileNameFiltered(const QString& title,
                                                      const QString& suggestedName,
                                                      const QString& filter) {
  Record({QStringLiteral("SaveFileNameFiltered"), {title, suggestedName, filter}, {}});
  QMutexLocker lock(&mutex_);
  QString answer;
  // Shares its queue with SaveFileName, so a call to either uses up the next answer.
  takeFront(saveAnswers_, answer);
  return answer;
}

records::TAllResultType TScriptedDialogProvider::GetAccountName(const QString& Initials) {
  Record({QStringLiteral("GetAccountName"), {Initials}, {}});
  QMutexLocker lock(&mutex_);
  records::TAllResultType answer;
  takeFront(accountAnswers_, answer);
  return answer;
}

QStringList TScriptedDialogProvider::GetItemID(int ItemType, const QString& TextInfosStr,
                                               const QStringList* ItemsList,
                                               const QStringList* ItemsIDsList) {
  TDialogCall call{QStringLiteral("GetItemID"), {TextInfosStr}, {ItemType}};
  // A null list adds nothing, and no mark divides the parts: text T with items a, b and ids 1, 2
  // is recorded as T, a, b, 1, 2, while without the items it is T, 1, 2.
  if (ItemsList) call.Texts << *ItemsList;
  if (ItemsIDsList) call.Texts << *ItemsIDsList;
  Record(std::move(call));
  QMutexLocker lock(&mutex_);
  QStringList answer;
  takeFront(itemAnswers_, answer);
  return answer;
}

}  // namespace zr::core::windows
