// The demo platform's state: one SQLite database made at start from the
// schema and seed files of a folder, asked and changed by the commands.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <optional>

class QSqlDatabase;
class QSqlQuery;

namespace zr::sim {

class UploadStore;

// One row of a query: its columns in the order the query selects them.
using ModelRow = QVariantList;
using ModelRows = QList<ModelRow>;

class DemoModel final {
 public:
  // The database of `folder`/schema/*.sql then `folder`/seed/*.sql, each in
  // name order; none, with the reason, when a file is missing or refused.
  static std::unique_ptr<DemoModel> Open(const QString& folder, QString* error = nullptr);
  ~DemoModel();
  DemoModel(const DemoModel&) = delete;
  DemoModel& operator=(const DemoModel&) = delete;

  // The seed is written for SeedDay(); every DATE and DATETIME column moves
  // by the days from it to `now`'s day, and Now() answers `now` from then on.
  void MoveTo(const QDateTime& now);
  QDateTime Now() const;
  QDate Today() const;

  // Where the saves publish uploaded files; none: they record the rows only.
  void SetUploads(std::shared_ptr<UploadStore> uploads) { uploads_ = std::move(uploads); }
  UploadStore* Uploads() const { return uploads_.get(); }

  // Bound values only: `sql` names its values as "?" in order. Callers
  // serialise calls; any thread may make them.
  ModelRows Rows(const QString& sql, const QVariantList& values = {}) const;
  // The first column of the first row; an invalid value when there is none.
  QVariant Value(const QString& sql, const QVariantList& values = {}) const;
  qint64 Count(const QString& sql, const QVariantList& values = {}) const;
  // A change: false (and the error logged) when the database refuses it.
  bool Exec(const QString& sql, const QVariantList& values = {});
  // The id the last INSERT gave.
  qint64 LastId() const;
  // The reason of the last refused statement.
  QString LastError() const;
  // How many statements the database refused so far: a write that checks its
  // input never meets a refusal of the database.
  qint64 RefusedStatements() const;

 private:
  explicit DemoModel(QString name);
  QSqlDatabase Connection() const;
  // The statement of `sql` on this thread's connection, compiled once.
  QSqlQuery& Prepared(const QString& sql) const;
  bool RunFile(const QString& path, QString* error);

  QString name_;
  QDateTime now_;
  std::shared_ptr<UploadStore> uploads_;
  mutable QString lastError_;
  mutable qint64 refusedStatements_ = 0;
  mutable qint64 lastId_ = 0;
  struct Statements;
  std::unique_ptr<Statements> statements_;
};

// The day the seed's dates are written for.
QDate SeedDay();

// The SQL statements of a script: split at ";" ending a statement outside
// quotes, "--" comments left out.
QStringList SqlStatements(const QString& script);

// The model folder that goes with a data file: "demo" beside it.
QString ModelFolderOf(const QString& dataFile);

// The model of a data file, dated to `now` (none: the seed's day); none when it has no model folder
// or the folder is refused (`error` says why).
std::shared_ptr<DemoModel> OpenDemoModel(const QString& dataFile, const QDateTime& now,
                                         QString* error = nullptr);

}  // namespace zr::sim
