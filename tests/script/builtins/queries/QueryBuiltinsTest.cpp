// The named-query family over an in-memory database store: reads, locates, sizes, moves and
// closing, with their not-found and not-active texts, and which store each run mode may use.
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include "platform/settings/Settings.h"
#include "script/builtins/queries/QueryBuiltins.h"
#include "script/builtins/shared/CsvDownload.h"
#include "script/interpreter/Compiler.h"
#include "script/interpreter/ZRSADOQuery.h"
#include "tests/support/script/BuiltinsFixture.h"
#include "tests/support/script/ResultPagesDouble.h"

namespace zr::builtins::test {
namespace {

using interp::TZRSADOQuery;

// Runs the named-query built-ins over queries held in the compiler's database store, over the
// editor's result grids, and through the CSV export. This fixture opens an in-memory SQLite
// database and stores a filled, an empty and a closed query; two derived fixtures turn it into an
// editor test run and into a production run with a download folder. Table rows of type Case are
// called by name and compared by ExpectCase. Moves, listings and closing change the stored cursor,
// so the tables build a new fixture per row, while the sequence tests keep one fixture and depend
// on call order.
struct QueryFixture : FamilyFixture<interp::test::FakeServiceObject> {
  QueryFixture() : FamilyFixture(&RegisterQueryBuiltins) {
    // The tables build many fixtures in one process, so each one takes its own connection name.
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                   QUuid::createUuid().toString(QUuid::Id128));
    db.setDatabaseName(QStringLiteral(":memory:"));
    db.open();
    QSqlQuery q(db);
    q.exec(QStringLiteral("CREATE TABLE items (n INTEGER, t TEXT)"));
    q.exec(QStringLiteral("INSERT INTO items VALUES (1, 'a'), (2, 'B'), (3, 'c')"));
    // The database store answers in production; tests of other run modes set this back to false.
    run.compiler->InProduction = true;
    Store(QStringLiteral("Q"), QStringLiteral("SELECT n, t FROM items ORDER BY n"));
    // No record has n above 9, so this query is open but empty, which the built-ins must tell
    // apart from a closed one.
    Store(QStringLiteral("EMPTYQ"), QStringLiteral("SELECT n, t FROM items WHERE n > 9"));
    // The closed query keeps its entry, so calls on it answer "not active" where an unknown name
    // answers "not found".
    Store(QStringLiteral("SHUT"), QStringLiteral("SELECT n FROM items"))->Close();
  }
  ~QueryFixture() {
    run.compiler->SQLQuery.clear();  // the queries go before their connection
    db = QSqlDatabase();
  }

  // What a selecting built-in leaves behind: an entry of the database store, opened.
  TZRSADOQuery* Store(const QString& name, const QString& sql) {
    auto query = std::make_unique<TZRSADOQuery>(nullptr);
    query->SetConnection(db);
    query->SQL = {sql};
    query->Open();
    interp::TiCompiler& c = *run.compiler;
    // Name and query go to the same index of two parallel lists, and the count is then set to
    // match.
    c.SQLQueryName.push_back(name);
    c.SQLQuery.push_back(std::move(query));
    c.NBSQLQueriesProd = int(c.SQLQuery.size());
    // The list owns the query. The pointer stays good while the entry exists, even if the list
    // grows, because the query itself is on the heap.
    return c.SQLQuery.back().get();
  }

