// Test doubles of the runtime layer, the service object and its protocol object.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "script/interpreter/RuntimeServices.h"
#include "script/interpreter/UssdMenu.h"
#include "script/interpreter/ZRSADOQuery.h"
#include "script/services/LayerValues.h"
#include "script/services/PlatformAccount.h"
#include "script/services/SocketConnectionInfos.h"

namespace zr::interp::test {

class FakeProtocol final : public IServiceProtocol {
 public:
  QString CreateGuidZR2() override { return Guid; }
  // Enough of the comment filter for the pipeline: "//" to the line end and "(*" ... "*)"
  // outside single quotes.
  QString ZRScriptCommentsFilter(const QString& in) override {
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < in.size(); ++i) {
      const QChar c = in.at(i);
      if (c == u'\'') quoted = !quoted;
      if (!quoted && in.mid(i, 2) == QStringLiteral("//")) {
        while (i < in.size() && in.at(i) != u'\r' && in.at(i) != u'\n') ++i;
        if (i < in.size()) out += in.at(i);
        continue;
      }
      if (!quoted && in.mid(i, 2) == QStringLiteral("(*")) {
        const qsizetype end = in.indexOf(QStringLiteral("*)"), i + 2);
        i = end < 0 ? in.size() : end + 1;
        continue;
      }
      out += c;
    }
    return out;
  }
  QString USSD_NEXT(TUssdMenu& menu, bool) override {
    if (menu.LanguageID.isEmpty()) menu.LanguageID = QStringLiteral("EN");
    if (menu.LanguageID == QLatin1StringView("EN")) return QStringLiteral("01.Next");
    if (menu.LanguageID == QLatin1StringView("FR")) return QStringLiteral("01.Suiv");
    return {};
  }
  qint64 GetIDDateTime() const override { return Now; }
  QString GetDateTime() const override { return QStringLiteral("12/12/2026 10:00:00"); }
  int GetIDDate() const override { return 740000; }
  bool SendUSSD(const QString& msIsdn, const QString& senderCB, const QString& receiveCB,
                const QString& Msg, int opType, int operatorID, const QString& code) override {
    ussdSent.append(QStringList{msIsdn, senderCB, receiveCB, Msg, QString::number(opType),
                                QString::number(operatorID), code}
                        .join(u'|'));
    return true;
  }

  QString Guid = QStringLiteral("5f0c2a8e-0b7d-4d6e-9a51-3c2f8e1d7b40");
  qint64 Now = 1000000;
  QStringList ussdSent;
};

struct HttpWrite {
  IHostObject* sender;
  IHostObject* param;
  int type;
  QString data;
  IHostObject* response;
  QStringList headers;
  int code;
};

// The one service-object double of the built-in and interpreter tests: records what the run
// writes; with a database its general-purpose queries run there.
class FakeServiceObject : public IServiceObject {
 public:
  IServiceProtocol& Protocol() override { return *protocolInUse; }
  TTerminalUserSession& TerminalUserSession() override { return session; }
  // A test's own protocol double in place of the plain one; it must outlive this object's use.
  void UseProtocol(IServiceProtocol& Protocol) { protocolInUse = &Protocol; }
  void CompilerObjectsCreate() override { ++compilerObjectsCreated; }
  void CompilerObjectsDestroy() override { ++compilerObjectsDestroyed; }
  void WriteStationMessage(const QString& StationMessage, const QString& TypeSMDR,
                           const QString& GroupSMDR) override {
    stationMessages.append(StationMessage + u'|' + TypeSMDR + u'|' + GroupSMDR);
  }
  void WriteStationMessageSec(const QString& StationMessage, const QString& TypeSMDR,
                              const QString& GroupSMDR) override {
    stationMessagesSec.append(StationMessage + u'|' + TypeSMDR + u'|' + GroupSMDR);
  }

