// Session object: where the caches live on disk and when they are loaded
// and saved.
#include <QDir>
#include <QMutexLocker>

#include "core/login/Login.h"
#include "core/login/SessionCaches.h"
#include "core/records/DateIdentifiers.h"

namespace zr::core {

// Places the deep cache under the data folder and each account's answers in a folder inside it
// named by the account number. LoadDeepCache notes the loaded revision, and the timer compares
// against it to skip needless writes. File work runs without mutex_, which DeepCacheFolder itself
// takes through LocalDataPath.
QString TLogin::DeepCacheFolder() const {
  return QDir(LocalDataPath()).filePath(QStringLiteral("Zandorel/System/Cache"));
}

QString TLogin::AccountCacheFolder(qint64 accountID) const {
  return QDir(DeepCacheFolder()).filePath(QString::number(accountID));
}

void TLogin::LoadDeepCache() {
  DeepCache& deep = Caches().Deep();
  deep.LoadDeepCache(DeepCacheFolder());
  QMutexLocker lock(&mutex_);
  savedDeepRevision_ = deep.Revision();
}

bool TLogin::TimerSaveStateTimer() {
  if (!UserConnected || AutoLoginEnabled == 0) return false;
  DeepCache& deep = Caches().Deep();
  // Read before saving: if a change moves the revision from 7 to 8 during the write, 7 is recorded
  // and the next tick saves again.
  const quint64 revision = deep.Revision();
  {
    QMutexLocker lock(&mutex_);
    if (revision == savedDeepRevision_) return false;  // the files already say this
  }
  if (!deep.SaveDeepCache(DeepCacheFolder())) return false;  // tried again next tick
  QMutexLocker lock(&mutex_);
  savedDeepRevision_ = revision;
  return true;
}

void TLogin::LoadPertinentCache() {
  const qint64 account = Identity.Get().AccountID;
  if (account <= 0) return;
  Caches().Ordinary().LoadPertinentCache(AccountCacheFolder(account), GetIDDateTime());
}

void TLogin::WritePertinentCache() {
  // SetNoUserConnected zeroes AccountID, so this has to run before it or nothing is written.
  const qint64 account = Identity.Get().AccountID;
  if (account <= 0) return;
  Caches().Ordinary().WritePertinentCache(AccountCacheFolder(account));
}

}  // namespace zr::core
