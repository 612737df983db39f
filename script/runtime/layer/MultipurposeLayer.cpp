// The runtime layer's start, stop, timers and the interpreter's view of it.
#include "script/runtime/layer/MultipurposeLayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/js/SecurityScript.h"
#include "platform/log/Log.h"
#include "platform/settings/PrivateFiles.h"
#include "platform/settings/Protocol3Endpoints.h"
#include "platform/settings/Settings.h"
#include "script/interpreter/PlatformRole.h"
#include "script/runtime/layer/ServerRoleFile.h"
#include "script/services/SubRunStop.h"

namespace zr::runtime {
namespace {

// Brings the runtime layer up step by step and takes it down again. The executable name gives the
// role, and the role decides whether a server-role file is needed and which timers run. What the
// steps find goes into state_ and debug_, which stateMutex_ guards, and much of it also into
// SessionObjects as text. Later steps and the getters work on copies from State() and Debug(), so
// the steps must keep their order: each reads what an earlier one stored.
const QString kSystem = QStringLiteral("System");

// True is written as "-1", not "1"; readers of the session objects must compare with that text.
QString FlagText(bool flag) {
  return flag ? QStringLiteral("-1") : QStringLiteral("0");
}

// StartTimers leaves the script download timer off for these platforms.
bool IsServerPlatform(const QString& platform) {
  return platform == interp::PF_JOBWORKER || platform == interp::PF_HUBHOST ||
         platform == interp::PF_CASHWORKER;
}

}  // namespace

TLayerEnvironment TLayerEnvironment::FromProcess() {
  const settings::Settings& s = settings::Settings::instance();
  TLayerEnvironment env;
  env.ExecutableName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  env.DataFolder = s.LocalDataRoot();
  env.DocumentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // This is the working directory, not the program's folder, so the server-role file is looked for
  // wherever the process was started from.
  env.ConfigFolder = QDir::currentPath();
  env.CryptoJsPath =
      QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("crypto-js.min.js"));
  env.SecuritySeed = s.SecuritySeed();
  env.Protocol3Endpoints = settings::Protocol3Endpoints(s);
  env.RequestKeyConstant = s.RequestKeyConstant();
  env.ScriptEndpointBase = s.Deployment(QStringLiteral("ScriptEndpointBase"));
  // The default "20" applies when the setting is absent; a text that is not a number becomes 0
  // through toInt.
  env.PaymentPageMaxReloads =
      s.Deployment(QStringLiteral("PaymentPageMaxReloads"), QStringLiteral("20")).toInt();
  env.OperatorUssdLink = s.Deployment(QStringLiteral("OperatorUssdLink"));
  env.AppBuildNumber = s.Deployment(QStringLiteral("AppBuildNumber"));
  env.ShowMessage = [](const QString& text) {
    log::Write(QStringLiteral("script.runtime"), QStringLiteral("Start-up"), text, 0);
  };
  env.RequestTermination = [] {
    // The exit is queued, not called directly: QCoreApplication::exit has no effect before the
    // event loop runs, and the start may come earlier than that. The queued call waits for the
    // loop and then ends it with code 1.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
  };
  return env;
}

// Only prepares the timers and keywords; no role is known and no timer runs until Start.
TMultipurposeLayer::TMultipurposeLayer(TLayerEnvironment environment, QObject* parent)
    : QObject(parent), env_(std::move(environment)), dbKeywords_(DbKeywords()) {
  SetUpTimers();
}

TMultipurposeLayer::~TMultipurposeLayer() {
  Stop();
}

