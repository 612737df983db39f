// A dialog provider that records every call and answers from queued
// answers, falling back to the cancelling answers when a queue is empty.
#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

#include "core/windows/logic/DialogProvider.h"

namespace zr::core::windows {

// Holds the record of one dialog call and the provider that fills it while answering in the user's
// place. A test queues answers before the code under test runs, each kind of answer in its own
// first-in, first-out queue, and afterwards looks through the calls in the order they were
// recorded. A single mutex guards both the calls and the queues.
struct TDialogCall {
  QString Kind;              // "ShowMessage", "SelectAction", "GetDdate", ...
  QStringList Texts;         // the text arguments in order
  std::vector<int> Numbers;  // the integer arguments in order
};

// Derives from the cancelling provider, so a dialog that has no queue, or whose queue has run out,
// can still be answered without a user.
class TScriptedDialogProvider final : public TCancelDialogProvider {
 public:
  // Each queued answer serves one call. A test that expects two questions queues two answers, or
  // the second call gets the answer of an empty queue.
  void QueueSelectAction(bool answer);
  void QueueGetDdate(const QString& answer);
  void QueueResizeImage(const QString& answer);
  void QueueSaveFileName(const QString& answer);
  void QueueOpenFileName(const QString& answer);
  void QueueOpenFileNames(const QStringList& answer);
  void QueueGetAccountName(const records::TAllResultType& answer);
  void QueueGetItemID(const QStringList& answer);

  std::vector<TDialogCall> Calls() const;
  // Matches Kind exactly, case included, and keeps the order of the calls.
  std::vector<TDialogCall> CallsOf(const QString& kind) const;
  // Leaves the answer queues as they are.
  void Clear();

  records::TAllResultType ShowMessage(const QString& Texte, const QString& Header, int FontSize,
                                      int DisCount, int MessageBip) override;
  bool SelectAction(const QString& Texte, const QString& Header, int FontSize) override;
  QString GetDdate(const QString& GotoDate, const QString& MinDate, const QString& MaxDate,
                   const QString& Info) override;
  QString ResizeImage(const QString& FileName) override;
  void ShowGridTotal(const TGridTotals& totals) override;
  QString SaveFileName(const QString& suggestedName) override;
  QString OpenFileName() override;
  QStringList OpenFileNames(const QString& title, const QString& filter) override;
  // Answered from the open and save queues.
  QString OpenFileNameFiltered(const QString& title, const QString& filter) override;
  QString SaveFileNameFiltered(const QString& title, const QString& suggestedName,
                               const QString& filter) override;
  void ShowPlainMessage(const QString& text) override;
  records::TAllResultType GetAccountName(const QString& Initials) override;
  QStringList GetItemID(int ItemType, const QString& TextInfosStr, const QStringList* ItemsList,
                        const QStringList* ItemsIDsList) override;

 private:
  // Locks mutex_ itself, so it must not be called with the lock held.
  void Record(TDialogCall call);

  // Mutable so that the const readers Calls and CallsOf can lock it.
  mutable QMutex mutex_;
  std::vector<TDialogCall> calls_;
  std::deque<bool> selectAnswers_;
  std::deque<QString> dateAnswers_;
  std::deque<QString> resizeAnswers_;
  std::deque<QString> saveAnswers_;
  std::deque<QString> openAnswers_;
  std::deque<QStringList> openManyAnswers_;
  std::deque<records::TAllResultType> accountAnswers_;
  std::deque<QStringList> itemAnswers_;
};

}  // namespace zr::core::windows