  QSqlDatabase db;
};

// A failed call leaves through the shared exit, which wraps Errors and adds it to the result.
struct Case {
  const char* name;
  QStringList args;
  // The expected answer before ExpectCase adds the tail of a failed call.
  const char* text;
  // The expected ResultBoolean1. It can be true although errors is filled, as for an unknown field
  // name in the database store.
  bool ok = true;
  // The bare message; for a failed call ExpectCase wraps it first. A leading space in it is part
  // of the expected text.
  const char* errors = "";
  qint64 integer = 0;
};

// Builds the full texts of a failed call from the short ones in the table. For QUERY_NEXT on
// "nope", errors becomes "Unexpected error in function QUERY_NEXT. [ 0. Query "NOPE" not found]",
// and the result is the short text, then ". Error : ", then that whole message.
void ExpectCase(const Case& k, const TAllResultTypeExtended& r) {
  QString text = QString::fromUtf8(k.text);
  QString errors = QString::fromUtf8(k.errors);
  if (!k.ok) {
    // Has to come before the text is extended, since the result carries the wrapped message and
    // not the bare one.
    errors = QStringLiteral("Unexpected error in function ") + QString::fromLatin1(k.name) +
             QStringLiteral(". [") + errors + u']';
    text += QStringLiteral(". Error : ") + errors;
  }
  EXPECT_EQ(r.ResultString, text);
  EXPECT_EQ(r.Errors, errors);
  EXPECT_EQ(r.ResultBoolean1, k.ok);
  EXPECT_EQ(r.ResultInteger, k.integer);
}

TEST(QueryBuiltins, EachBuiltinAnswersFromTheDatabaseStore) {
  // Serves as both answer and error, because a call refused for its parameters reports the same
  // message in both places.
  const char* const kCount =
      "Invalid parameters count for function call [QUERY_FIELDVALUE(QueryName, FieldName : "
      "String)]";
  const char* const kEmpty =
      "Empty Value for parameter \"ValuesSeparator\" in function call "
      "[QUERY_FIELDVALUES(QueryName, FieldName, ValuesSeparator : String)]";
  // A closed query is not reported alike by the built-ins: QUERY_FIELDVALUE and QUERY_FIELDVALUES
  // keep the flag true and answer "0,Query not active...", while the others tried on "shut" fail.
  // On failure QUERY_FIELDSCOUNT also sets the integer to -1, but QUERY_RECORDSCOUNT leaves it at
  // 0.
  const Case cases[] = {
      {"QUERY_FIELDVALUE", {"q", "t"}, "a"},
      {"QUERY_FIELDVALUE",
       {"q", "nope"},
       "0,Query FieldName not found...",
       true,
       "Query FieldName not found..."},
      {"QUERY_FIELDVALUE",
       {"nope", "t"},
       "0. Query \"NOPE\" not found",
       false,
       " 0. Query \"NOPE\" not found"},
      {"QUERY_FIELDVALUE", {"shut", "n"}, "0,Query not active...", true, "Query not active..."},
      {"QUERY_FIELDVALUE", {"emptyq", "t"}, ""},
      {"QUERY_FIELDVALUE", {"q"}, kCount, false, kCount},
      {"QUERY_FIELDVALUE_LOCATE",
       {"q", "t", "B", "ignored"},
       "1, row Located at record : \"2\", with value \"B\" for column \"t\""},
      {"QUERY_FIELDVALUE_LOCATE",
       {"q", "t", "zz"},
       "0, Row not found with value \"zz\" for column \"t\""},
      {"QUERY_FIELDVALUE_LOCATE",
       {"nope", "t", "a"},
       "0, Query \"NOPE\" not found",
       false,
       " 0, Query \"NOPE\" not found"},
      {"QUERY_FIELDVALUES", {"q", "t", ";", "'"}, "'a';'B';'c'"},
      {"QUERY_FIELDVALUES", {"q", "n", "", "'"}, kEmpty, false, kEmpty},
      {"QUERY_FIELDVALUES", {"emptyq", "t", ";", "'"}, ""},
      {"QUERY_FIELDVALUES",
       {"shut", "n", ";", ""},
       "0,Query not active...",
       true,
       "Query not active..."},
      {"QUERY_FIELDNAMES", {"Q"}, "n,t"},
      {"QUERY_FIELDNAMES",
       {"nope"},
       "0. Query \"NOPE\" not found",
       false,
       " 0. Query \"NOPE\" not found"},
      {"QUERY_FIELDNAME", {"q", "1"}, "t"},
      {"QUERY_FIELDNAME",
       {"q", "x"},
       "0,'x' is not a valid integer value",
       true,
       "'x' is not a valid integer value"},
      {"QUERY_FIELDNAME",
       {"q", "2"},
       "0,Query FieldIndex out of range...",
       true,
       "Query FieldIndex out of range..."},
      {"QUERY_FIELDNAME",
       {"shut", "0"},
       "0. Query \"SHUT\" not active",
       false,
       " 0. Query \"SHUT\" not active"},
      {"QUERY_FIELDSCOUNT", {"q"}, "2", true, "", 2},
      {"QUERY_FIELDSCOUNT", {"nope"}, "-1", false, "0. Query \"NOPE\" not found", -1},
      {"QUERY_FIELDSCOUNT", {"shut"}, "-1", false, "0. Query \"SHUT\" not active", -1},
      {"QUERY_RECORDSCOUNT", {"q"}, "3", true, "", 3},
      {"QUERY_RECORDSCOUNT", {"nope"}, "-1", false, "0, Query \"NOPE\" not found", 0},
      {"QUERY_RECORDSCOUNT", {"shut"}, "-1", false, "0, Query \"SHUT\" not active", 0},
      {"QUERY_RECORDSCOUNT", {"emptyq"}, "0", true, "", 0},
      {"QUERY_NEXT", {"q"}, "2"},
      {"QUERY_PRIOR", {"q"}, "1"},
      {"QUERY_LAST", {"q"}, "3"},
      {"QUERY_FIRST", {"q"}, "1"},
      {"QUERY_NEXT",
       {"nope"},
       "0. Query \"NOPE\" not found",
       false,
       " 0. Query \"NOPE\" not found"},
      {"QUERY_NEXT",
       {"shut"},
       "0. Query \"SHUT\" not active",
       false,
       " 0. Query \"SHUT\" not active"},
      {"QUERY_CLOSE", {"q"}, "1, Query Closed", true, "", 1},
      {"QUERY_CLOSE",
       {"nope"},
       "0, Query \"NOPE\" not found",
       false,
       "0, Query \"NOPE\" not found"},
      {"QUERY_CLOSE",
       {"shut"},
       "0, Query \"SHUT\" not active",
       false,
       "0, Query \"SHUT\" not active"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.name) + " " + k.args.join(u'|').toStdString());
    // Built anew per row, so a move or a close in one case can't change the answer of the next.
    QueryFixture f;
    ExpectCase(k, f.CallTexts(k.name, k.args));
  }
}