void TMultipurposeLayer::SetUpTimers() {
  const std::pair<QTimer*, int> timers[] = {{&TimerTask, 1000},
                                            {&TimerLanguageUpdate, 3000},
                                            {&TimerLoadZRScripts, 5000},
                                            {&TimerSessionDestroyer, 5000},
                                            {&TimerOpenDownloadFolder, 100},
                                            {&TimerBlackListUpadate, 30000}};
  setObjectName(QStringLiteral("MultipurposeLayer"));
  Memo1.setParent(this);
  Memo1.setObjectName(QStringLiteral("Memo1"));
  // Names are paired with timers by position, so both arrays must keep the same order.
  const char* const names[] = {"TimerTask",
                               "TimerLanguageUpdate",
                               "TimerLoadZRScripts",
                               "TimerSessionDestroyer",
                               "TimerOpenDownloadFolder",
                               "TimerBlackListUpadate"};
  int named = 0;
  for (const auto& [timer, interval] : timers) {
    timer->setObjectName(QString::fromLatin1(names[named++]));
    // The timers are members and children of the layer at once. This is sound because members are
    // destroyed before the QObject base, and each timer then takes itself off the child list, so
    // none is deleted twice.
    timer->setParent(this);
    timer->setInterval(interval);
    // Their work is never urgent to the millisecond; coarse timers wake the process less.
    timer->setTimerType(Qt::CoarseTimer);
  }
  connect(&TimerSessionDestroyer, &QTimer::timeout, this,
          &TMultipurposeLayer::SessionDestroyerTick);
  connect(&TimerOpenDownloadFolder, &QTimer::timeout, this,
          &TMultipurposeLayer::OpenDownloadFolderTick);
  connect(&TimerTask, &QTimer::timeout, this, &TMultipurposeLayer::TimerTaskTimer);
  connect(&TimerBlackListUpadate, &QTimer::timeout, this,
          &TMultipurposeLayer::TimerBlackListUpadateTimer);
  connect(&TimerLoadZRScripts, &QTimer::timeout, this, [this] {
    // The name is tested at each tick, not when connecting, because this runs in the constructor,
    // before ApplyRole has set EXEName.
    if (State().EXEName != QLatin1String(kHeapProbeExe)) ZRScriptDownload2();
  });
}

// An unknown program stops after StartRole, with no folders made and no timers started.
// MakeFolders has to precede the debug step, which reads LOCAL_APPDATA_Root from the state. A
// server-role file that cannot be read ends the start before any switch is applied.
void TMultipurposeLayer::Start() {
  try {
    if (!StartRole()) return;
    MakeFolders();
    if (!ReadServerRoleFile()) return;
    ApplyDebugText(LoadOrCreateDebugZrs(State().LOCAL_APPDATA_Root));
    StartNamedParts();
    StartTimers();
  } catch (...) {
    // A failed step leaves the layer partly set up; the program goes on.
  }
}

void TMultipurposeLayer::StartInMemory() {
  try {
    if (!StartRole()) return;
    ApplyDebugText(DefaultDebugZrsText());
    StartNamedParts();
  } catch (...) {
    // As Start: a partly set-up layer still serves the run.
  }
}

// Returns false for an unknown program, but by then the state values, the route source and the
// input log hook are already set, so Stop still has something to release.
bool TMultipurposeLayer::StartRole() {
  SessionObjects.SessionObjectAdd(QStringLiteral("CompilerVersion"),
                                  QString::fromLatin1(CompilerVersion), kSystem);
  {
    QMutexLocker lock(&stateMutex_);
    state_.ZRHO = 9;
    state_.InputsTimeOut = 30;
    state_.InputsExitOnAbort = true;
    state_.TaskDefaultWaiTime = 25;
    state_.StartedDateTime = Inputs.Dates.Clock();
  }
  // The function captures this layer, so it must be withdrawn before the layer is destroyed; the
  // flag tells Stop to do that.
  SetProtocol3RouteSource([this] { return RouteForProtocol3(); });
  routeRegistered_ = true;
  Inputs.DebugLog = [this](const QString& message, int index) {
    // The message goes in as the category and the index as the value. Importance 0 gets past the
    // log's display switches, so DEBUG_Inputs alone decides, and it is read anew for each message.
    if (Debug().DEBUG_Inputs) LogObjectAdd(message, QString::number(index), 0, 1);
  };
  ApplyRole();
  if (!State().RoleKnown) return false;
  RecordRole();
  return true;
}

void TMultipurposeLayer::StartNamedParts() {
  RegisterNamedActions();
  characters_ = CharacterTables();
}

// The key drops the digits 1 to 7 and the letter case, so "HeapProbe3.exe" is looked up as
// "HEAPPROBE.EXE", while the session object "ExeName" keeps the name as it was.
void TMultipurposeLayer::ApplyRole() {
  const QString key = LayerExecutableKey(env_.ExecutableName);
  SessionObjects.SessionObjectAdd(QStringLiteral("ExeName"),
                                  QFileInfo(env_.ExecutableName).fileName(), kSystem);
  const auto role = LayerRoleFor(key);
  QMutexLocker lock(&stateMutex_);
  state_.EXEName = key;
  state_.RoleKnown = role.has_value();
  if (role) {
    state_.Role = *role;
    state_.DefaultDatabase = role->Database;
    return;
  }
  // Released first, so that the state lock is not held during the call into the session store.
  lock.unlock();
  SessionObjects.SessionObjectAdd(QStringLiteral("Plateform"),
                                  QStringLiteral("Unknown platform environment <>"), kSystem);
}

