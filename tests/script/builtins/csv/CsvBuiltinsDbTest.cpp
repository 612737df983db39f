// The CSV family against the private MariaDB: upload records and folders read from the fixture
// rows, the account check, files written in Windows-1252 and the refused paths.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "platform/settings/ScriptFolders.h"
#include "platform/settings/Settings.h"
#include "script/builtins/arrays/ArrayBuiltins.h"
#include "script/builtins/csv/CsvBuiltins.h"
#include "script/builtins/frame/BuiltinFrame.h"
#include "script/interpreter/Compiler.h"
#include "script/interpreter/DispatchRegistry.h"
#include "script/interpreter/ZRSADOQuery.h"
#include "script/services/PlatformAccount.h"
#include "tests/db/TestDatabase.h"
#include "tests/support/script/BuiltinArgs.h"
#include "tests/support/script/BuiltinsFixture.h"

namespace zr::builtins::test {
namespace {

using interp::TZRSADOQuery;

// A layer that tells the platform account (9); the rest is inert.
class PlatformLayer final : public interp::IRuntimeLayer, public IPlatformAccountSource {
 public:
  // Returns the member itself, so what the engine counts stays in this layer between calls.
  interp::TRuntimeCounters& Counters() override { return counters; }
  bool DatabaseEnabled() const override { return true; }
  bool DEBUG_Global() const override { return false; }
  bool LOGS_Global() const override { return false; }
  bool DEBUG_SQLOpenErrors() const override { return false; }
  bool DEBUG_SQLExecuteErrors() const override { return false; }
  interp::IServiceObject* ServerObjectLightGet(const QString&, QSqlDatabase*,
                                               const QString&) override {
    return nullptr;
  }
  bool GarbageCollect(interp::IServiceObject*, int, bool) override { return false; }
  bool LogObjectAdd(const QString&, const QString&, int, int) override { return true; }
  // RefusesPathsOutsideItsFolders sets the session's owner to this same 9, and that alone opens
  // full paths to the script.
  qint64 ZRHO() const override { return 9; }
  interp::TRuntimeCounters counters;
};

// The shared double with one query on the test database and no database of its own.
class CsvServiceObject final : public interp::test::FakeServiceObject {
 public:
  // Members are built before the constructor body runs, so the base is handed a finished
  // textProtocol.
  CsvServiceObject() { UseProtocol(textProtocol); }
  // Number 1 is the one query on offer; any other number gets null.
  TZRSADOQuery* GeneralPurposeQuery(int which) override { return which == 1 ? &query : nullptr; }

  TextProtocolDouble textProtocol;
  // Starts without a connection; SetUp gives it the test database before the first call.
  TZRSADOQuery query{nullptr};
};

// Runs the builtins through the executor as a script call would, with account 101 in production.
// The upload and download roots both point at one temporary folder made afresh for each test, so
// files of one test are never seen by another.
class CsvBuiltinsDb : public zr::test::TestDatabaseFixture {
 protected:
  void SetUp() override {
    TestDatabaseFixture::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // looked up here before db is used.
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(folder.isValid());
    // The folder rows are shared by every test process ctest runs at once: one test at a time,
    // held until this test's connection closes.
    QSqlQuery lock(db);
    // GET_LOCK gives 1 when the lock is taken, 0 after 300 seconds of waiting and NULL on an
    // error. NULL reads as 0 through toInt, so both failures stop the test before it touches the
    // shared rows.
    ASSERT_TRUE(lock.exec(QStringLiteral("SELECT GET_LOCK('zr_csv_folder_rows', 300)")) &&
                lock.next() && lock.value(0).toInt() == 1);
    QSqlQuery point(db);
    // Both parameters get the same folder, which is why uploads are written under its uploads
    // directory and results are looked for under its downloads directory. This must follow the
    // lock, as the rows are shared.
    ASSERT_TRUE(point.exec(QStringLiteral("UPDATE zrparameters SET ValueString='") + folder.path() +
                           QStringLiteral("' WHERE ParamName IN ('CSVUploadRootFolder', "
                                          "'CSVDownloadRootFolder')")));
    RegisterCsvBuiltins(registry);
    // The array family is needed too: the tests fill "rows" with ARRAYITEMADD before
    // ARRAY_TO_CSVFILE writes it.
    RegisterArrayBuiltins(registry);
    interp::TCompilerHost host;
    host.RuntimeLayer = &layer;
    host.BuiltinExecutor = &executor;
    host.ExecutableName = QStringLiteral("zandorel");
    compiler = std::make_unique<interp::TiCompiler>(host);
    compiler->ServerObjectLight = &service;
    compiler->InProduction = true;
    compiler->InDevelopment = false;
    service.query.SetConnection(db);
    // 101 is the number in uploads/temp_101 and downloads/CSV_101, and the session identifier
    // gives the file name S42.csv. Changing either means changing the paths the tests expect.
    service.session.AccountID = 101;
    service.session.OwnerAccountID = 101;
    service.session.SessionID = QStringLiteral("S42");
  }

