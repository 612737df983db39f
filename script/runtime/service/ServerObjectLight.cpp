// The service object's creation, database binding, hand-back, destruction and small copies.
#include "script/runtime/service/ServerObjectLight.h"

#include <QSqlError>
#include <atomic>

#include "script/interpreter/Errors.h"
#include "script/runtime/service/ConnectionText.h"
#include "script/runtime/service/iTable.h"
#include "script/runtime/service/iTableFD.h"

namespace zr::runtime {
namespace {

// Covers the life of a service object from binding to destruction. The constructor binds a
// database through CreateDB, which either opens a connection of its own or adopts one from
// outside, then makes the queries and inserters on it. DataBaseCreated records that the connection
// is the object's own, and Release and the destructor close it only in that case. EnsureOpen
// guards use of the database, and the compiler objects are made and dropped separately on request.
// The remaining methods prepare row inserts and copy session data and variables.
const QString kLog = QStringLiteral("ServerObjectLight.Create Exception");

// The atomic counter gives objects built on different threads distinct names, starting with
// zr-service-object-1. Qt replaces an existing connection when a name is used twice.
QString NewConnectionName() {
  static std::atomic<quint64> next{0};
  return QStringLiteral("zr-service-object-%1").arg(++next);
}

// A static inside the function is initialised on first use, so a factory can be registered even
// while other static objects are being set up.
std::atomic<TServerObjectLight::TAccountServicesFactory>& AccountServicesFactory() {
  static std::atomic<TServerObjectLight::TAccountServicesFactory> factory{nullptr};
  return factory;
}

// Gives the account services a type of their own to be found under in Parts; the pointer is null
// until AccountServices fills it.
struct TAccountServicesPart {
  std::unique_ptr<builtins::IAccountServices> Services;
};

// The table holds a pointer to the object afterwards, so it must not be used once the object is
// gone.
void BindInserter(TiTable& table, TServerObjectLight& object) {
  table.DataConnection = object.DataBase;
  table.ServerObject = &object;
}

}  // namespace

TServerObjectLight::TServerObjectLight(const QString& ConnectionString,
                                       const QSqlDatabase* DataBase, const QString& TagString,
                                       IServiceHost* host)
    : THostServices(*this), host_(host ? host : CurrentServiceHost()) {
  ++host_->ServiceCounters().NBServerObjectLightsCreated;
  this->TagString = TagString;
  DEBUG = host_->DEBUG_Global();
  LOGS = host_->LOGS_Global();
  try {
    CreateDB(ConnectionString, DataBase, TagString);
  } catch (...) {
    // A failed binding leaves an object without a usable connection.
  }
  // Set even when the binding failed; HasDataBase and EnsureOpen tell whether the database can be
  // used.
  Active = true;
  Busy = true;
}

void TServerObjectLight::SetAccountServicesFactory(TAccountServicesFactory Factory) {
  AccountServicesFactory().store(Factory);
}

builtins::IAccountServices* TServerObjectLight::AccountServices() {
  const TAccountServicesFactory factory = AccountServicesFactory().load();
  // Returns before asking for the part, so an object without a factory gets none. Services already
  // held by the part are kept when another factory is registered.
  if (!factory) return nullptr;
  TAccountServicesPart& part = Parts.Part<TAccountServicesPart>();
  if (!part.Services) part.Services = factory(*this);
  return part.Services.get();
}

// The layer's setting wins over the executable name. The comparison is case-sensitive, and an
// unlisted name gives an empty text, on which callers leave the connection's database name as it
// is.
QString TServerObjectLight::DefaultDatabaseByExe() const {
  if (host_->LayerDatabaseEnabled()) return host_->LayerDefaultDatabase();
  const QString exe = host_->EXEName();
  for (const char* name : {"ZANDOREL.EXE", "COUNTERDESK.EXE", "SCRIPTBOX.EXE"})
    if (exe == QLatin1String(name)) return QStringLiteral("zrs");
  for (const char* name : {"HUBHOST.EXE", "CASHWORKER.EXE", "JOBWORKER.EXE"})
    if (exe == QLatin1String(name)) return QStringLiteral("zandorel");
  return {};
}

void TServerObjectLight::CreateDB(const QString& ConnectionString, const QSqlDatabase* DataBase,
                                  const QString& TagString) {
  // Only an own connection blocks a second call; an object on an outside connection can be bound
  // again.
  if (DataBaseCreated) return;
  this->ConnectionString = ConnectionString;
  this->TagString = TagString;
  if (ConnectionString.isEmpty() && !DataBase) return;
  DBInitiated = true;
  if (!DataBase) {
    // After a failure GeneralPurpose is still null, which HasDataBase and EnsureOpen take as
    // having no database.
    if (!OpenOwnConnection()) return;
  } else {
    // Copying a QSqlDatabase shares the underlying connection. It wins over ConnectionString when
    // both are given, and the false flag below keeps Release and the destructor from closing it.
    this->DataBase = *DataBase;
    DataBaseCreated = false;
  }
  if (!TagString.isEmpty())
    host_->Log(QStringLiteral("ServerObjectLight.Create Tag"), TagString, 0, 8421504);
  MakeQueriesAndInserters();
}

bool TServerObjectLight::OpenOwnConnection() {
  try {
    const TConnectionTarget target = TranslateConnectionText(ConnectionString);
    ownConnectionName_ = NewConnectionName();
    DataBase = AddMySqlConnection(ownConnectionName_, target);
    const QString database = DefaultDatabaseByExe();
    // Must come before opening, because Qt applies the database name only when a connection opens.
    if (!database.isEmpty()) DataBase.setDatabaseName(database);
    // Without this setting the connection stays closed until EnsureOpen opens it.
    if (host_->DataBaseKeepConnection()) OpenConnection(DataBase);
  } catch (const interp::EZRException& e) {
    host_->Log(QStringLiteral("ServerObjectLight.Create EDatabaseError"), e.Message(), 0, 255);
    return false;
  } catch (const std::exception& e) {
    host_->Log(kLog, QString::fromUtf8(e.what()), 0, 255);
    return false;
  }
  // Set last, so a failure in any step above leaves the object without an own connection.
  DataBaseCreated = true;
  return true;
}

// Existing queries and inserters are kept and only bound again, so pointers to them stay valid
// when CreateDB runs a second time.
void TServerObjectLight::MakeQueriesAndInserters() {
  interp::IRuntimeLayer* layer = host_->RuntimeLayer();
  for (auto* query :
       {&GeneralPurpose, &GeneralPurpose1, &GeneralPurpose2, &GeneralPurpose3, &GeneralPurpose4})
    if (!*query) *query = std::make_unique<interp::TZRSADOQuery>(layer);
  for (auto* query :
       {&GeneralPurpose, &GeneralPurpose1, &GeneralPurpose2, &GeneralPurpose3, &GeneralPurpose4})
    (*query)->SetConnection(DataBase);
  for (auto* table : {&iTable, &iTableSMDR, &iTableSMS}) {
    if (!*table) *table = std::make_unique<TiTable>();
    BindInserter(**table, *this);
  }
}

void TServerObjectLight::EnsureOpen() {
  // A binding that failed half-way leaves no queries: nothing may run on it.
  if (!DataBase.isValid() || !GeneralPurpose)
    throw interp::EZRException(QStringLiteral("DataBase invalid..."));
  OpenConnection(DataBase);
}

void TServerObjectLight::CompilerObjectsCreate() {
  if (CompilerObjectsCreated) return;
  for (auto* list : {&C_Set0, &C_Set1, &C_Set2, &C_Set3, &C_Set4, &C_Set5})
    *list = std::make_unique<QStringList>();
  // Without a connection text the lists exist but the queries and C_iTable stay null, so
  // GeneralPurposeQuery answers null.
  if (!ConnectionString.isEmpty()) {
    for (auto* query :
         {&C_GeneralPurpose, &C_GeneralPurpose1, &C_GeneralPurpose2, &C_GeneralPurpose3}) {
      *query = std::make_unique<interp::TZRSADOQuery>(host_->RuntimeLayer());
      (*query)->SetConnection(DataBase);
    }
    C_iTable = std::make_unique<TiTable>();
    BindInserter(*C_iTable, *this);
  }
  // Set at the end, so if a step above throws, the next call starts over and replaces what was
  // half made.
  CompilerObjectsCreated = true;
}

// Resetting an empty pointer does nothing, so this may run whether or not the objects were
// created.
void TServerObjectLight::CompilerObjectsDestroy() {
  for (auto* list : {&C_Set0, &C_Set1, &C_Set2, &C_Set3, &C_Set4, &C_Set5}) list->reset();
  for (auto* query :
       {&C_GeneralPurpose, &C_GeneralPurpose1, &C_GeneralPurpose2, &C_GeneralPurpose3})
    query->reset();
  C_iTable.reset();
  CompilerObjectsCreated = false;
}

void TServerObjectLight::Release(bool QueriesOnly) {
  ++host_->ServiceCounters().NBServerObjectLightsReleased;
  for (QStringList* list : {&Set0, &Set1, &Set2, &Set3, &Set4, &Set5}) list->clear();
  for (QStringList* list : {&iDataBuffer, &iDataBuffer1, &iDataBuffer2}) list->clear();
  Session.OtherOptions.clear();
  Parts.ResetAll();
  RestoreActiveDatabase();
  // An outside connection stays open even when QueriesOnly is false, because it belongs to whoever
  // passed it in.
  if (!QueriesOnly && !ConnectionString.isEmpty() && DataBaseCreated) CloseOwnConnection();
  // Must stay last: the pool reads Status from any thread, and 0 offers the object to the next
  // borrower, who must not meet it half cleaned.
  Status = 0;
}

void TServerObjectLight::CloseOwnConnection() {
  try {
    // The transaction is ended before the connection closes. A tag of 0 means there is no
    // identifier to pass, so the variant without one is used.
    if (inTransaction_) {
      if (transactionTag_ != 0)
        DataBaseRollbackTranZR(transactionTag_);
      else
        DataBaseRollbackTranZR2();
    }
    // Puts the default name back, so the next opening does not land in a database that a run had
    // switched to.
    const QString database = DefaultDatabaseByExe();
    if (!database.isEmpty()) DataBase.setDatabaseName(database);
    if (DataBase.isOpen()) DataBase.close();
  } catch (...) {
    // The next borrower reopens the connection.
  }
}

void TServerObjectLight::FreeQueriesAndInserters() {
  for (auto* table : {&iTable, &iTableSMDR, &iTableSMS}) table->reset();
  for (auto* query :
       {&GeneralPurpose, &GeneralPurpose1, &GeneralPurpose2, &GeneralPurpose3, &GeneralPurpose4})
    query->reset();
  CompilerObjectsDestroy();
}

TServerObjectLight::~TServerObjectLight() {
  ++host_->ServiceCounters().NBServerObjectLightsDestroyed;
  // The account services were made with a reference to this object, so the parts go while the rest
  // of it still exists.
  Parts.Clear();
  // Queries go before the connection, since Qt expects none to be left on it when it is removed.
  FreeQueriesAndInserters();
  if (!DataBaseCreated) return;
  DataBaseCreated = false;
  CloseOwnConnection();
  if (!TagString.isEmpty())
    host_->Log(QStringLiteral("TServerObjectLight.Destroy Tag"), TagString, 3, 12632256);
  // Drops the member's own handle first; removeDatabase warns that the connection is still in use
  // while a copy of it exists.
  DataBase = QSqlDatabase();
  QSqlDatabase::removeDatabase(ownConnectionName_);
}

// The parameter is the source, whatever its name says, and this object's Session receives the
// values. Fields are copied one by one, so a field added to the session type must be added here
// too.
bool TServerObjectLight::TerminalUserSessionCopy(
    const interp::TTerminalUserSession& TerminalUserSessionTarget) {
  const interp::TTerminalUserSession& from = TerminalUserSessionTarget;
  interp::TTerminalUserSession& to = Session;
  // Not copied: ServiceProviderCode, ServiceProviderData, ServerAdress, UserConnectionSession.
  to.SessionID = from.SessionID;
  to.GUIType = from.GUIType;
  to.IsActiveSession = from.IsActiveSession;
  to.IsSimulationSession = from.IsSimulationSession;
  to.APNEng = from.APNEng;
  to.AppID = from.AppID;
  to.VirtualAccountID = from.VirtualAccountID;
  to.OwnerAccountID = from.OwnerAccountID;
  to.OwnerAccountIDRoot = from.OwnerAccountIDRoot;
  to.CRMLineID = from.CRMLineID;
  to.OwnerPwd = from.OwnerPwd;
  to.LanguageID = from.LanguageID;
  to.SessionEntryCode = from.SessionEntryCode;
  to.SessionDialedCode = from.SessionDialedCode;
  to.serviceCode = from.serviceCode;
  to.MaxChar = from.MaxChar;
  to.TruncateMenus = from.TruncateMenus;
  to.APIType = from.APIType;
  to.AccountID = from.AccountID;
  to.UserID = from.UserID;
  to.msIsdn = from.msIsdn;
  to.receiveCB = from.receiveCB;
  to.HttpConnection = from.HttpConnection;
  to.HttpConnection1 = from.HttpConnection1;
  to.AResponseInfo = from.AResponseInfo;
  to.WebSocketServer = from.WebSocketServer;
  to.WebSocketType = from.WebSocketType;
  to.APIConsumerAccountID = from.APIConsumerAccountID;
  to.APIConsumerAppID = from.APIConsumerAppID;
  to.APIConsumerFunctionID = from.APIConsumerFunctionID;
  to.ConnectionID = from.ConnectionID;
  to.OtherOptions = from.OtherOptions;
  return true;
}

bool TServerObjectLight::CodeVariablesCopy(const interp::TiCodeSource& CodeVariablesSource) {
  // Fits the list to the source: with five variables here and two in the source, the last three
  // are dropped.
  CodeVariables.Variables.resize(CodeVariablesSource.Variables.size());
  for (std::size_t i = 0; i < CodeVariablesSource.Variables.size(); ++i) {
    const interp::TiVariableRecord& from = CodeVariablesSource.Variables[i];
    interp::TiVariableRecord& to = CodeVariables.Variables[i];
    to.Nom = from.Nom;
    to.Valeur = from.Valeur;
    to.TypeVariable = from.TypeVariable;
    to.OriginVariable = from.OriginVariable;
  }
  return true;
}

// Prepares the table for one new row without writing it; the row is sent by a later Post. A null
// table or empty name is refused before anything changes.
bool TServerObjectLight::iTableAppend(TiTable* ZRTable, const QString& TableName,
                                      const QString& DataBaseName) {
  if (!ZRTable || TableName.isEmpty()) return false;
  QString table = TableName;
  // Spaces are removed from the table name only: database "zrs" with table "call log" gives
  // zrs.calllog.
  table.remove(u' ');
  ZRTable->FDataBaseName = DataBaseName;
  BindInserter(*ZRTable, *this);
  ZRTable->FTableName = DataBaseName.isEmpty() ? table : DataBaseName + u'.' + table;
  // Clears the fields of the previous row, which would otherwise be sent with the new one.
  ZRTable->FFieldsList.clear();
  ZRTable->FFieldsValues.clear();
  ZRTable->FActive = true;
  ZRTable->FAppended = true;
  return true;
}

interp::TZRSADOQuery* TServerObjectLight::GeneralPurposeQuery(int which) {
  switch (which) {
    case 1:
      return C_GeneralPurpose1.get();
    case 2:
      return C_GeneralPurpose2.get();
    case 3:
      return C_GeneralPurpose3.get();
    // Covers 0 too, so C_GeneralPurpose itself cannot be reached through this method.
    default:
      return nullptr;
  }
}

bool TServerObjectLight::iTableAppendRow(const QString& TableName,
                                         const interp::TFieldValues& Fields) {
  try {
    // Also answers false when the object has no database, because iTable is then null.
    if (!iTableAppend(iTable.get(), TableName, QString())) return false;
    for (const auto& [name, value] : Fields) iTable->SetFieldValue(name, value);
    return iTable->Post(true, false, false, 1).ResultState;
  } catch (const std::exception&) {
    return false;  // a refused insert answers false, as an unwritten row
  }
}

// Unlike iTableAppend, this keeps spaces in the table name and does not bind the table to this
// object or its connection.
bool TServerObjectLight::iTableAppendFD(TiTableFD* ZRTable, const QString& TableName,
                                        const QString& DataBaseName) {
  if (!ZRTable || TableName.isEmpty()) return false;
  ZRTable->FDataBaseName = DataBaseName;
  ZRTable->FTableName = DataBaseName.isEmpty() ? TableName : DataBaseName + u'.' + TableName;
  ZRTable->FFieldsList.clear();
  ZRTable->FFieldsValues.clear();
  ZRTable->FActive = true;
  ZRTable->FAppended = true;
  return true;
}

void TServerObjectLight::DeleteRow(QList<QStringList>& Grid, int ARow) {
  if (ARow < 0 || ARow >= Grid.size()) return;
  // With four rows and ARow 1, rows 2 and 3 move to 1 and 2, and the leftover last row is then
  // removed. An index outside the grid changes nothing.
  for (qsizetype row = ARow; row + 1 < Grid.size(); ++row) Grid[row] = Grid[row + 1];
  Grid.removeLast();
}

QString TServerObjectLight::SkipCacheRefresh(const QString& SkipString) const {
  // An empty text gets no markers, so the result can be appended without a check.
  if (SkipString.isEmpty()) return {};
  return csCacheRefreshSkipStart + SkipString + csCacheRefreshSkipStop;
}

}  // namespace zr::runtime
