// The demo's database: one shared in-memory SQLite database, a connection per
// thread that asks it (Qt ties a connection to the thread that opened it).
#include "tools/platform-sim/model/DemoModel.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <cstdio>

namespace zr::sim {
namespace {

// Guards Connections(), which all models and threads of the process share; a lock is held just for
// the change to the hash, not while Qt opens or removes a connection.
QMutex& ConnectionsMutex() {
  static QMutex mutex;
  return mutex;
}

// Model name -> the connection names opened for it.
QHash<QString, QStringList>& Connections() {
  static QHash<QString, QStringList> connections;
  return connections;
}

// One name for each pair of model and thread, the thread's address in hexadecimal after the "@",
// so a thread finds its own connection again and two models never share one.
QString ConnectionName(const QString& model) {
  return model + u'@' + QString::number(reinterpret_cast<quintptr>(QThread::currentThread()), 16);
}

// A value as the database keeps it. A request's empty slot is a null QString,
// which SQLite would read as NULL; the driver would write a QDateTime in ISO
// form with a "T" and milliseconds, which neither sorts nor reads back among
// the seed's times.
QVariant Stored(const QVariant& value) {
  // Only a null QString becomes the empty text; an invalid QVariant passes through and is still
  // bound as NULL.
  if (value.typeId() == QMetaType::QString && value.toString().isNull()) return QStringLiteral("");
  if (value.typeId() == QMetaType::QDateTime)
    return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  return value;
}

bool Prepare(QSqlQuery& query, const QString& sql, const QVariantList& values) {
  // A cached query that already holds this text skips compiling and is only bound and run again.
  // Values are bound by position, so their order must be that of the "?" marks.
  if (query.lastQuery() != sql && !query.prepare(sql)) return false;
  for (const QVariant& value : values) query.addBindValue(Stored(value));
  return query.exec();
}

void Report(const QString& sql, const QSqlQuery& query, QString& lastError, qint64& refused) {
  ++refused;
  lastError = query.lastError().text();
  std::fprintf(stderr, "demo model: %s\n  in: %s\n", qPrintable(lastError), qPrintable(sql));
}

}  // namespace

// Compiled statements by connection and text: compiling is most of a small query's time.
struct DemoModel::Statements {
  // Guards both levels of the hash, not the running of a query taken from it.
  QMutex mutex;
  QHash<QString, QHash<QString, QSqlQuery>> byConnection;
};

QDate SeedDay() {
  return QDate(2026, 12, 15);
}

QDateTime SeedNow() {
  return QDateTime(SeedDay(), QTime(10, 15));
}

ModelClock WallClock() {
  return [] { return QDateTime::currentDateTime(); };
}

ModelClock PinnedClock(const QDateTime& at) {
  return [at] { return at; };
}

DemoModel::DemoModel(QString name)
    : name_(std::move(name)),
      seedNow_(SeedNow()),
      seedDay_(SeedDay()),
      clock_(PinnedClock(SeedNow())),
      statements_(std::make_unique<Statements>()) {}

DemoModel::~DemoModel() {
  statements_->byConnection.clear();  // statements go before their connections
  QStringList names;
  {
    QMutexLocker lock(&ConnectionsMutex());
    // The names leave the shared list under the lock, and the connections are then removed from
    // this private copy.
    names = Connections().take(name_);
  }
  for (const QString& connection : names) QSqlDatabase::removeDatabase(connection);
}

QSqlDatabase DemoModel::Connection() const {
  const QString connection = ConnectionName(name_);
  if (QSqlDatabase::contains(connection)) return QSqlDatabase::database(connection);
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
  // The name makes the database: every connection opened with the same one in this process reaches
  // the same memory, which lasts while at least one of them is open. QSQLITE_OPEN_URI below is
  // what makes SQLite read this as a URI and not as a plain file name.
  db.setDatabaseName(QStringLiteral("file:%1?mode=memory&cache=shared").arg(name_));
  db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"));
  if (!db.open())
    std::fprintf(stderr, "demo model: cannot open: %s\n", qPrintable(db.lastError().text()));
  // SQLite keeps both settings by connection, so each new thread's connection has to set them
  // again.
  QSqlQuery(db).exec(QStringLiteral("PRAGMA foreign_keys = ON"));
  // In a shared cache a reader otherwise takes table locks, and would be refused while another
  // connection writes the table.
  QSqlQuery(db).exec(QStringLiteral("PRAGMA read_uncommitted = ON"));
  QMutexLocker lock(&ConnectionsMutex());
  Connections()[name_] << connection;
  return db;
}

std::unique_ptr<DemoModel> DemoModel::Open(const QString& folder, QString* error) {
  static QAtomicInteger<int> next;
  // The process id and a counter keep models apart: in process 4711 the first is zrdemo4711_1 and
  // the next zrdemo4711_2, each with its own database.
  std::unique_ptr<DemoModel> model(new DemoModel(
      QStringLiteral("zrdemo%1_%2").arg(QCoreApplication::applicationPid()).arg(++next)));
  model->Connection();  // the first connection keeps the shared database alive
  for (const QString& part : {QStringLiteral("schema"), QStringLiteral("seed")}) {
    const QDir dir(QDir(folder).filePath(part));
    if (!dir.exists()) {
      if (error) *error = QStringLiteral("no folder %1").arg(dir.path());
      return nullptr;
    }
    for (const QString& file : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
      if (!model->RunFile(dir.filePath(file), error)) return nullptr;
  }
  // Has to follow the last seed file and precede any request: rows up to the highest rowid noted
  // here count as the seed's and move with the calendar, later ones do not.
  model->KeepSeed();
  return model;
}

// Each file is one transaction, so a refused statement undoes that file's earlier ones; files run
// before it stay, and Open then gives up the whole model.
bool DemoModel::RunFile(const QString& path, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
    return false;
  }
  QSqlDatabase db = Connection();
  db.transaction();
  for (const QString& statement : SqlStatements(QString::fromUtf8(file.readAll()))) {
    QSqlQuery query(db);
    if (!query.exec(statement)) {
      if (error)
        *error =
            QStringLiteral("%1: %2\n  in: %3")
                .arg(QFileInfo(path).fileName(), query.lastError().text(), statement.left(200));
      db.rollback();
      return false;
    }
  }
  return db.commit();
}

QDateTime DemoModel::Now() const {
  const QDateTime at = clock_();
  // Drops the milliseconds, 10:15:00.750 becoming 10:15:00, since times are stored to the second.
  return at.addMSecs(-at.time().msec());
}

QDate DemoModel::Today() const {
  return Now().date();
}

// The reference points into the hash, and a later insertion may move its entries. Rows and Exec
// therefore finish with it before another statement is asked for, which relies on callers
// serialising their calls.
QSqlQuery& DemoModel::Prepared(const QString& sql) const {
  const QString connection = ConnectionName(name_);
  QSqlDatabase db = Connection();
  QMutexLocker lock(&statements_->mutex);
  QHash<QString, QSqlQuery>& statements = statements_->byConnection[connection];
  auto found = statements.find(sql);
  if (found == statements.end()) {
    found = statements.insert(sql, QSqlQuery(db));
    found->setForwardOnly(true);
  }
  return *found;
}

// A refused statement gives no rows, just as a search without a match does; only LastError() and
// RefusedStatements() tell them apart.
ModelRows DemoModel::Rows(const QString& sql, const QVariantList& values) const {
  QSqlQuery& query = Prepared(sql);
  ModelRows rows;
  if (!Prepare(query, sql, values)) {
    Report(sql, query, lastError_, refusedStatements_);
    return rows;
  }
  const int columns = query.record().count();
  while (query.next()) {
    ModelRow row;
    row.reserve(columns);
    for (int i = 0; i < columns; ++i) row << query.value(i);
    rows << row;
  }
  query.finish();  // a statement left open would lock its tables against writes
  return rows;
}

QVariant DemoModel::Value(const QString& sql, const QVariantList& values) const {
  const ModelRows rows = Rows(sql, values);
  return rows.isEmpty() ? QVariant() : rows.first().value(0);
}

// No row, a NULL and a refused statement all count as 0.
qint64 DemoModel::Count(const QString& sql, const QVariantList& values) const {
  return Value(sql, values).toLongLong();
}

bool DemoModel::Exec(const QString& sql, const QVariantList& values) {
  QSqlQuery& query = Prepared(sql);
  if (!Prepare(query, sql, values)) {
    Report(sql, query, lastError_, refusedStatements_);
    query.finish();
    return false;
  }
  // Read before finish(), after which the query is inactive and gives no id. A caller needing the
  // id takes it before its next Exec, as GroupSave does for the group it has just inserted.
  lastId_ = query.lastInsertId().toLongLong();
  query.finish();
  return true;
}

qint64 DemoModel::LastId() const {
  return lastId_;
}

QString DemoModel::LastError() const {
  return lastError_;
}

qint64 DemoModel::RefusedStatements() const {
  return refusedStatements_;
}

// Goes through the script once, holding the open quote character in `quote`, null outside quotes.
// Scripts must suit this simple split: a ";" inside a trigger body would end the statement there.
QStringList SqlStatements(const QString& script) {
  QStringList statements;
  QString current;
  QChar quote;
  for (qsizetype i = 0; i < script.size(); ++i) {
    const QChar c = script.at(i);
    if (!quote.isNull()) {
      current += c;
      // A doubled quote needs no case of its own: in 'it''s' the second mark closes the text and
      // the third opens it again, both kept.
      if (c == quote) quote = QChar();
    } else if (c == u'\'' || c == u'"') {
      quote = c;
      current += c;
    } else if (c == u'-' && script.mid(i, 2) == u"--") {
      while (i < script.size() && script.at(i) != u'\n') ++i;
      // The loop's own step passes the line's end, so it is put back here to keep the words on
      // both sides apart.
      current += u'\n';
    } else if (c == u';') {
      if (!current.trimmed().isEmpty()) statements << current.trimmed();
      current.clear();
    } else {
      current += c;
    }
  }
  // The last statement may lack its ";".
  if (!current.trimmed().isEmpty()) statements << current.trimmed();
  return statements;
}

QString ModelFolderOf(const QString& dataFile) {
  return QFileInfo(dataFile).absoluteDir().filePath(QStringLiteral("demo"));
}

std::shared_ptr<DemoModel> OpenDemoModel(const QString& dataFile, const QDateTime& now,
                                         QString* error) {
  const QString folder = ModelFolderOf(dataFile);
  // No folder is not an error: `error` stays untouched, unlike when Open fails.
  if (!QFileInfo(folder).isDir()) return nullptr;
  std::shared_ptr<DemoModel> model = DemoModel::Open(folder, error);
  if (model && now.isValid()) model->MoveTo(now);
  return model;
}

}  // namespace zr::sim