TEST(QueryBuiltins, CursorMovesStopAtTheEndsAndCloseEndsTheQuery) {
  QueryFixture f;
  // The moves answer the record number they end on, so a move that can't go further repeats the
  // current one.
  EXPECT_EQ(f.CallTexts("QUERY_PRIOR", {"q"}).ResultString, "1");
  EXPECT_EQ(f.CallTexts("QUERY_LAST", {"q"}).ResultString, "3");
  EXPECT_EQ(f.CallTexts("QUERY_NEXT", {"q"}).ResultString, "3");
  EXPECT_EQ(f.CallTexts("QUERY_FIELDVALUE", {"q", "t"}).ResultString, "c");
  EXPECT_EQ(f.CallTexts("QUERY_FIRST", {"q"}).ResultString, "1");
  // Listing the values leaves the cursor on the last record.
  EXPECT_EQ(f.CallTexts("QUERY_FIELDVALUES", {"q", "n", ",", ""}).ResultString, "1,2,3");
  EXPECT_EQ(f.CallTexts("QUERY_FIELDVALUE", {"q", "n"}).ResultString, "3");
  // The first 30 characters end just after the quoted record number, which leaves out the echoed
  // value and column.
  EXPECT_EQ(f.CallTexts("QUERY_FIELDVALUE_LOCATE", {"q", "n", "2"}).ResultString.left(30),
            "1, row Located at record : \"2\"");
  EXPECT_EQ(f.CallTexts("QUERY_FIELDVALUE", {"q", "t"}).ResultString, "B");

  EXPECT_EQ(f.CallTexts("QUERY_CLOSE", {"q"}).ResultString, "1, Query Closed");
  // The entry stays under its name, now closed.
  EXPECT_EQ(Head(f.CallTexts("QUERY_NEXT", {"q"})), "0. Query \"Q\" not active");
  // Head is needed because a closed query makes this a failed call, with the error tail after the
  // -1.
  EXPECT_EQ(Head(f.CallTexts("QUERY_RECORDSCOUNT", {"q"})), "-1");
  EXPECT_EQ(Head(f.CallTexts("QUERY_CLOSE", {"q"})), "0, Query \"Q\" not active");
  // Unlike the calls above, this one answers a closed query with an empty text and no complaint.
  EXPECT_EQ(f.CallTexts("QUERY_FIELDNAMES", {"q"}).ResultString, "");
}

