// The runtime layer: the process-wide home of the platform role, the "Debug.zrs"
// switches, folders, session objects, logs, pending inputs and the layer's timers.
#pragma once

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>

#include "script/interpreter/RuntimeServices.h"
#include "script/runtime/layer/ComponentAction.h"
#include "script/runtime/layer/DebugZrs.h"
#include "script/runtime/layer/FieldsTypesCache.h"
#include "script/runtime/layer/FootPrints.h"
#include "script/runtime/layer/InputRecords.h"
#include "script/runtime/layer/LayerRoles.h"
#include "script/runtime/layer/LayerTables.h"
#include "script/runtime/layer/LogStore.h"
#include "script/runtime/layer/PaymentPage.h"
#include "script/runtime/layer/ScriptCache.h"
#include "script/runtime/layer/ScriptSync.h"
#include "script/runtime/layer/ServiceObjectPool.h"
#include "script/runtime/layer/SessionObjects.h"
#include "script/runtime/layer/Translations.h"
#include "script/runtime/layer/ZRSActions.h"
#include "script/runtime/protocol/Protocol3.h"
#include "script/runtime/service/ServiceHost.h"
#include "script/services/CompilerVersion.h"
#include "script/services/LayerValues.h"
#include "script/services/PlatformAccount.h"
#include "script/services/SocketConnectionInfos.h"

namespace zr::runtime {

// Tests a connection text: "1, Connected" or "0, Exception: " + the reason.
QString CheckOdbcConnection(const QString& connectionText);

// Everything the start reads from outside; injectable for tests.
struct TLayerEnvironment {
  QString ExecutableName;   // file name of the running program
  QString DataFolder;       // the local application-data folder
  QString DocumentsFolder;  // the user's documents folder
  QString ConfigFolder;     // where the server-role files are read
  QString CryptoJsPath;     // "crypto-js.min.js" beside the program
  QString SecuritySeed;     // seed of the outer security script
  QStringList Protocol3Endpoints;
  QString RequestKeyConstant;
  // "scheme://host[:port]" of the platform's script endpoint; empty: results are not sent.
  QString ScriptEndpointBase;
  // Reloads of a payment page that shows no submit button before the run gives up.
  int PaymentPageMaxReloads = 20;
  // The operator's USSD-send link of the operator JSON replies.
  QString OperatorUssdLink;
  // The build number scripts read from the environment.
  QString AppBuildNumber;
  // A server-role file that cannot be read: its message, then termination.
  std::function<void(const QString&)> ShowMessage;
  std::function<void()> RequestTermination;