  // With a database (UseDataBase), the queries run against it.
  void UseDataBase(const QSqlDatabase& db) {
    database = db;
    for (auto& q : queries) {
      q = std::make_unique<TZRSADOQuery>(nullptr);
      q->SetConnection(db);
    }
  }
  // The connection goes only after every query on it.
  void DropDataBase() {
    for (auto& q : queries) q.reset();
    database = QSqlDatabase();
  }
  QString ConnectionText() const override { return connectionString; }
  bool HasDataBase() const override { return hasDataBase || database.isValid(); }
  bool InTransaction() const override {
    // The first look (before the run) finds none when the run itself opens one.
    if (transactionOpensDuringRun && transactionLooks++ > 0) return true;
    return inTransaction;
  }
  int DataBaseTag() const override { return tag; }
  int DataBaseRollbackTranZR(int id) override {
    rollbacks.append(QStringLiteral("tag %1").arg(id));
    if (database.isValid()) database.rollback();
    inTransaction = transactionOpensDuringRun = false;
    return id;
  }
  void DataBaseRollbackTranZR2() override {
    rollbacks.append(QStringLiteral("plain"));
    if (database.isValid()) database.rollback();
    inTransaction = transactionOpensDuringRun = false;
  }
  TZRSADOQuery* GeneralPurposeQuery(int which) override {
    return which >= 1 && which <= 3 ? queries[std::size_t(which - 1)].get() : nullptr;
  }
  // Appends by one bound INSERT; the row is also kept for assertions.
  bool iTableAppendRow(const QString& table, const TFieldValues& fields) override {
    rows.append({table, fields});
    if (!database.isValid()) return true;
    QStringList names, marks;
    for (const auto& f : fields) {
      names.append(f.first);
      marks.append(QStringLiteral("?"));
    }
    QSqlQuery insert(database);
    insert.prepare(QStringLiteral("INSERT INTO ") + table + u'(' + names.join(u',') +
                   QStringLiteral(") VALUES (") + marks.join(u',') + u')');
    for (const auto& f : fields) insert.addBindValue(f.second);
    return insert.exec();
  }
  bool IsDataConnection(const IHostObject*) const override { return dataConnection; }
  void WriteHttpConnection(IHostObject* sender, IHostObject* param, int type, const QString& data,
                           IHostObject* response, const QStringList& headers, IHostObject*,
                           int code, const QString&) override {
    httpWrites.push_back({sender, param, type, data, response, headers, code});
  }

  FakeProtocol protocol;
  IServiceProtocol* protocolInUse = &protocol;
  TTerminalUserSession session;
  int compilerObjectsCreated = 0;
  int compilerObjectsDestroyed = 0;
  QStringList stationMessages;
  QStringList stationMessagesSec;
  QSqlDatabase database;
  std::unique_ptr<TZRSADOQuery> queries[3];
  QString connectionString;
  bool hasDataBase = false;
  bool inTransaction = false;
  bool transactionOpensDuringRun = false;
  mutable int transactionLooks = 0;
  int tag = 0;
  QStringList rollbacks;
  QList<QPair<QString, TFieldValues>> rows;
  bool dataConnection = true;
  std::vector<HttpWrite> httpWrites;
};

struct HandBack {
  IServiceObject* object;
  int type;
  bool boolParam;
};