  // The argument records are new for each call, while compiler and service stay the same through a
  // test. That is how an alias loaded or an array filled by one call is found by the next.
  TAllResultTypeExtended Call(const char* name, const std::vector<Arg>& in) {
    std::vector<TiExpressionRecord> args = Records(in);
    return executor.AssignFunctions(*compiler, QString::fromLatin1(name), args, false);
  }

  // Puts the bytes where CSVLOADFILE looks for account 101's uploads. The file is flushed and
  // closed as QFile goes out of scope, so it is complete when the caller loads it.
  void WriteUpload(const QString& name, const QByteArray& bytes) {
    const QString dir = folder.path() + QStringLiteral("/uploads/temp_101");
    ASSERT_TRUE(QDir().mkpath(dir));
    QFile file(dir + u'/' + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  QTemporaryDir folder;
  PlatformLayer layer;
  CsvServiceObject service;
  interp::TBuiltinRegistry registry;
  TFrameExecutor executor{registry};
  // Declared last and so destroyed first, while the layer, executor and service whose addresses it
  // was given still exist.
  std::unique_ptr<interp::TiCompiler> compiler;
};

TEST_F(CsvBuiltinsDb, LoadsAnUploadAndReadsItsCells) {
  WriteUpload(QStringLiteral("upload.csv"), "a,b\r\n1,\"x,`y`\"\r\n3,4\r\n");
  const TAllResultTypeExtended loaded = Call("CSVLOADFILE", {S("data"), S("1"), S(",")});
  // The file has two columns and three lines, header included, which is the "2,3" after the
  // leading 1.
  EXPECT_EQ(loaded.ResultString, "1, 2,3");
  EXPECT_TRUE(loaded.ResultBoolean1);
  // The arguments are column, then row, both from 0, and row 0 is the header: column 1 of row 0 is
  // "b". The alias was loaded as "data" and is found as "Data", so its case does not count.
  EXPECT_EQ(Call("CSVCOLUMROWDATA", {S("Data"), I("1"), I("0")}).ResultString, "b");
  // The quoted comma stays inside the cell, and the backquotes of the file come back as
  // apostrophes.
  EXPECT_EQ(Call("CSVCOLUMROWDATA", {S("DATA"), I("1"), I("1")}).ResultString, "x,'y'");
  EXPECT_EQ(Call("CSVCOLUMROWDATA", {S("data"), I("0"), I("2")}).ResultString, "3");
  // Rows 0 to 2 exist, so 3 is the first index past the end.
  const TAllResultTypeExtended outside = Call("CSVCOLUMROWDATA", {S("data"), I("0"), I("3")});
  EXPECT_TRUE(outside.ResultString.startsWith("0,List index out of bounds"));
  const TAllResultTypeExtended missing = Call("CSVCOLUMROWDATA", {S("none"), I("0"), I("0")});
  EXPECT_TRUE(missing.ResultString.startsWith(
      "FileAlias \"NONE\" not found for function call [CSVCOLUMROWDATA(FileAlias : String, "
      "ColumnIndex, RowIndex : Integer)]"));
  EXPECT_FALSE(missing.ResultBoolean1);
}

TEST_F(CsvBuiltinsDb, ForeignOrUnknownUploadsAreNotFound) {
  // Put into the SQL text, the third identifier would match every row. It must be treated as a
  // plain value instead and come back unchanged in the message.
  for (const char* id : {"99", "2", "1' OR '1'='1"}) {
    SCOPED_TRACE(id);
    const TAllResultTypeExtended r = Call("CSVLOADFILE", {S("data"), S(id), S(",")});
    EXPECT_EQ(r.ResultString, QStringLiteral("0, Uploaded file id (%1) not found").arg(id));
    // Not finding the upload is an answer, not a failed call: the script sees it by the leading 0,
    // while an unknown alias in the test above gives false.
    EXPECT_TRUE(r.ResultBoolean1);
  }
  // A load that finds nothing must not leave an empty entry under its alias.
  EXPECT_TRUE(compiler->CSVFiles.empty());
  // On development platforms the identifier is a file name beside the program, nothing more.
  compiler->InDevelopment = true;
  // InProduction is still true here, so InDevelopment alone makes the identifier be read as a file
  // name.
  const TAllResultTypeExtended dev = Call("CSVLOADFILE", {S("data"), S("../x.csv"), S(",")});
  EXPECT_EQ(dev.ResultString, "0,Invalid file name \"../x.csv\"");
}

TEST_F(CsvBuiltinsDb, WritesTheArrayInWindows1252WithItsLink) {
  settings::Settings::instance().SetDeployment(QLatin1String(kCsvLinkHost),
                                               QStringLiteral("https://files.test"));
  // The line break inside the item becomes one space in the file, so that an item cannot spread
  // over two lines.
  Call("ARRAYITEMADD", {S("rows"), S("x\r\ny")});
  // These are the two UTF-8 bytes of é; Windows-1252 stores it as the single byte E9.
  Call("ARRAYITEMADD", {S("rows"), S("\xC3\xA9")});
  // The empty third argument leaves the file name to the session, and "9" is no known line break
  // code, so the items are joined by a bare line feed.
  const TAllResultTypeExtended r = Call("ARRAY_TO_CSVFILE", {S("rows"), S(","), S(""), S("9")});
  EXPECT_EQ(r.ResultString, "https://files.test/Pictures/downloads/CSV_101/S42.csv");
  QFile file(folder.path() + QStringLiteral("/downloads/CSV_101/S42.csv"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The line feed between the items is the chosen break; the CR LF at the end is added after the
  // last item whatever was chosen here.
  EXPECT_EQ(file.readAll(), QByteArray("x y\n\xE9\r\n"));
}

TEST_F(CsvBuiltinsDb, RefusesPathsOutsideItsFolders) {
  Call("ARRAYITEMADD", {S("rows"), S("line")});
  // The backslash is refused as a separator even where the system does not treat it as one.
  const TAllResultTypeExtended ordinary =
      Call("ARRAY_TO_CSVFILE", {S("rows"), S(","), S("..\\x.csv")});
  EXPECT_TRUE(ordinary.ResultString.startsWith("0,Invalid file name"))
      << ordinary.ResultString.toStdString();
  // From downloads/CSV_101 one step up would lead to downloads/x.csv, so that is where a file
  // would have landed.
  EXPECT_FALSE(QFile::exists(folder.path() + QStringLiteral("/downloads/x.csv")));

  // With owner 9, the number ZRHO returns, a full path is accepted as long as it lies under a
  // configured root.
  service.session.OwnerAccountID = 9;
  QTemporaryDir root;
  settings::Settings::instance().SetDeployment(QLatin1String(settings::kScriptFileRoots),
                                               root.path());
  const QString inside = root.path() + QStringLiteral("/out.csv");
  // A full path is answered with a row count and the path, not with a link.
  EXPECT_EQ(Call("ARRAY_TO_CSVFILE", {S("rows"), S(","), S(inside.toUtf8())}).ResultString,
            QStringLiteral("1,Done. 1 Rows. In \"") + inside + u'"');
  EXPECT_TRUE(QFile::exists(inside));
  const TAllResultTypeExtended outside =
      Call("ARRAY_TO_CSVFILE", {S("rows"), S(","), S("/etc/zr-out.csv")});
  EXPECT_TRUE(outside.ResultString.startsWith("0,File \"/etc/zr-out.csv\" is outside"));
  // The settings object is shared by the whole process, so the root must not outlive the temporary
  // directory it names.
  settings::Settings::instance().SetDeployment(QLatin1String(settings::kScriptFileRoots), {});
}

TEST_F(CsvBuiltinsDb, SimulationWritesNothing) {
  service.session.IsSimulationSession = 1;
  Call("ARRAYITEMADD", {S("rows"), S("line")});
  const TAllResultTypeExtended r = Call("ARRAY_TO_CSVFILE", {S("rows"), S(",")});
  EXPECT_TRUE(r.ResultString.startsWith(
      "Function \"ARRAY_TO_CSVFILE\" execute on real user session only (Not in simulation)"));
  EXPECT_FALSE(r.ResultBoolean1);
  // Looks for the directory, not just the file: the refusal has to come before any folder is
  // created.
  EXPECT_FALSE(QDir(folder.path() + QStringLiteral("/downloads")).exists());
}

}  // namespace
}  // namespace zr::builtins::test
