// The layer as the service objects' host: its pool, the script synchronisation and the
// values service objects read from it.
#include <QCoreApplication>
#include <QPointer>

#include "platform/threads/PoolTask.h"
#include "script/runtime/layer/MultipurposeLayer.h"

namespace zr::runtime {

// Lends service objects from the layer's pool, runs the script synchronisation in the background
// and answers the questions service objects ask their host. Objects are borrowed by connection
// text and have to be handed back. A synchronisation round starts on the timer, works on a pool
// thread and comes back to the application's thread, where the timer is started again. The value
// getters read from State() or Debug(), and the setters write under stateMutex_.
interp::IServiceObject* TMultipurposeLayer::ServerObjectLightGet(const QString& ConnectionString,
                                                                 QSqlDatabase* DataBase,
                                                                 const QString& TagString) {
  return Pool.ServerObjectLightGet(ConnectionString, DataBase, TagString);
}

bool TMultipurposeLayer::GarbageCollect(interp::IServiceObject* GarbageObject, int GarbageType,
                                        bool BoolParam) {
  // A null pointer or another implementation of the interface fails the cast and gives false
  // without reaching the pool.
  auto* object = dynamic_cast<TServerObjectLight*>(GarbageObject);
  if (!object) return false;
  return Pool.GarbageCollect(object, GarbageType, BoolParam);
}

// Each borrow needs a matching ReturnServiceObject, also when the work in between throws; callers
// therefore catch around their queries.
TServerObjectLight* TMultipurposeLayer::BorrowServiceObject(const QString& ConnectionString,
                                                            const QString& TagString) {
  return Pool.ServerObjectLightGet(ConnectionString, nullptr, TagString);
}

bool TMultipurposeLayer::ReturnServiceObject(TServerObjectLight* GarbageObject, bool BoolParam) {
  return Pool.GarbageCollect(GarbageObject, 1, BoolParam);
}

void TMultipurposeLayer::SetBulkScriptSync(std::shared_ptr<IBulkScriptSync> sync) {
  QMutexLocker lock(&syncMutex_);
  // Null is replaced by a do-nothing object because ZRScriptDownload2 calls through the pointer
  // without a check.
  bulkSync_ = sync ? std::move(sync) : std::make_shared<TNoBulkScriptSync>();
}

void TMultipurposeLayer::ZRScriptDownload2() {
  TimerLoadZRScripts.stop();
  std::shared_ptr<IBulkScriptSync> sync;
  {
    QMutexLocker lock(&syncMutex_);
    // The copied shared_ptr keeps this object alive until the round ends, even if
    // SetBulkScriptSync replaces it meanwhile.
    sync = bulkSync_;
  }
  // The pool thread only carries the pointer: whether the layer still lives is asked on the
  // application's thread, where the layer is destroyed.
  QPointer<TMultipurposeLayer> self(this);
  // SyncTexts runs in the capture, on the calling thread, so the pool thread works on texts taken
  // beforehand and does not touch the layer.
  threads::StartInGlobalPool([self, sync, texts = Scripts.SyncTexts()]() mutable {
    interp::TAllResultTypeExtended result;
    try {
      result = sync->ZRScriptDownload2(texts);
    } catch (...) {
      result.ResultBoolean = true;  // nothing to report; the next round tries again
    }
    QObject* home = QCoreApplication::instance();
    // Without an application object there is no thread to return to, so the round ends and the
    // timer stays stopped.
    if (!home) return;
    QMetaObject::invokeMethod(
        home,
        [self = std::move(self), result] {
          if (!self) return;
          // The timer restarts whatever the result was, so a failed round is followed by another.
          // A message is logged only for a false result that carries a text.
          self->TimerLoadZRScripts.start();
          if (!result.ResultBoolean && !result.ResultString.isEmpty())
            self->LogObjectAdd(QStringLiteral("ZRScriptDownload2"), result.ResultString, 0, -1);
        },
        Qt::QueuedConnection);
  });
}

void TMultipurposeLayer::SetLastDataBaseSynchID(qint64 id) {
  QMutexLocker lock(&stateMutex_);
  state_.LastDataBaseSynchID = id;
}

void TMultipurposeLayer::SetLastLanguageSynchID(qint64 id) {
  QMutexLocker lock(&stateMutex_);
  state_.LastLanguageSynchID = id;
}

QString TMultipurposeLayer::EXEName() const {
  return State().EXEName;
}
QString TMultipurposeLayer::ZRPlatform() const {
  return State().Role.ZRPlatform;
}
qint64 TMultipurposeLayer::ZRHO() const {
  return State().ZRHO;
}
QString TMultipurposeLayer::AppActiveHost() const {
  return State().AppActiveHost;
}
TAnswerSettings TMultipurposeLayer::AnswerSettings() const {
  // One snapshot serves all the state fields, so the platform and the compression level come from
  // the same moment; calling State() for each could mix values from before and after a change.
  const TLayerState state = State();
  const TDebugSettings debug = Debug();
  TAnswerSettings settings;
  settings.HttpCompressionLevel = state.HttpCompressionLevel;
  settings.ZRPlatform = state.Role.ZRPlatform;
  settings.DEBUG_AccountID = debug.DEBUG_AccountID;
  settings.DUMP_RESPONSES_Global = debug.DUMP_RESPONSES_Global;
  settings.DUMP_RESPONSES_RAW_Global = debug.DUMP_RESPONSES_RAW_Global;
  settings.DUMP_RESPONSES_NATIVE_USSD_Global = debug.DUMP_RESPONSES_NATIVE_USSD_Global;
  return settings;
}
QString TMultipurposeLayer::AppActivePort() const {
  return State().AppActivePort;
}
QString TMultipurposeLayer::AppActiveSecured() const {
  return State().AppActiveSecured;
}
QString TMultipurposeLayer::CompiletRoot() const {
  return State().CompiletRoot;
}
bool TMultipurposeLayer::LayerDatabaseEnabled() const {
  return State().DatabaseEnabled;
}
QString TMultipurposeLayer::LayerDefaultDatabase() const {
  const TLayerState state = State();
  // The database found on connecting wins, then the configured default, then "zandorel". With
  // DatabaseZRDefault empty and DefaultDatabase "shop" the answer is "shop".
  if (!state.DatabaseZRDefault.isEmpty()) return state.DatabaseZRDefault;
  return state.DefaultDatabase.isEmpty() ? QStringLiteral("zandorel") : state.DefaultDatabase;
}
bool TMultipurposeLayer::DataBaseKeepConnection() const {
  return Debug().DataBaseKeepConnection;
}
bool TMultipurposeLayer::DEBUG_DBInsertsErrors() const {
  return Debug().DEBUG_DBInsertsErrors;
}

void TMultipurposeLayer::Log(const QString& category, const QString& text, int importance,
                             int colour) {
  LogObjectAdd(category, text, importance, colour);
}

std::optional<interp::TQueryFieldsTypeRecord> TMultipurposeLayer::FieldsTypes(
    const QString& table, TServerObjectLight& object) {
  // The cache works by index: the table name is first resolved to one, using the given object, and
  // Record then turns it into the optional result.
  return FieldsTypesCache.Record(
      FieldsTypesCache.QueryFieldsTypeRecordGetByTableName(table, object));
}

// False means there was no enabled database or no connection text and nothing was attempted; true
// means the message was handed to WriteStationMessage.
bool TMultipurposeLayer::WriteInsertError(const QString& message) {
  const TLayerState state = State();
  if (!state.DatabaseEnabled || state.ConnectionString.isEmpty()) return false;
  TServerObjectLight* object = BorrowServiceObject(state.ConnectionString, QString());
  object->WriteStationMessage(message, QStringLiteral("Server ipw"), QString());
  ReturnServiceObject(object);
  return true;
}

}  // namespace zr::runtime