TEST(QueryBuiltins, TheNameIsUpperCasedForTheCallerAndNeverMatchesWhenTooLong) {
  QueryFixture f;
  // The argument record is built by hand so that it can be inspected after the call.
  std::vector<interp::TiExpressionRecord> args(1);
  args[0].TypeVariable = QStringLiteral("STRING");
  args[0].ElementValeur = QStringLiteral("q");
  // The executor writes the upper-cased name back into the caller's record, which the next line
  // reads.
  f.executor.AssignFunctions(*f.run.compiler, QStringLiteral("QUERY_FIRST"), args, false);
  EXPECT_EQ(args[0].ElementValeur, "Q");

  // Stored names keep 128 characters; a longer name must not find its cut form.
  const QString cut(128, u'L');
  f.Store(cut, QStringLiteral("SELECT n FROM items"));
  EXPECT_EQ(f.CallTexts("QUERY_RECORDSCOUNT", {cut}).ResultString, "3");
  // This name has 130 characters. Cut to 128 it would equal the stored one and wrongly answer 3,
  // so the length has to be judged before any cut.
  EXPECT_EQ(Head(f.CallTexts("QUERY_RECORDSCOUNT", {cut + "LL"})), "-1");
  // Only a to z change case.
  f.Store(QStringLiteral("ÉTÉ"), QStringLiteral("SELECT n FROM items"));
  EXPECT_EQ(f.CallTexts("QUERY_RECORDSCOUNT", {"ÉTÉ"}).ResultString, "3");
  // Only the t is raised, giving "éTé", which does not match the stored "ÉTÉ".
  EXPECT_EQ(Head(f.CallTexts("QUERY_RECORDSCOUNT", {"été"})), "-1");
}

// Which store a run may use: the database store in production, on a stand-alone platform with
// its database, or in a stand-alone engine; the editor store (empty without an editor window)
// in the desktop client; none for a server script there.
TEST(QueryBuiltins, TheRunModeChoosesTheStore) {
  struct Mode {
    const char* label;
    bool production;
    const char* platform;
    bool databaseEnabled;
    // 1 marks a stand-alone engine and 0 any other run in the rows below.
    int standAlone;
    bool serverScript;
    const char* value;  // QUERY_FIELDVALUE("q","t")
  };
  // All rows use the same stored queries, so the settings alone decide the answer. Where the
  // editor store is chosen, no pages are registered and Q is not found; the server script gets an
  // empty text instead of a not-found message.
  const Mode modes[] = {
      {"production", true, "PF_COUNTER_DESK", false, 0, false, "a"},
      {"stand-alone platform", false, "PF_STAND_ALONE", true, 0, false, "a"},
      {"stand-alone engine", false, "PF_COUNTER_DESK", false, 1, false, "a"},
      {"desktop", false, "PF_COUNTER_DESK", false, 0, false, "0. Query \"Q\" not found"},
      {"stand-alone without database", false, "PF_STAND_ALONE", false, 0, false,
       "0. Query \"Q\" not found"},
      {"server script on the desktop", false, "PF_COUNTER_DESK", false, 0, true, ""},
  };
  for (const Mode& m : modes) {
    SCOPED_TRACE(m.label);
    QueryFixture f;
    interp::TiCompiler& c = *f.run.compiler;
    c.InProduction = m.production;
    c.ZRPlatform = QString::fromLatin1(m.platform);
    c.DatabaseEnabled = m.databaseEnabled;
    c.StandAloneEngineType = m.standAlone;
    c.IsServerScript = m.serverScript;
    const TAllResultTypeExtended r = f.CallTexts("QUERY_FIELDVALUE", {"q", "t"});
    EXPECT_EQ(Head(r), QString::fromLatin1(m.value));
    // The result type is STRING even in the modes that find no query.
    EXPECT_EQ(r.TypeResult, "STRING");
  }
}

// The editor's own test run: its "SQL Queries" tabs are the store; the database is not used.
struct EditorQueryFixture : QueryFixture {
  // The base constructor has already put another Q, with two fields, in the database store. The
  // grid's Q has three, so an answer taken from the wrong store shows up in the tests.
  EditorQueryFixture() {
    interp::TiCompiler& c = *run.compiler;
    c.InProduction = false;
    c.ZRPlatform = QStringLiteral("PF_COUNTER_DESK");
    // The matching execution ID and the simulation flag together mark this as the editor's own
    // test run; without them the tabs are not read.
    c.ExecutionID = pages.executionId;
    service.session.IsSimulationSession = 1;
    // The last argument is the current record, counted from 1, with -1 for a grid that has none.
    // The capital B in the headers lets the tests look up a field in another case.
    AddGrid("Q", {"a", "B", "c"}, {{"1", "x", "p"}, {"2", "y", "q"}}, 1);
    AddGrid("EMPTYQ", {"a"}, {}, -1);
    AddGrid("ONE", {"a"}, {{"v"}}, 1);
    SetEditorResultPages(&pages);
  }
  // Runs before the member pages is destroyed, so the registered pointer never outlives its
  // object.
  ~EditorQueryFixture() { SetEditorResultPages(nullptr); }

