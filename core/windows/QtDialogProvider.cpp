// Qt dialog provider.
#include "core/windows/QtDialogProvider.h"

#include <QFileDialog>
#include <QMessageBox>

#include "core/windows/CalendarRH.h"
#include "core/windows/Messsages.h"
#include "core/windows/OUINON.h"
#include "core/windows/PictureResizer.h"
#include "core/windows/ZRGridTotal.h"

namespace zr::core::windows {

// Answers each dialog request by running its window on the thread this object lives on, whichever
// thread asked. A request goes through OnMainThread, which calls straight through on that thread
// and otherwise queues the work and blocks the caller until the answer is there. The main thread
// must therefore keep its event loop running and not wait on a worker that is asking. Four windows
// are built on first use and kept for later calls; the grid total, file and plain message dialogs
// are made anew each time.
TQtDialogProvider::TQtDialogProvider(QObject* parent) : QObject(parent) {}

// Defined here, where the window classes are complete, because the header only declares them and
// unique_ptr needs the full type to delete.
TQtDialogProvider::~TQtDialogProvider() = default;

TMesssages& TQtDialogProvider::Messsages() {
  if (!messsages_) messsages_ = std::make_unique<TMesssages>();
  return *messsages_;
}

TOUINON& TQtDialogProvider::OUINON() {
  if (!ouinon_) ouinon_ = std::make_unique<TOUINON>();
  return *ouinon_;
}

TCalendarRH& TQtDialogProvider::CalendarRH() {
  if (!calendar_) calendar_ = std::make_unique<TCalendarRH>();
  return *calendar_;
}

// The one window serves every picture, so what it keeps from the last one has to be reset by its
// Prepare.
TPictureResizer& TQtDialogProvider::PictureResizer() {
  if (!resizer_) resizer_ = std::make_unique<TPictureResizer>();
  return *resizer_;
}

records::TAllResultType TQtDialogProvider::ShowMessage(const QString& Texte, const QString& Header,
                                                       int FontSize, int DisCount, int MessageBip) {
  // The accessor is called inside the lambda so that the window is also created on the main
  // thread, as Qt requires of widgets. Capturing by reference works because the caller's frame
  // stays blocked until the lambda has returned.
  return OnMainThread(
      [&] { return Messsages().ShowMessage(Texte, Header, FontSize, DisCount, MessageBip); });
}

bool TQtDialogProvider::SelectAction(const QString& Texte, const QString& Header, int FontSize) {
  return OnMainThread([&] { return OUINON().SelectAction(Texte, Header, FontSize); });
}

QString TQtDialogProvider::GetDdate(const QString& GotoDate, const QString& MinDate,
                                    const QString& MaxDate, const QString& Info) {
  return OnMainThread([&] { return CalendarRH().GetDdate(GotoDate, MinDate, MaxDate, Info); });
}

QString TQtDialogProvider::ResizeImage(const QString& FileName) {
  // The window asks its own question while this runs; a request made from the main thread is
  // called directly, so it does not queue behind itself.
  return OnMainThread([&] { return PictureResizer().ResizeImage(FileName); });
}

void TQtDialogProvider::ShowGridTotal(const TGridTotals& totals) {
  OnMainThread([&] {
    TZRGridTotal window;
    window.SetTotals(totals);
    window.exec();
  });
}

// Cancelling gives an empty string here and in the other single-file dialogs, and an empty list in
// OpenFileNames.
QString TQtDialogProvider::SaveFileName(const QString& suggestedName) {
  return OnMainThread([&] {
    return QFileDialog::getSaveFileName(nullptr, QStringLiteral("Save As"), suggestedName);
  });
}

QString TQtDialogProvider::OpenFileName() {
  return OnMainThread([] { return QFileDialog::getOpenFileName(nullptr, QStringLiteral("Open")); });
}

QStringList TQtDialogProvider::OpenFileNames(const QString& title, const QString& filter) {
  return OnMainThread(
      [&] { return QFileDialog::getOpenFileNames(nullptr, title, QString(), filter); });
}

QString TQtDialogProvider::OpenFileNameFiltered(const QString& title, const QString& filter) {
  return OnMainThread(
      [&] { return QFileDialog::getOpenFileName(nullptr, title, QString(), filter); });
}

QString TQtDialogProvider::SaveFileNameFiltered(const QString& title, const QString& suggestedName,
                                                const QString& filter) {
  return OnMainThread(
      [&] { return QFileDialog::getSaveFileName(nullptr, title, suggestedName, filter); });
}

void TQtDialogProvider::ShowPlainMessage(const QString& text) {
  OnMainThread([&] {
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok);
    box.exec();
  });
}

records::TAllResultType TQtDialogProvider::GetAccountName(const QString& Initials) {
  return OnMainThread([&] {
    // An empty std::function throws when called, so an unset picker gives a default-made result
    // instead.
    return pickers_.GetAccountName ? pickers_.GetAccountName(Initials) : records::TAllResultType{};
  });
}

QStringList TQtDialogProvider::GetItemID(int ItemType, const QString& TextInfosStr,
                                         const QStringList* ItemsList,
                                         const QStringList* ItemsIDsList) {
  // The two list pointers are passed on as they are, null included; they need to stay valid only
  // until this call returns.
  return OnMainThread([&] {
    return pickers_.GetItemID ? pickers_.GetItemID(ItemType, TextInfosStr, ItemsList, ItemsIDsList)
                              : QStringList{};
  });
}

// Replaces both pickers at once, so a member left empty goes back to the cancelled answer. This
// runs on the caller's thread, while the pickers are read on the main thread, so call it from
// there.
void TQtDialogProvider::SetPickers(TPickerDialogs pickers) {
  pickers_ = std::move(pickers);
}

}  // namespace zr::core::windows