// Works from a copy of the state and takes the lock only at the end, after the session objects are
// written.
void TMultipurposeLayer::RecordRole() {
  const TLayerState state = State();
  const TLayerRole& role = state.Role;
  const std::pair<const char*, QString> values[] = {
      {"ZRPlatform", role.ZRPlatform},
      {"ZRPlatform1", role.ZRPlatform1},
      {"InDevelopment", FlagText(role.InDevelopment)},
      {"CanCode", FlagText(role.CanCode)},
      {"CanTranslate", FlagText(role.CanTranslate)},
      {"ConnectionType", QString::number(role.ConnectionType)}};
  for (const auto& [name, value] : values)
    SessionObjects.SessionObjectAdd(QString::fromLatin1(name), value, kSystem);
  SessionObjects.SessionObjectAdd(QStringLiteral("DefaultDatabase"), state.DefaultDatabase,
                                  QStringLiteral("Database"));
  QMutexLocker lock(&stateMutex_);
  state_.zrussdaccesspointsFields = AccessPointFields();
  state_.ZREndToEndEncryption = js::SecurityScriptText(env_.SecuritySeed);
}

void TMultipurposeLayer::MakeFolders() {
  const QString download = QDir(env_.DocumentsFolder).filePath(QStringLiteral("ZRS-Tools"));
  const QString root = QDir(env_.DataFolder).filePath(QStringLiteral("ZRS"));
  const QString scripts = QDir(root).filePath(QStringLiteral("System/Scripts"));
  // Each parent stands before its subfolders in this list.
  for (const QString& folder : {download, root, root + QStringLiteral("/Compiler"),
                                root + QStringLiteral("/Compiler/Optimised"),
                                root + QStringLiteral("/Compiler/Binary"), scripts})
    settings::MakePrivateDir(folder);
  SessionObjects.SessionObjectAdd(QStringLiteral("LOCAL_APPDATA"), scripts, kSystem);
  QMutexLocker lock(&stateMutex_);
  // DownloadFolder ends with a slash, so a file name can be appended directly; the other folders
  // are stored without one.
  state_.DownloadFolder = download + u'/';
  state_.LOCAL_APPDATA_Root = root;
  state_.CompiletRoot = root;
  // Despite its name, LOCAL_APPDATA holds the "System/Scripts" folder; the folder above it is in
  // LOCAL_APPDATA_Root.
  state_.LOCAL_APPDATA = scripts;
}

// A platform without a server-role file counts as success. When the file is needed but gives no
// values, the message is shown, termination is requested and false stops Start; both callbacks may
// be unset.
bool TMultipurposeLayer::ReadServerRoleFile() {
  const auto kind = ServerRoleFileFor(State().Role.ZRPlatform);
  if (!kind) return true;
  const auto values = ReadServerRoleValues(QDir(env_.ConfigFolder).filePath(kind->fileName));
  if (!values) {
    if (env_.ShowMessage) env_.ShowMessage(kind->message);
    if (env_.RequestTermination) env_.RequestTermination();
    return false;
  }
  const TServerRoleConfig config = ApplyServerRoleValues(*values, *kind);
  for (const auto& [name, value] : config.recorded)
    SessionObjects.SessionObjectAdd(name, value, QStringLiteral("DataBase"));
  QMutexLocker lock(&stateMutex_);
  state_.ConnectionString = config.connectionString;
  // A value missing from the file leaves the state's present one in place, which is 0 for the
  // compression level after construction.
  if (config.httpCompressionLevel) state_.HttpCompressionLevel = *config.httpCompressionLevel;
  if (config.httpSecured) state_.AppActiveSecured = *config.httpSecured;
  return true;
}

// The switches are read into a fresh object and replace debug_ in one step under the lock, so
// readers never see half of them. A text that is not fully read still applies what was read, but
// CryptoJS is then left empty.
void TMultipurposeLayer::ApplyDebugText(const QByteArray& text) {
  TDebugSettings debug;
  const bool complete =
      ApplyDebugZrs(text, debug, [this](const QString& name, const QString& value) {
        SessionObjects.SessionObjectAdd(name, value, kSystem);
      });
  // The file is read before the lock is taken, so readers of the state do not wait for the disk.
  const QString cryptoJs = complete ? js::LoadCryptoJsText(env_.CryptoJsPath) : QString();
  QMutexLocker lock(&stateMutex_);
  debug_ = debug;
  state_.CryptoJS = cryptoJs;
}

