// The session object: the signed-in state every window and task reads, the
// platform endpoints, the caches and the window message queue.
#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "core/login/SessionState.h"
#include "core/records/Guarded.h"
#include "core/records/ReferenceLists.h"
#include "core/request/ResponseCache.h"
#include "platform/settings/RegionalSettings.h"

namespace zr::keyring {
class ISecretStore;
}

namespace zr::core {

class MessagesQueue;
class SessionCaches;

// Deployment keys of the platform ("host:port" where a port is needed).
inline constexpr auto kActiveHostKey = "ActiveHost";
inline constexpr auto kActiveHostSSLKey = "ActiveHostSSL";
inline constexpr auto kActiveHostImagesKey = "ActiveHostImages";
inline constexpr auto kActiveFTPUserKey = "ActiveFTPUser";
// The platform's socket server port (5757 unless the deployment says).
inline constexpr auto kGlobalSocketPortKey = "GlobalSocketPort";
inline constexpr auto kActiveFTPUserPwdKey = "ActiveFTPUserPwd";
// The platform role the client introduces itself with.
inline constexpr auto kClientPlatformRole = "PF_COUNTER_DESK";

class TLogin final {
 public:
  using CommandServerLogFn = std::function<void(const QString& line)>;

  TLogin();
  ~TLogin();
  TLogin(const TLogin&) = delete;
  TLogin& operator=(const TLogin&) = delete;

  // The session object's creation: the whole state back to a fresh start,
  // the deep cache loaded, "Config.ini" read, endpoints and folders set.
  void Initialise();

  // Flags written by several threads.
  std::atomic<bool> InternetConnection{true};
  std::atomic<bool> InternetConnectionShowAlert{false};
  std::atomic<bool> ClientAccessGranted{false};
  std::atomic<bool> AutoRestoreMode{false};
  std::atomic<int> NetworkFailCount{0};
  std::atomic<int> AutoLoginEnabled{1};
  std::atomic<bool> FirstConnection{true};
  std::atomic<bool> TerminalConnectionStatus{false};
  std::atomic<bool> UserConnected{false};
  std::atomic<bool> ForceDisconnect{false};
  std::atomic<bool> JustDisconnected{false};
  std::atomic<bool> Downloading{false};
  std::atomic<bool> StopDownloading{false};
  std::atomic<bool> ResizeAccess{true};
  // The command-server window's debug box.
  std::atomic<bool> CommandServerDebug{false};

  // Ports and time-outs.
  std::atomic<int> GlobalSocketPort{5757};
  std::atomic<int> GlobalSocketPortFTP{21};
  std::atomic<int> GlobalSocketPortSSL{443};
  std::atomic<int> GlobalSocketPortImages{443};
  std::atomic<int> GlobalSocketTimeOutConnect{8000};  // ms
  std::atomic<int> GlobalSocketTimeOutRead{8000};     // ms, socket services and the probe
  // Bound on one request's answer; 0 waits as long as the platform takes.
  std::atomic<int> RequestTimeOutRead{0};  // ms
  std::atomic<int> ImageDownloadLine{2};
  std::atomic<int> ImageUploadLine{2};
  std::atomic<int> ZRImagesRequestLine{1};

  // Counters.
  std::atomic<int> GlobalCounter{0};
  std::atomic<int> Terminal_Sessions_Init_Count{0};
  std::atomic<int> NBServerOnjectCreated{0};
  std::atomic<int> NBServerOnjectDestroyed{0};
  std::atomic<int> NBServerOnjectCreatedImages{0};
  std::atomic<int> NBServerOnjectDestroyedImages{0};
  std::atomic<int> NBImagesUploads{0};
  std::atomic<int> NBMediaUploads{0};
  std::atomic<int> NBMediaConverts{0};
  std::atomic<int> NBZRSendMessage{0};
  std::atomic<int> ZRSessionActive{0};
  std::atomic<int> CreateGuidCounter{0};
  // Raised by every sign-in, so a late sign-out answer can tell it is stale.
  std::atomic<quint64> SignInCount{0};

  // Records, each read as a copy and changed under its own lock.
  TGuarded<TSessionIdentity> Identity;
  TGuarded<TSessionPrivileges> Privileges;
  TGuarded<TSessionAlerts> Alerts;
  TGuarded<TSessionDevices> Devices;
  TGuarded<TSessionLocations> Locations;
  TGuarded<TSoftphoneSettings> Softphone;
  TGuarded<TLanguage> Language;
  TGuarded<settings::FormatSettings> FormatSettings;
  TReferenceLists ReferenceLists;

  // Endpoints.
  QString ActiveHost() const;
  QString ActiveHostSSL() const;
  // The platform's address: the SSL host when set, else the plain host.
  QString PlatformHost() const;
  // "https://" + the SSL host, else "http://" + the host.
  QString PlatformBaseUrl() const;
  QString ActiveHostImages() const;
  void SetActiveHost(const QString& host);
  void SetActiveHostSSL(const QString& host);
  void SetActiveHostImages(const QString& host);
  QString ActiveFTPUser() const;
  QString ActiveFTPUserPwd() const;  // secret: never logged
  // ";"-separated socket-server addresses and their items.
  QString GlobalSocketHost() const;
  QStringList GlobalSocketHostList() const;
  void SetGlobalSocketHost(const QString& hosts);

