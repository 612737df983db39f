// Session object: endpoints, identifiers, caches and the message queue.
#include "core/login/Login.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QThread>

#include "core/login/SessionCaches.h"
#include "core/session/MessagesQueue.h"
#include "core/wire/Guid.h"
#include "platform/keyring/SecretStore.h"
#include "platform/settings/Settings.h"

namespace zr::core {

// Holds the session state that windows and tasks share through Login(), with mutex_ guarding the
// strings, the response cache pointer and the log callback. Getters answer copies, so a caller's
// value stays whole while another thread sets a new one. The constructor takes the hosts just as
// the deployment gives them; Initialise reads them again and adds default ports. Caches() and the
// message calls go straight to objects built here, without the lock. The application object must
// exist before the first Login() call if the queue is to be moved to its thread.
TLogin::TLogin()
    : activeHost_(settings::Settings::instance().Deployment(kActiveHostKey)),
      activeHostSSL_(settings::Settings::instance().Deployment(kActiveHostSSLKey)),
      zrPlatform_(QString::fromLatin1(kClientPlatformRole)),
      secrets_(std::make_shared<keyring::NullSecretStore>()),
      caches_(std::make_shared<SessionCaches>()),
      responseCache_(caches_),
      messages_(std::make_unique<MessagesQueue>()) {
  // Deliveries run on the main thread whichever thread first asked for the session.
  if (auto* app = QCoreApplication::instance(); app && app->thread() != QThread::currentThread())
    messages_->moveToThread(app->thread());
}

// Defined here, where MessagesQueue is a complete type: the header only declares it, and
// std::unique_ptr cannot delete an incomplete type.
TLogin::~TLogin() = default;

QString TLogin::ActiveHost() const {
  QMutexLocker lock(&mutex_);
  return activeHost_;
}

QString TLogin::ActiveHostSSL() const {
  QMutexLocker lock(&mutex_);
  return activeHostSSL_;
}

QString TLogin::PlatformHost() const {
  QMutexLocker lock(&mutex_);
  return activeHostSSL_.isEmpty() ? activeHost_ : activeHostSSL_;
}

QString TLogin::PlatformBaseUrl() const {
  // Both hosts are read under one lock, and directly: mutex_ is not recursive, so calling
  // ActiveHostSSL from here would deadlock.
  QMutexLocker lock(&mutex_);
  return activeHostSSL_.isEmpty() ? QStringLiteral("http://") + activeHost_
                                  : QStringLiteral("https://") + activeHostSSL_;
}

QString TLogin::ActiveHostImages() const {
  QMutexLocker lock(&mutex_);
  return activeHostImages_;
}

void TLogin::SetActiveHost(const QString& host) {
  QMutexLocker lock(&mutex_);
  activeHost_ = host;
}

void TLogin::SetActiveHostSSL(const QString& host) {
  QMutexLocker lock(&mutex_);
  activeHostSSL_ = host;
}

void TLogin::SetActiveHostImages(const QString& host) {
  QMutexLocker lock(&mutex_);
  activeHostImages_ = host;
}

QString TLogin::ActiveFTPUser() const {
  QMutexLocker lock(&mutex_);
  return ftpUser_;
}

QString TLogin::ActiveFTPUserPwd() const {
  QMutexLocker lock(&mutex_);
  return ftpUserPwd_;
}

QString TLogin::GlobalSocketHost() const {
  QMutexLocker lock(&mutex_);
  return globalSocketHost_;
}

QStringList TLogin::GlobalSocketHostList() const {
  // GlobalSocketHost takes the lock itself, so none is held here. Empty items are dropped:
  // "a:1;;b:2;" gives two entries.
  return GlobalSocketHost().split(';', Qt::SkipEmptyParts);
}

void TLogin::SetGlobalSocketHost(const QString& hosts) {
  QMutexLocker lock(&mutex_);
  globalSocketHost_ = hosts;
}

QString TLogin::ZRPlatform() const {
  QMutexLocker lock(&mutex_);
  return zrPlatform_;
}

void TLogin::SetZRPlatform(const QString& role) {
  QMutexLocker lock(&mutex_);
  zrPlatform_ = role;
}

QString TLogin::InstanceGuid() const {
  QMutexLocker lock(&mutex_);
  return instanceGuid_;
}

// Before the session is set up the data folder is taken as it is now: an
// empty path would put the caches under the current folder.
QString TLogin::LocalDataPath() const {
  {
    QMutexLocker lock(&mutex_);
    if (!localDataPath_.isEmpty()) return localDataPath_;
  }
  return LocalAppDataPath(false);
}

QString TLogin::LocalAppDataPath(bool ImagePath) const {
  const QString root = QDir(settings::Settings::instance().LocalDataRoot()).absolutePath() + '/';
  return ImagePath ? root + QStringLiteral("Zandorel/Default/UserData/Cache/") : root;
}

QString TLogin::RewindFolder(const QString& FolderName) {
  const auto isDelimiter = [](QChar c) { return c == '/' || c == '\\'; };
  // For "/a/b/c.txt" the three loops leave "/a/b/", then "/a/b", then "/a/", which is the answer.
  // "c.txt" and "/a" both run down to 0 and give an empty string. A run of delimiters counts as
  // one.
  qsizetype end = FolderName.size();
  while (end > 0 && !isDelimiter(FolderName[end - 1])) --end;  // the folder part
  while (end > 0 && isDelimiter(FolderName[end - 1])) --end;   // without its delimiter
  while (end > 0 && !isDelimiter(FolderName[end - 1])) --end;  // cut after the last one
  return FolderName.left(end);
}

QString TLogin::CreateGuid() {
  const QString guid = wire::CreateGuid();
  // The draw lies between 0 and 19820, and the atomic counter gives concurrent calls different
  // numbers. With 57 drawn and the counter at 3, the name ends in "573".
  const quint32 random = QRandomGenerator::global()->bounded(19821u);
  return guid + QString::number(random) + QString::number(CreateGuidCounter++);
}

SessionCaches& TLogin::Caches() {
  return *caches_;
}

std::shared_ptr<IResponseCache> TLogin::ResponseCache() const {
  // The answer shares ownership, so a request that already took the cache keeps it alive when
  // SetResponseCache swaps in another.
  QMutexLocker lock(&mutex_);
  return responseCache_;
}

void TLogin::SetResponseCache(std::shared_ptr<IResponseCache> cache) {
  QMutexLocker lock(&mutex_);
  responseCache_ = cache ? std::move(cache) : std::make_shared<NullResponseCache>();
}

void TLogin::InstallSessionCaches() {
  SetResponseCache(caches_);
}

MessagesQueue& TLogin::Messages() {
  return *messages_;
}

bool TLogin::ZRPostMessage(QObject* SendTo, int VarInt1, int VarInt2, const QString& VarStr1,
                           const QString& VarStr2, QObject* ZRComponent) {
  return messages_->ZRPostMessage(SendTo, VarInt1, VarInt2, VarStr1, VarStr2, ZRComponent);
}

bool TLogin::ZRMessageQueueDisable() const {
  return messages_->IsDisabled();
}

void TLogin::SetZRMessageQueueDisable(bool disabled) {
  messages_->SetDisabled(disabled);
}

void TLogin::SetCommandServerLog(CommandServerLogFn log) {
  QMutexLocker lock(&mutex_);
  commandServerLog_ = std::move(log);
}

void TLogin::CommandServerLogLine(const QString& line) const {
  if (!CommandServerDebug) return;
  // The callback is copied under the lock and run after it, so a log that calls back into the
  // session does not deadlock. A line already under way can therefore still reach a log that has
  // just been replaced.
  CommandServerLogFn log;
  {
    QMutexLocker lock(&mutex_);
    log = commandServerLog_;
  }
  if (log) log(line);
}

TLogin& Login() {
  static TLogin session;
  return session;
}

}  // namespace zr::core
