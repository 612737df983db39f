// The layer's own database: the after-connect sequence and the session destroyer.
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSqlError>

#include "platform/threads/PoolTask.h"
#include "script/interpreter/Compiler.h"
#include "script/interpreter/Errors.h"
#include "script/interpreter/PlatformRole.h"
#include "script/runtime/layer/MultipurposeLayer.h"
#include "script/runtime/service/ConnectionText.h"
#include "script/runtime/service/iTable.h"

namespace zr::runtime {
namespace {

// Connects the layer to its database, fills the shared state from it and ends sessions that are
// listed for destruction. ConnectDatabaseZR stores the connection text, then
// DatabaseZRAfterConnect enables the database, fetches a server instance id and loads the
// encryption script, the synchronisation ids and the languages. The destroyer's tick does nothing
// until that id and the enabled flag are set; after that its rounds run in the global pool. state_
// is written under stateMutex_, and the queries run on service objects borrowed from the pool.
const QString kSystem = QStringLiteral("System");
const QString kDestroyer = QStringLiteral("Session Destroyer");

// Gives the field of the first row; a result without rows gives a null string, not an error.
QString OneValue(interp::TZRSADOQuery& query, const QString& sql, const QString& field) {
  query.SQL = {sql};
  query.Open();
  const QString value = query.RowsCount() > 0 ? query.FieldByName(field) : QString();
  query.Close();
  return value;
}

}  // namespace

bool TMultipurposeLayer::ConnectDatabaseZR(const QString& connectionText) {
  try {
    // The text is translated before the old connection is removed, so a text that fails here
    // leaves the existing connection registered.
    const TConnectionTarget target = TranslateConnectionText(connectionText);
    if (QSqlDatabase::contains(QStringLiteral("zr-layer-DatabaseZR")))
      QSqlDatabase::removeDatabase(QStringLiteral("zr-layer-DatabaseZR"));
    QSqlDatabase db = AddMySqlConnection(QStringLiteral("zr-layer-DatabaseZR"), target);
    OpenConnection(db);
    {
      // The inner scope releases the lock before DatabaseZRAfterConnect, which takes stateMutex_
      // itself and runs queries.
      QMutexLocker lock(&stateMutex_);
      state_.DatabaseZRConnectionString = connectionText;
      state_.DatabaseZRDefault = db.databaseName();
    }
    DatabaseZRAfterConnect();
    return true;
  } catch (const interp::EZRException& e) {
    LogObjectAdd(QStringLiteral("DatabaseZR Exception"), e.Message(), 0, kLogColorRed);
    return false;
  }
}

void TMultipurposeLayer::DatabaseZRAfterConnect() {
  const QString database = State().DatabaseZRDefault;
  LogObjectAdd(kSystem, QStringLiteral("DataBase Connected [") + database + QStringLiteral("]."), 0,
               kLogColorGreen);
  QString connection;
  {
    QMutexLocker lock(&stateMutex_);
    // This must come before InitLanguages further down, which returns at once while
    // DatabaseEnabled is false.
    state_.DatabaseEnabled = true;
    state_.ConnectionString = state_.DatabaseZRConnectionString;
    connection = state_.ConnectionString;
    // With ZRHO 9, a database named "Zandorel" in any letter case gives true; another ZRHO or
    // another name gives false.
    state_.IsZR = state_.ZRHO == 9 && database.toUpper() == QLatin1String("ZANDOREL");
  }
  TServerObjectLight* object = BorrowServiceObject(connection, QString());
  LogObjectAdd(kSystem,
               QStringLiteral("ServerObjectLight DataBase Connected [") +
                   object->DefaultDatabase() + QStringLiteral("]."),
               0, kLogColorGreen);
  // A failure is swallowed and leaves ServerInstanceID as it was; while it is empty,
  // SessionDestroyerTick returns early. MySQL's UUID() gives a new value on each call, so a
  // reconnect changes the id, and rows stored under the earlier one no longer match the
  // destroyer's query.
  try {
    object->EnsureOpen();
    const QString instance =
        OneValue(*object->GeneralPurpose, QStringLiteral("SELECT UUID() AS ServerInstanceID"),
                 QStringLiteral("ServerInstanceID"));
    QMutexLocker lock(&stateMutex_);
    state_.ServerInstanceID = instance;
  } catch (...) {
  }
  LoadEndToEndEncryption(*object);
  // The three steps share one try: if the first parameter fails, the second and the languages are
  // skipped, but the borrowed object is still returned below.
  try {
    ReadSynchParameter(*object, QStringLiteral("LastDataBaseSynchID"));
    ReadSynchParameter(*object, QStringLiteral("LastLanguageSynchID"));
    InitLanguages();
  } catch (const interp::EZRException& e) {
    LogObjectAdd(QStringLiteral("DatabaseZRAfterConnect Exception"), e.Message(), 0, kLogColorRed);
  } catch (const std::exception& e) {
    LogObjectAdd(QStringLiteral("DatabaseZRAfterConnect Exception"), QString::fromUtf8(e.what()), 0,
                 kLogColorRed);
  }
  ReturnServiceObject(object);
}

// Takes the root folder from zrparameters and reads the script file below it. The state changes
// only after the file has been opened and read, so a failed query or a missing file keeps the
// previous text.
void TMultipurposeLayer::LoadEndToEndEncryption(TServerObjectLight& object) {
  if (State().Role.ZRPlatform != interp::PF_HUBHOST) return;  // the start's text stays
  try {
    object.EnsureOpen();
    interp::TZRSADOQuery& query = *object.GeneralPurpose;
    query.SQL = {QStringLiteral("SELECT ValueString, ValueString2 FROM zrparameters WHERE "
                                "ParamName=\"AppletsRootFolder\""),
                 QStringLiteral("LIMIT 1")};
    query.Open();
    const QString root = query.RowsCount() > 0 ? query.FieldByName("ValueString") : QString();
    query.Close();
    QFile file(
        QDir(root).filePath(QStringLiteral("Applet_190/Development/ZR-End-To-End-Encryption.js")));
    if (!file.open(QIODevice::ReadOnly)) throw interp::EZRException(file.errorString());
    const QString text = QString::fromUtf8(file.readAll());
    QMutexLocker lock(&stateMutex_);
    state_.ZREndToEndEncryption = text;
  } catch (const std::exception& e) {
    LogObjectAdd(QStringLiteral("ZR-End-To-End-Encryption Exception"), QString::fromUtf8(e.what()),
                 0, 1);
  }
}

// Reads one synchronisation id into the state. When the parameter has no row yet, one is inserted
// with 0 and value stays 0, so the next connect finds the row.
void TMultipurposeLayer::ReadSynchParameter(TServerObjectLight& object, const QString& name) {
  object.EnsureOpen();
  interp::TZRSADOQuery& query = *object.GeneralPurpose;
  query.SQL = {QStringLiteral("SELECT ValueString, ValueInteger FROM zrparameters WHERE "
                              "ParamName=:name"),
               QStringLiteral("LIMIT 1")};
  query.SetParamValue(QStringLiteral("name"), name);
  query.Open();
  qint64 value = 0;
  if (query.RowsCount() == 1) {
    value = query.FieldByNameInt64(QStringLiteral("ValueInteger"));
  } else {
    TiTable& insert = *object.iTable;
    object.iTableAppend(&insert, QStringLiteral("zrparameters"), QString());
    const QString now = object.ProtocolObject.GetDateTime();
    insert.SetFieldValue(QStringLiteral("ParamName"), name);
    insert.SetFieldValue(QStringLiteral("ValueString"), QStringLiteral("0"));
    insert.SetFieldValue(QStringLiteral("ValueInteger"), 0);
    insert.SetFieldValue(QStringLiteral("DateTime"), now);
    // IDDate is built from the part of now before the first space, that is, the date without the
    // time.
    insert.SetFieldValue(QStringLiteral("IDDate"),
                         object.ProtocolObject.GetIDDate(now.section(u' ', 0, 0)));
    insert.SetFieldValue(QStringLiteral("IDDateTime"), object.ProtocolObject.GetIDDateTime());
    insert.Post(true, false, false, 1);
  }
  query.Close();
  {
    // Any name other than LastDataBaseSynchID lands in LastLanguageSynchID, so a third parameter
    // would need a branch of its own here.
    QMutexLocker lock(&stateMutex_);
    (name == QLatin1String("LastDataBaseSynchID") ? state_.LastDataBaseSynchID
                                                  : state_.LastLanguageSynchID) = value;
  }
  LogObjectAdd(QStringLiteral("ZRS DB ") + name, QString::number(value), 0, 1);
}

void TMultipurposeLayer::SessionDestroyerTick() {
  const TLayerState state = State();
  if (state.EXEName == QLatin1String(kHeapProbeExe) || state.ServerInstanceID.isEmpty() ||
      !state.DatabaseEnabled)
    return;
  // The timer stays stopped while the round runs in the pool and is started again on the layer's
  // thread afterwards, so a slow round delays the next tick instead of overlapping with it.
  TimerSessionDestroyer.stop();
  QPointer<TMultipurposeLayer> self(this);
  threads::StartInGlobalPool([self] {
    if (!self) return;
    self->RunSessionDestroyer();
    QMetaObject::invokeMethod(
        self.data(),
        [self] {
          if (self) self->TimerSessionDestroyer.start();
        },
        Qt::QueuedConnection);
  });
}

// Passes up to 4096 rows with Status 0 of this server instance to DestroySession and returns how
// many footprints matched. An exception ends the round early; the count from the rows already
// finished is kept and the borrowed object still goes back to the pool.
int TMultipurposeLayer::RunSessionDestroyer() {
  const TLayerState state = State();
  TServerObjectLight* object = BorrowServiceObject(state.ConnectionString, QString());
  int aborted = 0;
  try {
    object->EnsureOpen();
    // This result stays open on GeneralPurpose during the loop, which is why DestroySession sends
    // its updates through GeneralPurpose1; sharing one query object would replace the rows being
    // walked.
    interp::TZRSADOQuery& rows = *object->GeneralPurpose;
    rows.SQL = {QStringLiteral("SELECT zrterminaluserssessions_destroyed.NEng, "
                               "zrterminaluserssessions_destroyed.Session FROM "
                               "zrterminaluserssessions_destroyed"),
                QStringLiteral("WHERE ServerInstanceID=:instance AND Status=\"0\" LIMIT 4096")};
    rows.SetParamValue(QStringLiteral("instance"), state.ServerInstanceID);
    rows.Open();
    for (int row = 0; row < rows.RowsCount(); ++row) {
      aborted += DestroySession(*object, rows.FieldByName(QStringLiteral("NEng")),
                                rows.FieldByName(QStringLiteral("Session")));
      rows.Next();
    }
    rows.Close();
  } catch (...) {
  }
  if (aborted > 0)
    LogObjectAdd(kDestroyer, QString::number(aborted) + QStringLiteral(" sessions destroyed"), 0,
                 1);
  ReturnServiceObject(object);
  return aborted;
}

int TMultipurposeLayer::DestroySession(TServerObjectLight& object, const QString& neng,
                                       const QString& session) {
  interp::TZRSADOQuery& update = *object.GeneralPurpose1;
  const auto Exec = [&update](const QStringList& sql,
                              const QList<std::pair<QString, QString>>& params) {
    update.SQL = sql;
    for (const auto& [name, value] : params) update.SetParamValue(name, value);
    update.ExecSQL();
  };
  int aborted = 0;
  const int count = FootPrints.Count();
  FootPrints.ForEachActive([&](int index, TCompilerFootPrints& footPrint) {
    // The try sits inside the walk, so an EZRException for one footprint is written as a station
    // message and the remaining footprints are still visited.
    try {
      if (!footPrint.iCompiler) {
        Exec({QStringLiteral("UPDATE zrterminaluserssessions_destroyed SET Status=\"1\""),
              QStringLiteral(", DateTimeDestroyed=:dt, IDDateTimeDestroyed=:idt"),
              QStringLiteral("WHERE NEng=:neng"), QStringLiteral("LIMIT 1")},
             {{QStringLiteral("dt"), object.ProtocolObject.GetDateTime()},
              {QStringLiteral("idt"), QString::number(object.ProtocolObject.GetIDDateTime())},
              {QStringLiteral("neng"), neng}});
        footPrint.Active = false;
        ++FootPrints.CompilerFootPrintsCountReleasedFrontEnd;
        return;
      }
      interp::IServiceObject* served = footPrint.iCompiler->ServerObjectLight;
      if (!served || served->TerminalUserSession().SessionID != session) return;
      ++aborted;
      // Both updates come before the abort flag. If one throws, the compiler is not aborted and
      // the footprint stays active for a later round, although it has already been counted.
      Exec({QStringLiteral("UPDATE zrussdflow_inputs_references SET Expired=\"1\""),
            QStringLiteral("WHERE SessionID=:session"), QStringLiteral("ORDER BY NEng DESC"),
            QStringLiteral("LIMIT 1")},
           {{QStringLiteral("session"), session}});
      Exec({QStringLiteral("UPDATE zrterminaluserssessions_destroyed SET Status=\"1\""),
            QStringLiteral("WHERE Session=:session"), QStringLiteral("ORDER BY NEng DESC"),
            QStringLiteral("LIMIT 1")},
           {{QStringLiteral("session"), session}});
      footPrint.iCompiler->Aborted = true;
      footPrint.Active = false;
      ++FootPrints.CompilerFootPrintsCountReleasedFrontEnd;
      const int input = Inputs.InputRecordGetBySession(session);
      // A negative index means the session has no input record, so there is nothing to expire.
      if (input >= 0) {
        Inputs.Update(input, [](interp::TInputRecord& record) { record.Expired = "1"; });
        if (Debug().DEBUG_Inputs)
          LogObjectAdd(kDestroyer, QStringLiteral("Abort request [%1]").arg(input), 0, 1);
      }
    } catch (const interp::EZRException& e) {
      object.WriteStationMessage(QStringLiteral("TimerSessionDestroyerTimer1 index=\"%1\", "
                                                "Count=\"%2\": ")
                                         .arg(index)
                                         .arg(count) +
                                     e.Message(),
                                 QStringLiteral("Server ipw"), QString());
    }
  });
  return aborted;
}

}  // namespace zr::runtime