  void AddGrid(const QString& name, const QStringList& headers, const QList<QStringList>& rows,
               int current) {
    // The name is given twice, as the tab's key and as its caption.
    pages.tabs.append({TResultPage::Queries, name, name, headers, rows, current});
  }

  ResultPagesDouble pages;
};

// The grid answers differ from those of the database store. Messages echo field and value in upper
// case, so locating "y" in "b" reports "Y" and "B". An unknown field gives a text with a true flag
// and no error, QUERY_FIELDNAMES answers empty, and a move before the first record answers empty
// where the database store repeats 1. A failed QUERY_FIELDSCOUNT leaves the integer at 0.
TEST(QueryBuiltins, EachBuiltinAnswersFromTheEditorsGrid) {
  const Case cases[] = {
      {"QUERY_FIELDVALUE", {"q", "b"}, "x"},
      {"QUERY_FIELDVALUE", {"q", "zz"}, "0. Query Field \"Q->ZZ\" not found"},
      {"QUERY_FIELDVALUE", {"emptyq", "a"}, ""},
      {"QUERY_FIELDVALUE",
       {"nope", "a"},
       "0. Query \"NOPE\" not found",
       false,
       " 0. Query \"NOPE\" not found"},
      {"QUERY_FIELDVALUE_LOCATE",
       {"q", "b", "y"},
       "1, row Located at record : \"2\", with value \"Y\" for column \"B\""},
      // The field names are no record.
      {"QUERY_FIELDVALUE_LOCATE",
       {"q", "a", "a"},
       "0, Row not found with value \"A\" for column \"A\""},
      {"QUERY_FIELDVALUE_LOCATE", {"q", "zz", "1"}, "0, Query Field \"Q->ZZ\" not found"},
      {"QUERY_FIELDVALUES", {"q", "c", ";", "'"}, "'p';'q'"},
      {"QUERY_FIELDVALUES", {"q", "zz", ";", "'"}, "0. Query Field \"Q->ZZ\" not found"},
      {"QUERY_FIELDVALUES", {"emptyq", "a", ";", "'"}, ""},
      {"QUERY_FIELDNAMES", {"q"}, ""},
      {"QUERY_FIELDNAME", {"q", "1"}, "B"},
      {"QUERY_FIELDNAME", {"q", "7"}, ""},
      {"QUERY_FIELDSCOUNT", {"q"}, "3", true, "", 3},
      {"QUERY_FIELDSCOUNT", {"nope"}, "-1", false, "0. Query \"NOPE\" not found"},
      {"QUERY_RECORDSCOUNT", {"q"}, "2", true, "", 2},
      {"QUERY_RECORDSCOUNT", {"nope"}, "-1", false, "0, Query \"NOPE\" not found"},
      {"QUERY_NEXT", {"q"}, "2"},
      {"QUERY_PRIOR", {"q"}, ""},
      {"QUERY_FIRST", {"q"}, "1"},
      {"QUERY_LAST", {"q"}, "2"},
      {"QUERY_NEXT", {"emptyq"}, "-1"},
      {"QUERY_LAST", {"one"}, "1"},
      {"QUERY_NEXT",
       {"nope"},
       "0. Query \"NOPE\" not found",
       false,
       " 0. Query \"NOPE\" not found"},
      {"QUERY_CLOSE", {"q"}, "1, Query Closed", true, "", 1},
      {"QUERY_CLOSE", {"nope"}, "-1", false, "0, Query \"NOPE\" not found"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.name) + " " + k.args.join(u'|').toStdString());
    EditorQueryFixture f;
    ExpectCase(k, f.CallTexts(k.name, k.args));
  }
}