void TMultipurposeLayer::StartTimers() {
  const TLayerState state = State();
  TimerTask.start();
  TimerSessionDestroyer.start();
  // The heap probe runs with just the two timers above.
  if (state.EXEName == QLatin1String(kHeapProbeExe)) return;
  if (state.Role.CanTranslate) {
    TimerLanguageUpdate.start();
    TimerBlackListUpadate.start();
  }
  if (!IsServerPlatform(state.Role.ZRPlatform)) TimerLoadZRScripts.start();
}

void TMultipurposeLayer::OpenDownloadFolderTick() {
  // Stopping at the first tick turns the repeating 100 ms timer into a single shot.
  TimerOpenDownloadFolder.stop();
}

// Runs again from the destructor after an explicit Stop, so each step must stand being repeated.
// The close flag is set first, so that waiting prompts give up before the stores they use are
// emptied.
void TMultipurposeLayer::Stop() {
  appCloseRequested_ = true;
  for (QTimer* timer : {&TimerTask, &TimerLanguageUpdate, &TimerLoadZRScripts,
                        &TimerSessionDestroyer, &TimerOpenDownloadFolder, &TimerBlackListUpadate})
    timer->stop();
  // Thanks to the flag, a second pass does not remove a route source that another layer may have
  // set in the meantime.
  if (routeRegistered_) {
    SetProtocol3RouteSource({});
    routeRegistered_ = false;
  }
  // Threaded sub-runs hold pooled objects: they end before the pool empties.
  builtins::StopSubRuns();
  SessionObjects.Clear();
  Inputs.Clear();
  Actions.Clear();
  Scripts.Clear();
  FootPrints.Clear();
  {
    // The inner block frees the payments lock before the pool is emptied.
    QMutexLocker lock(&paymentsMutex_);
    OMAPIWebs.clear();
  }
  Pool.Clear();
  FieldsTypesCache.Clear();
}

// Returns a copy, so changes to it do not reach the layer. QMutex is not recursive by default:
// calling this or Debug() while holding stateMutex_ would block forever.
TLayerState TMultipurposeLayer::State() const {
  QMutexLocker lock(&stateMutex_);
  return state_;
}

TDebugSettings TMultipurposeLayer::Debug() const {
  QMutexLocker lock(&stateMutex_);
  return debug_;
}

// Builds the route from the current state at each call, so values set after StartRole registered
// the source, such as AppActiveSecured from the server-role file, are included.
Protocol3Route TMultipurposeLayer::RouteForProtocol3() const {
  const TLayerState state = State();
  Protocol3Route route;
  route.EXEName = state.EXEName;
  route.AppActiveHost = state.AppActiveHost;
  route.AppActivePort = state.AppActivePort;
  route.AppActiveSecured = state.AppActiveSecured;
  route.Endpoints = env_.Protocol3Endpoints;
  route.KeyConstant = env_.RequestKeyConstant;
  return route;
}

// This getter and those below copy the whole record to read one value, so a caller that needs
// several values that belong together should take one State() or Debug() copy instead.
bool TMultipurposeLayer::DatabaseEnabled() const {
  return State().DatabaseEnabled;
}
bool TMultipurposeLayer::DEBUG_Global() const {
  return Debug().DEBUG_Global;
}
bool TMultipurposeLayer::LOGS_Global() const {
  return Debug().LOGS_Global;
}
bool TMultipurposeLayer::DEBUG_SQLOpenErrors() const {
  return Debug().DEBUG_SQLOpenErrors;
}
bool TMultipurposeLayer::DEBUG_SQLExecuteErrors() const {
  return Debug().DEBUG_SQLExecuteErrors;
}

bool TMultipurposeLayer::DEBUG_ExternalFunction_Errors() const {
  return Debug().DEBUG_ExternalFunction_Errors;
}

bool TMultipurposeLayer::DEBUG_ExternalFunction_Threaded_Errors() const {
  return Debug().DEBUG_ExternalFunction_Threaded_Errors;
}

int TMultipurposeLayer::TaskDefaultWaiTime() const {
  return State().TaskDefaultWaiTime;
}

// False means the log's switches refused the entry, not that something failed.
bool TMultipurposeLayer::LogObjectAdd(const QString& Category, const QString& Value, int Importance,
                                      int LogColor) {
  return Logs.LogObjectAdd(Category, Value, Importance, LogColor);
}

}  // namespace zr::runtime
