// The process-wide dialog provider and the cancelling default.
#include "core/windows/logic/DialogProvider.h"

#include <QMutex>

#include "core/windows/logic/CalendarLogic.h"

namespace zr::core::windows {
namespace {

// Created on first use, so the lock is ready even for a call made while other statics are being
// initialised.
QMutex& providerMutex() {
  static QMutex mutex;
  return mutex;
}

std::shared_ptr<IDialogProvider>& providerSlot() {
  // The slot starts with the cancelling provider, so DialogProvider has an answer before anything
  // is installed.
  static std::shared_ptr<IDialogProvider> provider = std::make_shared<TCancelDialogProvider>();
  return provider;
}

}  // namespace

records::TAllResultType TCancelDialogProvider::ShowMessage(const QString& Texte, const QString&,
                                                           int, int, int) {
  records::TAllResultType result;
  // An empty text gives a default result; any other text comes back in both strings, with no
  // window shown.
  if (Texte.isEmpty()) return result;
  result.ResultString = Texte;
  result.ResultString1 = Texte;
  return result;
}

bool TCancelDialogProvider::SelectAction(const QString&, const QString&, int) {
  return false;
}

QString TCancelDialogProvider::GetDdate(const QString& GotoDate, const QString&, const QString&,
                                        const QString&) {
  return CalendarFallback(GotoDate);
}

QString TCancelDialogProvider::ResizeImage(const QString& FileName) {
  // The picture's name comes back unchanged, as if no crop had been made.
  return FileName;
}

void TCancelDialogProvider::ShowGridTotal(const TGridTotals&) {}

QString TCancelDialogProvider::SaveFileName(const QString&) {
  return {};
}

records::TAllResultType TCancelDialogProvider::GetAccountName(const QString&) {
  return {};
}

QStringList TCancelDialogProvider::GetItemID(int, const QString&, const QStringList*,
                                             const QStringList*) {
  return {};
}

std::shared_ptr<IDialogProvider> DialogProvider() {
  // The pointer is copied under the lock and used outside it. The caller's copy keeps the provider
  // alive even when SetDialogProvider replaces it meanwhile.
  QMutexLocker lock(&providerMutex());
  return providerSlot();
}

void SetDialogProvider(std::shared_ptr<IDialogProvider> provider) {
  // Null means back to the cancelling default, so the slot never holds null and callers can use
  // the result directly.
  if (!provider) provider = std::make_shared<TCancelDialogProvider>();
  QMutexLocker lock(&providerMutex());
  // If the slot held the last reference, the former provider is destroyed here with the lock held.
  // QMutex is not recursive, so its destructor must not call DialogProvider or SetDialogProvider.
  providerSlot() = std::move(provider);
}

TScopedDialogProvider::TScopedDialogProvider(std::shared_ptr<IDialogProvider> provider)
    : previous_(DialogProvider()) {
  // The former provider is already saved by the initialiser; the order matters, as this call
  // overwrites the slot.
  SetDialogProvider(std::move(provider));
}

TScopedDialogProvider::~TScopedDialogProvider() {
  // Restores what was installed at construction, whatever was set since, so nested scopes must end
  // in reverse order.
  SetDialogProvider(std::move(previous_));
}

}  // namespace zr::core::windows