  // The runtime layer's platform role name, handed to the outer layer.
  QString ZRPlatform() const;
  void SetZRPlatform(const QString& role);

  QString InstanceGuid() const;
  // The local data folder with a trailing "/"; with ImagePath the image cache.
  QString LocalAppDataPath(bool ImagePath) const;
  // The data folder the session was set up with; before set-up, the one the
  // settings name now.
  QString LocalDataPath() const;
  // The parent of the folder part of FolderName, with a trailing delimiter;
  // empty when there is none.
  static QString RewindFolder(const QString& FolderName);
  // A fresh GUID's 32 hexadecimal digits, a random number below 19821 and a
  // counter: unique names for controls made at run time.
  QString CreateGuid();

  // Sign-in settings from "Config.ini".
  TSignInSettings SignInSettings() const;
  // The saved automatic sign-in password: memory, else the keyring.
  QString AutoLoginPwd();
  // Keeps the password for this run and in the keyring when there is one.
  bool SaveAutoLoginPwd(const QString& password);
  void ForgetAutoLoginPwd();
  // "LastUserDisconnected" = 1: the next start does not restore.
  bool RecordDeliberateSignOut();
  // "LastUserDisconnected" = 0: a start before sign-out restores.
  bool RecordSignedIn();
  void SetSecretStore(std::shared_ptr<keyring::ISecretStore> store);
  // Empty when a keyring keeps the saved secrets, else why none does.
  QString KeyringProblem();

  // The QR window's saved connection ("QRCode", "QRSessionID", "QRNEng"):
  // a credential, kept in the keyring (memory only without one).
  TQRSession SavedQRSession();
  bool SaveQRSession(const TQRSession& session);
  void ForgetQRSession();

  // Forgets the signed-in user; false on a failure.
  bool SetNoUserConnected();

  // Reference lists, each loaded once after sign-in (nothing is sent while
  // its first list holds rows). Any thread; false on a failure.
  bool LoadCurrencies();
  bool LoadCountries();
  bool LoadAccountUsers();
  bool LoadBusinessSectors();
  bool LoadProductsFamillies(bool WithAll, const QString& Initials, bool Silent);
  bool LoadProductsCategories(bool WithAll, const QString& Initials, bool Silent);
  bool LoadAccountPubs(bool WithAll, bool Silent);

  // Caches.
  SessionCaches& Caches();
  std::shared_ptr<IResponseCache> ResponseCache() const;
  // An empty pointer restores the cache that remembers nothing.
  void SetResponseCache(std::shared_ptr<IResponseCache> cache);
  // The session's own caches back on the request road.
  void InstallSessionCaches();
  QString DeepCacheFolder() const;  // <data>/Zandorel/System/Cache
  QString AccountCacheFolder(qint64 accountID) const;
  void LoadDeepCache();
  // The 1000 ms save: only while signed in with automatic sign-in; true
  // when the files were written.
  bool TimerSaveStateTimer();
  // Reloads the signed-in account's answers (after each sign-in).
  void LoadPertinentCache();
  // Writes the signed-in account's answers (the component destroyer).
  void WritePertinentCache();

  // The window message queue.
  MessagesQueue& Messages();
  bool ZRPostMessage(QObject* SendTo, int VarInt1, int VarInt2, const QString& VarStr1,
                     const QString& VarStr2, QObject* ZRComponent = nullptr);
  bool ZRMessageQueueDisable() const;
  void SetZRMessageQueueDisable(bool disabled);

  // The command-server window's log; called from request threads.
  void SetCommandServerLog(CommandServerLogFn log);
  // Appends the line when the debug box is ticked and a log is attached.
  void CommandServerLogLine(const QString& line) const;

 private:
  void ResetState();
  void ReadConfigIni();
  void SetEndpoints();
  void SetSoftphoneFolders();

  mutable QMutex mutex_;
  QString activeHost_;
  QString activeHostSSL_;
  QString activeHostImages_;
  QString ftpUser_;
  QString ftpUserPwd_;
  QString globalSocketHost_;
  QString zrPlatform_;
  QString instanceGuid_;
  QString localDataPath_;
  TSignInSettings signIn_;
  QString autoLoginPwd_;
  std::optional<TQRSession> qrSession_;
  quint64 savedDeepRevision_ = 0;
  std::shared_ptr<keyring::ISecretStore> secrets_;
  std::shared_ptr<SessionCaches> caches_;
  std::shared_ptr<IResponseCache> responseCache_;
  std::unique_ptr<MessagesQueue> messages_;
  CommandServerLogFn commandServerLog_;
};

// The process's session object.
TLogin& Login();

}  // namespace zr::core
