// Session object: creation in the order of its form's creation, sign-out of
// the user, and the sign-in settings of "Config.ini".
#include <QDir>
#include <QMutexLocker>
#include <array>

#include "core/login/Login.h"
#include "core/login/LoginConfig.h"
#include "core/login/SessionCaches.h"
#include "core/session/MessagesQueue.h"
#include "core/wire/Guid.h"
#include "platform/keyring/SecretStore.h"
#include "platform/settings/PrivateFiles.h"
#include "platform/settings/Settings.h"

namespace zr::core {
namespace {

// Brings the session to its starting state and keeps its sign-in secrets. Initialise resets the
// state in memory, fixes the data folder, loads the deep cache, then reads "Config.ini" and the
// endpoints. The password and the QR session live in memory under mutex_ and, when it is
// available, in the store given to SetSecretStore, which is called with the lock released. Plain
// secrets found in "Config.ini" go to whichever store is installed when Initialise runs.
// SetNoUserConnected signs the user out but leaves these secrets alone.
constexpr int kActiveHostPort = 89;
constexpr int kActiveHostSSLPort = 443;

// A deployment host without a port gets the platform's usual one.
QString WithDefaultPort(const QString& host, int port) {
  // Empty must stay empty: PlatformHost prefers any SSL host that is not empty, so a bare ":443"
  // would hide the plain host.
  if (host.isEmpty()) return host;
  // Colons inside an IPv6 bracket are no port mark, so the search starts after the last ']'. With
  // port 89, "[::1]" becomes "[::1]:89" and "desk" becomes "desk:89", while "desk:8080" stays.
  // Without a bracket the index is -1 and the search starts at 0.
  const qsizetype bracket = host.lastIndexOf(']');
  if (host.indexOf(':', bracket + 1) >= 0) return host;
  return host + ':' + QString::number(port);
}

// Creates each level of `relative` under `root` private to the user (a plain
// mkpath would leave the middle levels readable by others).
void MakePrivateTree(const QString& root, const QString& relative) {
  QString path = root;
  for (const QString& part : relative.split('/', Qt::SkipEmptyParts)) {
    path = QDir(path).filePath(part);
    settings::MakePrivateDir(path);
  }
}

QString Deployment(const char* key) {
  return settings::Settings::instance().Deployment(QString::fromLatin1(key));
}

// A port setting; the default when it is unset or no port.
int DeploymentPort(const char* key, int fallback) {
  bool ok = false;
  const int port = Deployment(key).toInt(&ok);
  // 1 to 65535 pass; "0", "70000" and text that is no number give the fallback.
  return ok && port > 0 && port <= 65535 ? port : fallback;
}

}  // namespace

void TLogin::Initialise() {
  ResetState();
  const QString dataPath = LocalAppDataPath(false);
  {
    // Fixed before the steps below ask for folders: from here LocalDataPath answers this path even
    // if the settings later name another.
    QMutexLocker lock(&mutex_);
    localDataPath_ = dataPath;
  }
  MakePrivateTree(dataPath, QStringLiteral("Zandorel/System/Cache"));
  // ReadConfigIni changes this only when LastUserDisconnected is 0 or 1; any other number keeps
  // the false set here.
  AutoRestoreMode = false;
  InstallSessionCaches();
  LoadDeepCache();
  ReadConfigIni();
  GlobalSocketPort = DeploymentPort(kGlobalSocketPortKey, 5757);
  GlobalSocketPortImages = 443;
  GlobalSocketPortSSL = 443;
  GlobalSocketPortFTP = 21;
  SetEndpoints();
  Language.Set({QStringLiteral("en"), QStringLiteral("en")});
  SetSoftphoneFolders();
}

void TLogin::ResetState() {
  Terminal_Sessions_Init_Count = 0;
  ZRSessionActive = 0;
  ResizeAccess = true;
  messages_->Clear();
  messages_->SetDisabled(false);
  Caches().Ordinary().Clear();
  {
    QMutexLocker lock(&mutex_);
    instanceGuid_ = wire::CreateGuid();
    signIn_ = {};
    autoLoginPwd_.clear();
    // No value means "not read yet", so the next SavedQRSession asks the keyring. ForgetQRSession
    // stores an empty session instead, which means "known to be none".
    qrSession_.reset();
  }
  NBImagesUploads = 0;
  TSessionLocations locations;
  locations.ZRClientResidentLocationInfos.InitLocal = true;
  locations.ZRClientConnectionLocationInfos.InitLocal = true;
  Locations.Set(locations);
  FirstConnection = true;
  FormatSettings.Set(settings::Regional());
  Devices.Set({});
  Identity.Set({});
  Privileges.Set({});
  Alerts.Set({});
  UserConnected = false;
  ReferenceLists.ClearAll();
}

void TLogin::ReadConfigIni() {
  const QString path = settings::Settings::instance().ConfigFilePath();
  const TLoginParameters parameters = ReadLoginParameters(path);
  AutoLoginEnabled = parameters.AutoLoginEnabled;
  if (parameters.LastUserDisconnected == 1) {
    AutoRestoreMode = false;
  } else if (parameters.LastUserDisconnected == 0) {
    AutoRestoreMode = true;
    // Restoring overrides the file: AutoLoginEnabled=0 together with LastUserDisconnected=0 ends
    // as 1.
    AutoLoginEnabled = 1;
  }
  {
    QMutexLocker lock(&mutex_);
    signIn_.LastUser = parameters.LastUser;
    signIn_.SaveSession = parameters.AutoLoginEnabled == 1;
  }
  if (parameters.PlainAutoLoginPwd) {
    // An older file kept the password in clear: it moves to the keyring.
    if (!parameters.PlainAutoLoginPwd->isEmpty()) SaveAutoLoginPwd(*parameters.PlainAutoLoginPwd);
    RemoveLoginParameter(path, QString::fromLatin1(kAutoLoginPwdKey));
  }
  if (parameters.PlainQRSession) {
    const auto& [code, sessionID, neng] = *parameters.PlainQRSession;
    // SaveQRSession takes an empty code as a request to forget, which would also wipe the session
    // already in the keyring.
    if (!code.isEmpty()) SaveQRSession({code, sessionID, neng});
    for (const char* key : {kQRCodeKey, kQRSessionIDKey, kQRNEngKey})
      RemoveLoginParameter(path, QString::fromLatin1(key));
  }
}

void TLogin::SetEndpoints() {
  // One lock covers both hosts, so PlatformBaseUrl sees the old pair or the new one, never a mix.
  QMutexLocker lock(&mutex_);
  ftpUser_ = Deployment(kActiveFTPUserKey);
  ftpUserPwd_ = Deployment(kActiveFTPUserPwdKey);
  GlobalSocketTimeOutConnect = 8000;
  GlobalSocketTimeOutRead = 8000;
  ZRImagesRequestLine = 1;
  InternetConnection = true;
  activeHostImages_ = Deployment(kActiveHostImagesKey);
  activeHost_ = WithDefaultPort(Deployment(kActiveHostKey), kActiveHostPort);
  activeHostSSL_ = WithDefaultPort(Deployment(kActiveHostSSLKey), kActiveHostSSLPort);
  ImageDownloadLine = 2;
  ImageUploadLine = 2;
}

void TLogin::SetSoftphoneFolders() {
  const QString dataPath = LocalDataPath();
  MakePrivateTree(dataPath, QStringLiteral("Zandorel/VoIP/Dlls"));
  MakePrivateTree(dataPath, QStringLiteral("Zandorel/Media/Dlls"));
  const QDir data(dataPath);
  TSoftphoneSettings softphone;
  softphone.VoIPSystemPath = data.filePath(QStringLiteral("Zandorel/VoIP/Dlls"));
  softphone.MadiaSystemPath = data.filePath(QStringLiteral("Zandorel/Media/Dlls"));
  softphone.UsedSIPPort = {443, 80, 5060, 54221};
  const QDir voip(softphone.VoIPSystemPath);
  softphone.ConfigFileName = voip.filePath(QStringLiteral("VoIPConfig.ini"));
  softphone.ConfigFileNameRing = voip.filePath(QStringLiteral("telephone-ring.wav"));
  Softphone.Set(softphone);
}

bool TLogin::SetNoUserConnected() {
  try {
    // Lowered first, so TimerSaveStateTimer stops saving and the session counts as signed out even
    // if a later step throws. After a false answer the steps before the throw stay done.
    UserConnected = false;
    Identity.Edit([](TSessionIdentity& id) {
      id.UserLogin.clear();
      id.AccountName.clear();
      id.AccountID = 0;
      id.UserID = 0;
      id.AccountType = 0;
      id.AccountBusinessSector = 0;
      id.RootUser = 0;
      // Nothing needs the password once nobody is signed in.
      id.AccountPassword.clear();
      id.AccountPasswordInit.clear();
    });
    // The next sign-in asks for the connection's regional information again.
    Locations.Edit([](TSessionLocations& l) { l.ZRClientConnectionLocationInfos.InitZR = false; });
    Privileges.Edit([](TSessionPrivileges& p) {
      p.User.ForgetAllButSocial();
      p.Account.ForgetAllButSocial();
    });
    Alerts.Edit([](TSessionAlerts& a) {
      a.User.ForgetAllButSocial();
      a.Account.ForgetAllButSocial();
      a.SMSAlertNumberUser.clear();
    });
    using L = TRefList;
    // A load sends nothing while its first list holds rows, so rows left here would be shown to
    // the next account.
    ReferenceLists.Clear({L::CurrenciesAll,       L::CurrenciesUsed,       L::AccountUsersAll,
                          L::AccountUsersIDAll,   L::ProdFamilliesAll,     L::ProdFamilliesUsed,
                          L::ProdFamilliesIDAll,  L::ProdFamilliesIDUsed,  L::ProdCategoriesAll,
                          L::ProdCategoriesUsed,  L::CountriesAll,         L::CountriesUsed,
                          L::CountriesCodeAll,    L::CountriesCodeUsed,    L::BusinessSectorsAll,
                          L::BusinessSectorsUsed, L::BusinessSectorsIDAll, L::BusinessSectorsIDUsed,
                          L::AccountPubsAll,      L::AccountPubsIDAll});
    return true;
  } catch (...) {
    return false;
  }
}

TSignInSettings TLogin::SignInSettings() const {
  QMutexLocker lock(&mutex_);
  return signIn_;
}

void TLogin::SetSecretStore(std::shared_ptr<keyring::ISecretStore> store) {
  QMutexLocker lock(&mutex_);
  // secrets_ is never null, so the methods below call it without a test. A password already in
  // memory is not written to the new store.
  secrets_ = store ? std::move(store) : std::make_shared<keyring::NullSecretStore>();
}

QString TLogin::KeyringProblem() {
  std::shared_ptr<keyring::ISecretStore> secrets;
  {
    QMutexLocker lock(&mutex_);
    secrets = secrets_;
  }
  if (secrets->Available()) return {};
  const QString reason = secrets->UnavailableReason();
  return reason.isEmpty() ? QStringLiteral("no keyring answered") : reason;
}

QString TLogin::AutoLoginPwd() {
  std::shared_ptr<keyring::ISecretStore> secrets;
  {
    QMutexLocker lock(&mutex_);
    if (!autoLoginPwd_.isEmpty()) return autoLoginPwd_;
    secrets = secrets_;
  }
  const QString stored = secrets->Read(QString::fromLatin1(kAutoLoginPwdKey)).value_or(QString());
  QMutexLocker lock(&mutex_);
  // Tested again because the lock was released during the read: a password that SaveAutoLoginPwd
  // stored meanwhile is newer and wins. An empty result is not remembered as an answer, so the
  // next call asks the keyring again.
  if (autoLoginPwd_.isEmpty()) autoLoginPwd_ = stored;
  return autoLoginPwd_;
}

bool TLogin::SaveAutoLoginPwd(const QString& password) {
  std::shared_ptr<keyring::ISecretStore> secrets;
  {
    QMutexLocker lock(&mutex_);
    autoLoginPwd_ = password;
    secrets = secrets_;
  }
  // False means the password is kept in memory for this run only.
  return secrets->Available() && secrets->Write(QString::fromLatin1(kAutoLoginPwdKey), password);
}

void TLogin::ForgetAutoLoginPwd() {
  std::shared_ptr<keyring::ISecretStore> secrets;
  {
    QMutexLocker lock(&mutex_);
    autoLoginPwd_.clear();
    secrets = secrets_;
  }
  // Clearing memory alone would not do: the next AutoLoginPwd would fetch the password from the
  // keyring again.
  if (secrets->Available()) secrets->Remove(QString::fromLatin1(kAutoLoginPwdKey));
}

namespace {

// The order is fixed: SavedQRSession and SaveQRSession pick the code, session ID and NEng by index
// 0, 1 and 2.
const std::array<QString, 3>& QRSessionKeys() {
  static const std::array<QString, 3> keys = {QString::fromLatin1(kQRCodeKey),
                                              QString::fromLatin1(kQRSessionIDKey),
                                              QString::fromLatin1(kQRNEngKey)};
  return keys;
}

}  // namespace

TQRSession TLogin::SavedQRSession() {
  std::shared_ptr<keyring::ISecretStore> secrets;
  {
    QMutexLocker lock(&mutex_);
    if (qrSession_) return *qrSession_;
    secrets = secrets_;
  }
  const auto& keys = QRSessionKeys();
  TQRSession stored;
  stored.QRCode = secrets->Read(keys[0]).value_or(QString());
  stored.QRSessionID = secrets->Read(keys[1]).value_or(QString());
  stored.QRNEng = secrets->Read(keys[2]).value_or(QString());
  QMutexLocker lock(&mutex_);
  // A save or a forget that ran during the reads has already set a value, and it wins over what
  // was read. An empty session is remembered too, so the keyring is not asked again.
  if (!qrSession_) qrSession_ = stored;
  return *qrSession_;
}

bool TLogin::SaveQRSession(const TQRSession& session) {
  if (session.QRCode.isEmpty()) {
    ForgetQRSession();
    return true;
  }
  std::shared_ptr<keyring::ISecretStore> secrets;
  {
    QMutexLocker lock(&mutex_);
    qrSession_ = session;
    secrets = secrets_;
  }
  if (!secrets->Available()) return false;
  const auto& keys = QRSessionKeys();
  // The writes stop at the first failure and the answer is false; memory still holds the session
  // for this run.
  return secrets->Write(keys[0], session.QRCode) && secrets->Write(keys[1], session.QRSessionID) &&
         secrets->Write(keys[2], session.QRNEng);
}

void TLogin::ForgetQRSession() {
  std::shared_ptr<keyring::ISecretStore> secrets;
  {
    QMutexLocker lock(&mutex_);
    // An empty session rather than no value: SavedQRSession then answers from memory, even where
    // the keyring is unavailable.
    qrSession_ = TQRSession{};
    secrets = secrets_;
  }
  if (!secrets->Available()) return;
  for (const QString& key : QRSessionKeys()) secrets->Remove(key);
}

bool TLogin::RecordDeliberateSignOut() {
  return WriteLoginParameter(settings::Settings::instance().ConfigFilePath(),
                             QString::fromLatin1(kLastUserDisconnectedKey), 1);
}

bool TLogin::RecordSignedIn() {
  // The 0 stays until RecordDeliberateSignOut writes 1, so a program that ends without a sign-out
  // is restored by ReadConfigIni at its next start.
  return WriteLoginParameter(settings::Settings::instance().ConfigFilePath(),
                             QString::fromLatin1(kLastUserDisconnectedKey), 0);
}

}  // namespace zr::core