TEST(QueryBuiltins, TheEditorsCursorMovesWithinItsRecordsAndCloseKeepsTheFieldNames) {
  EditorQueryFixture f;
  EXPECT_EQ(f.CallTexts("QUERY_LAST", {"q"}).ResultString, "2");
  // Past the last record the grid answers an empty text, not the record number, yet the cursor
  // stays: the next read still takes y from record 2.
  EXPECT_EQ(f.CallTexts("QUERY_NEXT", {"q"}).ResultString, "");
  EXPECT_EQ(f.CallTexts("QUERY_FIELDVALUE", {"q", "B"}).ResultString, "y");
  EXPECT_EQ(f.CallTexts("QUERY_FIELDVALUE_LOCATE", {"q", "a", "1"}).ResultString.left(30),
            "1, row Located at record : \"1\"");
  EXPECT_EQ(f.CallTexts("QUERY_FIELDVALUE", {"q", "c"}).ResultString, "p");
  // Listing leaves the cursor where it was.
  EXPECT_EQ(f.CallTexts("QUERY_FIELDVALUES", {"q", "a", ",", ""}).ResultString, "1,2");
  // The database store differs here: there a listing ends on the last record.
  EXPECT_EQ(f.CallTexts("QUERY_FIELDVALUE", {"q", "a"}).ResultString, "1");

  EXPECT_EQ(f.CallTexts("QUERY_CLOSE", {"q"}).ResultString, "1, Query Closed");
  // Closing drops the records but keeps the tab and its headers, so the count is then 0 and not
  // the -1 of an unknown query.
  EXPECT_EQ(f.pages.tabs[0].headers, QStringList({"a", "B", "c"}));
  EXPECT_EQ(f.CallTexts("QUERY_RECORDSCOUNT", {"q"}).ResultString, "0");
  // With no record left there is no position to answer, so the moves give -1, as they do for a
  // grid that was empty from the start.
  for (const char* mover : {"QUERY_NEXT", "QUERY_PRIOR", "QUERY_FIRST", "QUERY_LAST"})
    EXPECT_EQ(f.CallTexts(mover, {"q"}).ResultString, "-1") << mover;
}

// Another run than the editor's current test run (or a server script) must not read the tabs a
// test run left behind: the store is empty for it.
TEST(QueryBuiltins, OnlyTheEditorsOwnTestRunReadsItsGrid) {
  EditorQueryFixture f;
  // Only the ID changes; the tabs and the simulation flag stay, so the refusal has to come from
  // the ID.
  f.run.compiler->ExecutionID = QStringLiteral("ExeID-Builder2");
  EXPECT_EQ(Head(f.CallTexts("QUERY_FIELDVALUE", {"q", "a"})), "0. Query \"Q\" not found");
  EXPECT_EQ(Head(f.CallTexts("QUERY_RECORDSCOUNT", {"q"})), "-1");
  // The matching ID is put back first, so that the server script flag alone explains the answers
  // that follow.
  f.run.compiler->ExecutionID = f.pages.executionId;
  f.run.compiler->IsServerScript = true;
  EXPECT_EQ(f.CallTexts("QUERY_FIELDVALUE", {"q", "a"}).ResultString, "");
  // For a server script the two readers part: QUERY_FIELDVALUE answers empty, while
  // QUERY_FIELDVALUES reports the query as not found.
  EXPECT_EQ(Head(f.CallTexts("QUERY_FIELDVALUES", {"q", "a", ",", ""})),
            "0. Query \"Q\" not found");
}

// Production for account 57: the export goes to the download folder that zrparameters names.
struct CsvExportFixture : QueryFixture {
  CsvExportFixture() {
    QSqlQuery q(db);
    q.exec(
        QStringLiteral("CREATE TABLE zrparameters (ParamName TEXT, ValueInteger INTEGER, "
                       "ValueString TEXT, ValueString1 TEXT)"));
    q.prepare(
        QStringLiteral("INSERT INTO zrparameters VALUES ('CSVDownloadRootFolder', 0, ?, "
                       "'downloads')"));
    // The temporary folder goes into ValueString and 'downloads' into ValueString1; the export
    // joins them and adds CSV_57, the path that FileBytes reads.
    q.addBindValue(folder.path());
    q.exec();
    q.exec(QStringLiteral("CREATE TABLE texts (n INTEGER, t TEXT)"));
    // The values test the cleaning and the encoding: a comma that may equal the separator, a line
    // break inside a value, and an é, which is the single byte E9 in Windows-1252.
    q.exec(
        QStringLiteral("INSERT INTO texts VALUES (1, 'a,b'), (2, 'x' || char(13, 10) || 'y'), "
                       "(3, 'caf' || char(233))"));
    Store(QStringLiteral("ROWS"), QStringLiteral("SELECT n, t FROM texts ORDER BY n"));
    // The service needs the same connection, because the export takes its folder from
    // zrparameters.
    service.UseDataBase(db);
    // The account number becomes part of the folder name, CSV_57, and the session ID names the
    // file when the caller gives no name.
    service.session.OwnerAccountID = 57;
    service.session.SessionID = QStringLiteral("S1");
    settings::Settings::instance().SetDeployment(QLatin1String(kCsvLinkHost),
                                                 QStringLiteral("https://files.test"));
  }
  // A derived destructor runs before that of its base, so the service lets go of the database
  // before QueryFixture drops its own handle.
  ~CsvExportFixture() { service.DropDataBase(); }