  // The running program with the process's settings.
  static TLayerEnvironment FromProcess();
};

// Role, versions and folders set during the start.
struct TLayerState {
  TLayerRole Role;
  bool RoleKnown = false;
  QString EXEName;
  QString ConnectionString;  // holds a password: never logged
  QString DefaultDatabase;
  int HttpCompressionLevel = 0;
  QString AppActiveHost, AppActivePort, AppActiveSecured;
  QString LOCAL_APPDATA_Root, LOCAL_APPDATA, CompiletRoot, DownloadFolder;
  QString CryptoJS, ZREndToEndEncryption, zrussdaccesspointsFields;
  QString ServerInstanceID;
  QString DatabaseZRConnectionString;  // holds a password: never logged
  QString DatabaseZRDefault;           // the default database of the layer's connection
  qint64 LastDataBaseSynchID = 0;
  qint64 LastLanguageSynchID = 0;
  bool DatabaseEnabled = false;
  bool IsZR = false;
  qint64 ZRHO = 0;
  int InputsTimeOut = 0;
  bool InputsExitOnAbort = false;
  int TaskDefaultWaiTime = 0;
  QDateTime StartedDateTime;
};

class TMultipurposeLayer final : public QObject,
                                 public interp::IRuntimeLayer,
                                 public IServiceHost,
                                 public builtins::IPlatformAccountSource,
                                 public builtins::IWebSocketConnectionInfoSource,
                                 public builtins::ILayerValues {
  Q_OBJECT
 public:
  explicit TMultipurposeLayer(TLayerEnvironment environment, QObject* parent = nullptr);
  ~TMultipurposeLayer() override;

  static constexpr auto CompilerVersion = builtins::kCompilerVersion;

  // The create handler: role, session objects, folders, files, timers. Never throws.
  void Start();
  // The start without files or timers, for one-off script runs: the state values, the PROTOCOL3
  // route, the role, the default "Debug.zrs" switches, the named actions and the JavaScript texts.
  void StartInMemory();
  // The destroy handler: timers off, stores emptied, the route source released.
  void Stop();

  TLayerState State() const;
  TDebugSettings Debug() const;
  const TCharacterTables& Characters() const { return characters_; }
  QStringList NoneVisibleListBoxdbkeywords() const { return dbKeywords_; }

  TSessionObjects SessionObjects;
  builtins::TWebSocketConnectionInfos ConnectionInfos;
  TLogStore Logs;
  TInputRecords Inputs;
  TScriptCache Scripts;
  TZRSActions Actions;
  TFieldsTypesCache FieldsTypesCache;
  TFootPrints FootPrints;
  TTranslationStore Translations;
  // Declared after the stores its objects log to, so it goes first.
  TServiceObjectPool Pool{this, [this] { return Debug().ServerObjectLight_Pool_Count; }};

  // The concrete objects, for the layer's own work and the built-ins.
  TServerObjectLight* BorrowServiceObject(const QString& ConnectionString,
                                          const QString& TagString);
  // Garbage type 1 with BoolParam; true when the object stays pooled.
  bool ReturnServiceObject(TServerObjectLight* GarbageObject, bool BoolParam = false);

  // The script synchronisation: the bulk road it calls (the download issue fills it).
  void SetBulkScriptSync(std::shared_ptr<IBulkScriptSync> sync);
  // Starts the synchronisation task; the timer is off until it is done.
  void ZRScriptDownload2();
  // Moved only by the bulk synchronisation.
  void SetLastDataBaseSynchID(qint64 id);
  void SetLastLanguageSynchID(qint64 id);

  // Opens the layer's own database with a connection text and runs the after-connect
  // sequence; false (logged) when it cannot be opened. Nothing in the client calls it.
  bool ConnectDatabaseZR(const QString& connectionText);
  void DatabaseZRAfterConnect();
  // One pass of the session destroyer on the calling thread; the sessions aborted.
  int RunSessionDestroyer();
  // Loads the translation tables once (translating roles with a database only).
  void InitLanguages();
  // Reloads both blacklists; an empty answer keeps a list.
  void TimerBlackListUpadateTimer();
  QStringList IPsBlackListed() const;
  interp::TAllResultTypeExtended ZRSActionExecute(const QString& ID,
                                                  const QString& Input) override {
    return Actions.ZRSActionExecute(ID, Input);
  }
  // Windows "ComponentAction" may reach besides the layer itself (found by object name).
  void RegisterScriptableWindow(QObject* window);
  QObject* ScriptableWindow(const QString& name);
  // The layer's log memo of the payment pages.
  TMemoText Memo1;

  // Payment page runs: appended by the payment built-in (waiting), started by TimerTask.
  int OMAPIWebPlacePayment(TOMAPIWebRequest request);
  int NBOMAPIWeb() const;
  int OMAPIWebStatus(int index) const;
  // ILayerValues
  int PlaceWebPayment(const builtins::TWebPayment& Payment) override;
  int WebPaymentCount() const override { return NBOMAPIWeb(); }
  QString AppBuildNumber() const override { return env_.AppBuildNumber; }
  // Starts the first waiting run; empties Memo1 when none runs.
  void TimerTaskTimer();
  // The browser of each run; none: runs finish at once (logged in Memo1).
  WebBrowserFactory BrowserFactory;
  QStringList BlackListedSMSNumbers() const override;
  std::vector<TLanguagesTranslations> Languages() const;

  QTimer TimerTask, TimerLanguageUpdate, TimerLoadZRScripts, TimerSessionDestroyer,
      TimerOpenDownloadFolder, TimerBlackListUpadate;

  // The route of "/ZR/PROTOCOL3" as this layer's role gives it.
  Protocol3Route RouteForProtocol3() const;

  // IRuntimeLayer
  interp::TRuntimeCounters& Counters() override { return counters_; }
  bool DatabaseEnabled() const override;
  bool DEBUG_Global() const override;
  bool LOGS_Global() const override;
  bool DEBUG_SQLOpenErrors() const override;
  bool DEBUG_SQLExecuteErrors() const override;
  bool DEBUG_ExternalFunction_Errors() const override;
  bool DEBUG_ExternalFunction_Threaded_Errors() const override;
  int TaskDefaultWaiTime() const override;
  // The pool: a lent service object, never null; handing back keeps or frees it.
  interp::IServiceObject* ServerObjectLightGet(const QString& ConnectionString,
                                               QSqlDatabase* DataBase,
                                               const QString& TagString) override;
  bool GarbageCollect(interp::IServiceObject* GarbageObject, int GarbageType,
                      bool BoolParam) override;
  bool LogObjectAdd(const QString& Category, const QString& Value, int Importance,
                    int LogColor) override;
  int InputRecordAdd(const interp::TInputRecord& request) override;
  int InputRecordGetBySession(const QString& SessionID) const override;
  std::optional<interp::TInputRecord> InputRecord(int index) const override;
  bool InputRecordUpdate(int index,
                         const std::function<void(interp::TInputRecord&)>& change) override;
  interp::TInputTiming InputTiming() const override;
  std::atomic<int>* NBInputsCore() override { return &nbInputsCore_; }
  bool AppCloseRequested() const override { return appCloseRequested_; }
  QString AppActivePort() const override;
  QString AppActiveSecured() const override;
  QString CompiletRoot() const override;
  QString OperatorUssdLink() const override { return env_.OperatorUssdLink; }
  bool SessionObjectAdd(const QString& Name, const QString& Value, const QString& GroupID) override;
  bool SessionObjectSet(const QString& Name, const QString& Value, const QString& GroupID) override;
  bool SessionObjectDel(const QString& Name, const QString& GroupID) override;
  int SessionObjectDelGroup(const QString& GroupID) override;
  std::optional<QString> SessionObjectGet(const QString& Name,
                                          const QString& GroupID) const override;
  builtins::TWebSocketConnectionInfos& WebSocketConnectionInfos() override {
    return ConnectionInfos;
  }

  // IServiceHost
  TServiceCounters& ServiceCounters() override { return serviceCounters_; }
  interp::IRuntimeLayer* RuntimeLayer() override { return this; }
  QString EXEName() const override;
  QString ZRPlatform() const override;
  qint64 ZRHO() const override;
  QString AppActiveHost() const override;
  bool LayerDatabaseEnabled() const override;
  QString LayerDefaultDatabase() const override;
  bool DataBaseKeepConnection() const override;
  bool DEBUG_DBInsertsErrors() const override;
  QString CryptoJS() const override { return State().CryptoJS; }
  QString ZREndToEndEncryption() const override { return State().ZREndToEndEncryption; }
  TAnswerSettings AnswerSettings() const override;
  TAnswerCounters& AnswerCounters() override { return answerCounters_; }
  void Log(const QString& category, const QString& text, int importance, int colour) override;
  std::optional<interp::TQueryFieldsTypeRecord> FieldsTypes(const QString& table,
                                                            TServerObjectLight& object) override;
  bool WriteInsertError(const QString& message) override;
  std::vector<TTranslationTable> TranslationTables() override;
  QString ScriptEndpointBase() const override { return env_.ScriptEndpointBase; }

 private:
  void SetUpTimers();
  void ApplyRole();
  void RecordRole();
  void MakeFolders();
  bool ReadServerRoleFile();
  bool StartRole();
  void StartNamedParts();
  // The switches of a "Debug.zrs" text, then CryptoJS when every switch was read.
  void ApplyDebugText(const QByteArray& text);
  void StartTimers();
  void SessionDestroyerTick();
  void RegisterNamedActions();
  QString ComponentActionOnOwnThread(const QString& input);
  int DestroySession(TServerObjectLight& object, const QString& neng, const QString& session);
  void LoadEndToEndEncryption(TServerObjectLight& object);
  void ReadSynchParameter(TServerObjectLight& object, const QString& name);
  void OpenDownloadFolderTick();

  TLayerEnvironment env_;
  std::atomic<int> nbInputsCore_{0};
  std::atomic<bool> appCloseRequested_{false};  // set by Stop: waiting prompts give up
  mutable QMutex stateMutex_;                   // guards state_ and debug_; readers take it too
  TLayerState state_;
  TDebugSettings debug_;
  interp::TRuntimeCounters counters_;
  TServiceCounters serviceCounters_;
  TAnswerCounters answerCounters_;
  QMutex syncMutex_;
  std::shared_ptr<IBulkScriptSync> bulkSync_ = std::make_shared<TNoBulkScriptSync>();
  TCharacterTables characters_;
  QStringList dbKeywords_;
  bool routeRegistered_ = false;
  QMutex windowsMutex_;
  mutable QMutex paymentsMutex_;
  std::vector<std::unique_ptr<TOMAPIWeb>> OMAPIWebs;
  QList<QPointer<QObject>> scriptableWindows_;
};

}  // namespace zr::runtime
