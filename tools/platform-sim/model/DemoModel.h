// The demo platform's state: one SQLite database made at start from the
// schema and seed files of a folder, asked and changed by the commands.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>

class QSqlDatabase;
class QSqlQuery;

namespace zr::sim {

// Where the model's "now" comes from: asked at each request.
using ModelClock = std::function<QDateTime()>;
// The machine's local wall time, to the second. The seed's times are the
// platform's local times (the client adds its location's offset itself), and
// the seed's days move by the local day, so a record made now sits among them
// as the clock on the wall says.
ModelClock WallClock();
// Always `at`: a run or a test that needs a fixed instant.
ModelClock PinnedClock(const QDateTime& at);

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

  // The seed is written around SeedNow(); its rows move so that each keeps its
  // age at `now` (a DATETIME by the time between, a DATE by the days between),
  // each market day then goes to its market's nearest day on the same side of
  // `now`'s day, and Now() answers `now` from then on.
  void MoveTo(const QDateTime& now);
  // Now() asks `clock` from then on; the seed's days stay where they are.
  void SetClock(ModelClock clock);
  // Now() asks `clock` from then on, and the seed's days follow its day: see KeepToday.
  void FollowClock(ModelClock clock);
  // On a model following its clock into another day, the seed's DATE columns
  // move by the days since, so what was today is today again; the rows
  // requests wrote, and every DATETIME, stay.
  void KeepToday();
  // The time of the request, to the second (SeedNow() until MoveTo or
  // SetClock).
  QDateTime Now() const;
  QDate Today() const;

  // Where the saves publish uploaded files; none: they record the rows only.
  void SetUploads(std::shared_ptr<UploadStore> uploads) { uploads_ = std::move(uploads); }
  UploadStore* Uploads() const { return uploads_.get(); }

  // Bound values only: `sql` names its values as "?" in order. Callers
  // serialise calls; any thread may make them. A QDateTime value is bound in
  // the seed's one form, "2026-12-15 18:05:00", as every stored time is.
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
  // Notes which rows are the seed's, and its market days as written.
  void KeepSeed();
  // Moves the seed's rows: DATETIME columns by `seconds`, DATE ones by `days`.
  void Carry(qint64 seconds, qint64 days);
  // Puts each seeded market day on a day its publication runs.
  void PlaceMarketDays();

  QString name_;
  QDateTime seedNow_;                // the instant the seed's times are carried to
  QDate seedDay_;                    // the day the seed's dates are carried to
  QHash<QString, qint64> seedRows_;  // table -> its last seeded rowid
  struct MarketDay {
    QDate written, placed;
  };
  QHash<QString, QHash<qint64, MarketDay>> marketDays_;  // table -> rowid -> its day
  bool follows_ = false;
  ModelClock clock_;
  std::shared_ptr<UploadStore> uploads_;
  mutable QString lastError_;
  mutable qint64 refusedStatements_ = 0;
  mutable qint64 lastId_ = 0;
  struct Statements;
  std::unique_ptr<Statements> statements_;
};

// The day the seed's dates are written for, and the seed's own "now" on it:
// every seeded time but those of columns typed "... AHEAD" is before it.
QDate SeedDay();
QDateTime SeedNow();

// A DATE or DATETIME column of the model's tables.
struct DatedColumn {
  QString table, column;
  bool time = false;   // DATETIME, else DATE
  bool ahead = false;  // typed "DATE AHEAD" or "DATETIME AHEAD": may hold days after now
};
QList<DatedColumn> DatedColumns(const DemoModel& model);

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