  QByteArray FileBytes(const QString& name) {
    QFile file(folder.path() + QStringLiteral("/downloads/CSV_57/") + name);
    // The marker keeps a missing file apart from an empty one, which the refusal tests rely on.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
  }

  // Created before the constructor body asks for its path, and removed with its files when the
  // fixture ends.
  QTemporaryDir folder;
};

TEST(QueryBuiltins, ExportsTheRecordsAsWindows1252CsvWithTheirLink) {
  CsvExportFixture f;
  // The empty third argument selects the session's name, hence S1.csv in the link.
  const TAllResultTypeExtended r = f.CallTexts("QUERY_TO_CSVFILE", {"rows", ",", "", "5"});
  EXPECT_EQ(r.ResultString, "https://files.test/Pictures/downloads/CSV_57/S1.csv");
  // The comma in "a,b" turns into a space because it is the separator here, and the line break in
  // the second value becomes one space. With "5" as the last argument the lines are split by a
  // bare line feed, and only the end of the file has a carriage return as well.
  EXPECT_EQ(f.FileBytes("S1.csv"), QByteArray("n,t\n1,a b\n2,x y\n3,caf\xE9\r\n"));
  // The export walks the stored query itself and leaves its cursor on the last record.
  EXPECT_EQ(f.CallTexts("QUERY_FIELDVALUE", {"rows", "n"}).ResultString, "3");

  f.CallTexts("QUERY_TO_CSVFILE", {"rows", ";", "mine.csv", "0"});
  // With a semicolon as separator the comma in "a,b" is kept, and with "0" as the last argument
  // all lines end in carriage return and line feed.
  EXPECT_EQ(f.FileBytes("mine.csv"), QByteArray("n;t\r\n1;a,b\r\n2;x y\r\n3;caf\xE9\r\n"));
}

TEST(QueryBuiltins, ExportRefusalsWriteNoFile) {
  CsvExportFixture f;
  const TAllResultTypeExtended outside = f.CallTexts("QUERY_TO_CSVFILE", {"rows", ",", "../x.csv"});
  EXPECT_EQ(outside.ResultString, "0,Invalid file name \"../x.csv\"");
  // Taken from the folder CSV_57, "../x.csv" would land here, one level up in downloads.
  EXPECT_FALSE(QFile::exists(f.folder.path() + QStringLiteral("/downloads/x.csv")));

  // A query without records answers an empty link and writes no file, not even one with the field
  // names.
  EXPECT_EQ(f.CallTexts("QUERY_TO_CSVFILE", {"emptyq", ","}).ResultString, "");
  EXPECT_EQ(f.FileBytes("S1.csv"), "<none>");
  EXPECT_EQ(Head(f.CallTexts("QUERY_TO_CSVFILE", {"nope", ","})), "0. Query \"NOPE\" not found");

  // Set last, since it blocks the export as a whole and would hide the reasons tested above. ROWS
  // could otherwise be exported, so the missing S1.csv is due to the simulation session.
  f.service.session.IsSimulationSession = 1;
  EXPECT_EQ(Head(f.CallTexts("QUERY_TO_CSVFILE", {"rows", ","})),
            "Function \"QUERY_TO_CSVFILE\" execute on real user session only (Not in simulation)");
  EXPECT_EQ(f.FileBytes("S1.csv"), "<none>");
}

}  // namespace
}  // namespace zr::builtins::test