// Tells the platform account as the real layer does (9); keeps placed web payments.
class FakeRuntimeLayer final : public IRuntimeLayer,
                               public builtins::IPlatformAccountSource,
                               public builtins::IWebSocketConnectionInfoSource,
                               public builtins::ILayerValues {
 public:
  TRuntimeCounters& Counters() override { return counters; }
  bool DatabaseEnabled() const override { return databaseEnabled; }
  bool DEBUG_Global() const override { return debugGlobal; }
  bool LOGS_Global() const override { return logsGlobal; }
  bool DEBUG_SQLOpenErrors() const override { return debugSQLOpenErrors; }
  bool DEBUG_SQLExecuteErrors() const override { return debugSQLExecuteErrors; }
  bool DEBUG_ExternalFunction_Errors() const override { return debugExternalFunctionErrors; }
  bool DEBUG_ExternalFunction_Threaded_Errors() const override {
    return debugExternalFunctionThreadedErrors;
  }
  // Safe from any thread; a lender, when set, gives each borrower an object of its own.
  IServiceObject* ServerObjectLightGet(const QString& connection, QSqlDatabase* shared,
                                       const QString&) override {
    std::lock_guard lock(mutex);
    IServiceObject* object = lender ? lender(connection, shared) : &pooled;
    ++lent;
    return object;
  }
  bool GarbageCollect(IServiceObject* object, int type, bool boolParam) override {
    std::lock_guard lock(mutex);
    handedBack.push_back({object, type, boolParam});
    return true;
  }
  // Objects lent and not handed back yet.
  int Outstanding() const {
    std::lock_guard lock(mutex);
    return lent - int(handedBack.size());
  }
  bool LogObjectAdd(const QString& Category, const QString& Value, int Importance, int) override {
    std::lock_guard lock(mutex);
    logs.append(Category + u'|' + Value + u'|' + QString::number(Importance));
    return true;
  }

  // Inputs: registered as asked, with a reference of the account and a counter.
  int InputRecordAdd(const TInputRecord& request) override {
    std::lock_guard lock(mutex);
    TInputRecord r = request;
    r.InputReference =
        QString::number(request.AccountID) + QStringLiteral("ref") + QString::number(inputs.size());
    r.Expired = QStringLiteral("0");
    if (onInputAdded) onInputAdded(r);
    inputs.push_back(r);
    inputChanged.notify_all();
    return int(inputs.size()) - 1;
  }
  int InputRecordGetBySession(const QString& SessionID) const override {
    std::lock_guard lock(mutex);
    for (int i = int(inputs.size()) - 1; i >= 0; --i)
      if (inputs[std::size_t(i)].SessionID == SessionID) return i;
    return -1;
  }
  std::optional<TInputRecord> InputRecord(int index) const override {
    std::unique_lock lock(mutex);
    inputChanged.wait_for(lock, kAnswerWait, [&] { return !answersComing.contains(index); });
    if (index < 0 || index >= int(inputs.size())) return std::nullopt;
    return inputs[std::size_t(index)];
  }
  bool InputRecordUpdate(int index, const std::function<void(TInputRecord&)>& change) override {
    std::lock_guard lock(mutex);
    if (index < 0 || index >= int(inputs.size())) return false;
    change(inputs[std::size_t(index)]);
    inputChanged.notify_all();
    return true;
  }
  // Changes input Index from a thread of its own once it is registered, as the terminal's answer
  // path does. Until then a look at that input waits for the change: the wire's time-out stays
  // short, yet a loaded machine starting the thread late gives a late answer, never a time-out.
  // Ends without a change when the input is not registered within kAnswerWait.
  std::thread AnswerFromAnotherThread(int index, std::function<void(TInputRecord&)> change) {
    {
      std::lock_guard lock(mutex);
      answersComing.insert(index);
    }
    return std::thread([this, index, change = std::move(change)] {
      std::unique_lock lock(mutex);
      inputChanged.wait_for(lock, kAnswerWait, [&] { return index < int(inputs.size()); });
      if (index < int(inputs.size())) change(inputs[std::size_t(index)]);
      answersComing.erase(index);
      inputChanged.notify_all();
    });
  }
  TInputTiming InputTiming() const override { return timing; }
  std::atomic<int>* NBInputsCore() override { return &waiting; }
  bool AppCloseRequested() const override { return closeRequested; }
  QString AppActiveHost() const override { return appActiveHost; }
  QString AppActivePort() const override { return appActivePort; }
  int PlaceWebPayment(const builtins::TWebPayment& Payment) override {
    std::lock_guard lock(mutex);
    webPayments.push_back(Payment);
    return int(webPayments.size()) - 1;
  }
  int WebPaymentCount() const override {
    std::lock_guard lock(mutex);
    return int(webPayments.size());
  }
  QString AppBuildNumber() const override { return appBuildNumber; }
  QString AppActiveSecured() const override { return QStringLiteral("1"); }
  QString CompiletRoot() const override { return compiletRoot; }
  QString OperatorUssdLink() const override { return QStringLiteral("https://op.example/ussd"); }
  QString CryptoJS() const override { return cryptoJs; }
  QStringList BlackListedSMSNumbers() const override { return blackListedSMS; }
  qint64 ZRHO() const override { return zrho; }
  TAllResultTypeExtended ZRSActionExecute(const QString& ID, const QString& Input) override {
    return actions ? actions(ID, Input) : IRuntimeLayer::ZRSActionExecute(ID, Input);
  }
  builtins::TWebSocketConnectionInfos& WebSocketConnectionInfos() override {
    return connectionInfos;
  }

  TRuntimeCounters counters;
  QString appActiveHost = QStringLiteral("apps.example");
  QString appActivePort = QStringLiteral("8443");
  QString appBuildNumber;
  std::vector<builtins::TWebPayment> webPayments;  // under mutex
  bool databaseEnabled = false;
  QStringList blackListedSMS;
  bool debugGlobal = false;
  bool logsGlobal = false;
  bool debugSQLOpenErrors = false;
  bool debugSQLExecuteErrors = false;
  std::atomic<bool> debugExternalFunctionErrors{false};
  std::atomic<bool> debugExternalFunctionThreadedErrors{false};
  // Called under the layer's lock for each object lent; none: the one pooled object.
  std::function<IServiceObject*(const QString& connection, QSqlDatabase* shared)> lender;
  FakeServiceObject pooled;
  int lent = 0;
  std::vector<HandBack> handedBack;
  QStringList logs;
  // The standard lock and wait rather than Qt's: Qt's wait releases and retakes the lock inside
  // its own library, out of the thread sanitizer's sight, which then reports the waiting side
  // as still holding it.
  mutable std::mutex mutex;
  std::deque<TInputRecord> inputs;
  // Generous: it only runs out when the answering thread never runs; an answer ends it at once.
  static constexpr std::chrono::milliseconds kAnswerWait{10000};
  mutable std::condition_variable inputChanged;  // an input registered or changed
  std::set<int> answersComing;  // inputs AnswerFromAnotherThread will change, under mutex
  TInputTiming timing;
  std::atomic<int> waiting{0};
  std::atomic<bool> closeRequested{false};
  QString compiletRoot;
  QString cryptoJs;
  qint64 zrho = 9;
  builtins::TWebSocketConnectionInfos connectionInfos;
  // The named actions the layer runs; none: every ID is unknown.
  std::function<TAllResultTypeExtended(const QString&, const QString&)> actions;
  // Sees each input as it is registered, under the lock; a terminal double answers here.
  std::function<void(TInputRecord&)> onInputAdded;
};

}  // namespace zr::interp::test
