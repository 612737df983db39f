// The dialog provider that shows the program's Qt dialogs. Calls from worker
// threads are carried to the main thread and wait there for the answer.
// Create it on the main thread and destroy it before the QApplication.
#pragma once

#include <QObject>
#include <QThread>
#include <functional>
#include <memory>
#include <type_traits>

#include "core/windows/logic/DialogProvider.h"

namespace zr::core::windows {

class TCalendarRH;
class TMesssages;
class TOUINON;
class TPictureResizer;

// The picker windows, which need the session: the program hands them in.
struct TPickerDialogs {
  std::function<records::TAllResultType(const QString& Initials)> GetAccountName;
  std::function<QStringList(int ItemType, const QString& TextInfosStr, const QStringList* ItemsList,
                            const QStringList* ItemsIDsList)>
      GetItemID;
};

class TQtDialogProvider final : public QObject, public IDialogProvider {
  Q_OBJECT

 public:
  explicit TQtDialogProvider(QObject* parent = nullptr);
  ~TQtDialogProvider() override;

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
  QString OpenFileNameFiltered(const QString& title, const QString& filter) override;
  QString SaveFileNameFiltered(const QString& title, const QString& suggestedName,
                               const QString& filter) override;
  void ShowPlainMessage(const QString& text) override;
  records::TAllResultType GetAccountName(const QString& Initials) override;
  QStringList GetItemID(int ItemType, const QString& TextInfosStr, const QStringList* ItemsList,
                        const QStringList* ItemsIDsList) override;
  // Until set, the pickers answer as cancelled.
  void SetPickers(TPickerDialogs pickers);

  // The shared windows (`Messsages`, `OUINON`, `CalendarRH`, `PictureResizer`),
  // created on first use; main thread only.
  TMesssages& Messsages();
  TOUINON& OUINON();
  TCalendarRH& CalendarRH();
  TPictureResizer& PictureResizer();

 private:
  template <typename Fn>
  auto OnMainThread(Fn fn) -> decltype(fn());

  std::unique_ptr<TMesssages> messsages_;
  std::unique_ptr<TOUINON> ouinon_;
  std::unique_ptr<TCalendarRH> calendar_;
  std::unique_ptr<TPictureResizer> resizer_;
  TPickerDialogs pickers_;
};

template <typename Fn>
auto TQtDialogProvider::OnMainThread(Fn fn) -> decltype(fn()) {
  using Result = decltype(fn());
  if (QThread::currentThread() == thread()) return fn();
  // Blocking only a worker: the main thread is never made to wait on itself.
  if constexpr (std::is_void_v<Result>) {
    QMetaObject::invokeMethod(this, fn, Qt::BlockingQueuedConnection);
  } else {
    Result result{};
    QMetaObject::invokeMethod(
        this, [&result, &fn] { result = fn(); }, Qt::BlockingQueuedConnection);
    return result;
  }
}

}  // namespace zr::core::windows
