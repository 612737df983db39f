// The file family through the frame executor: the account guard, the file and folder work inside
// the folders open to scripts, paths that leave them, archives, path parts, the shell and the
// file-open question.
#include <gtest/gtest.h>
#include <zip.h>

#include <QTemporaryDir>

#include "core/windows/logic/DialogProvider.h"
#include "platform/shell/Shell.h"
#include "tests/support/core/windows/ScriptedDialogProvider.h"
#include "tests/support/script/HostFixture.h"

namespace zr::builtins::test {
namespace {

// GoogleTest builds a new fixture object for each test, so the owner, production and platform
// settings changed in one test do not carry over to the next.
class FileBuiltinsTest : public ::testing::Test {
 protected:
  HostFixture f;
};

// Every call must be stopped by the account guard before it does any work. The message alone would
// not prove that, so the folder is inspected after the loop.
TEST_F(FileBuiltinsTest, OtherAccountsAreRefusedAndNothingChanges) {
  f.service.session.OwnerAccountID = 1234;
  // The file must exist, or the delete and rename would have nothing to act on and an unguarded
  // call could go unnoticed.
  f.Write(f.Path("keep.txt"), "kept");
  struct Case {
    const char* name;
    std::vector<Arg> args;
  };
  const Case cases[] = {
      {"FILE_DELETE", {S("keep.txt")}},
      {"FILE_RENAME", {S("keep.txt"), S("gone.txt")}},
      {"FILEEXIST", {S("keep.txt")}},
      {"DIRECTORYCREATE", {S("made")}},
      {"DIRECTORYDELETE", {S(".")}},
      {"FORCEDIRECTORIES", {S("forced")}},
      {"SHELLEXECUTE", {S("-1"), S("open"), S("keep.txt"), S(""), S(""), S("1")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TAllResultTypeExtended r = f.Call(c.name, c.args);
    const QString refusal = QStringLiteral("Your account has no access to this Function \"") +
                            c.name + QStringLiteral("\".");
    // The guard's sentence arrives inside the general failure text, in square brackets after the
    // built-in's name.
    EXPECT_EQ(r.Errors, "Unexpected error in function " + QString(c.name) + ". [" + refusal + "]");
    EXPECT_FALSE(r.ResultBoolean1);
  }
  EXPECT_EQ(f.Read(f.Path("keep.txt")), "kept");
  EXPECT_FALSE(QFileInfo::exists(f.Path("gone.txt")));
  EXPECT_FALSE(QFileInfo::exists(f.Path("made")));
  EXPECT_FALSE(QFileInfo::exists(f.Path("forced")));
  // Outside production the machine identifiers are not guarded.
  EXPECT_EQ(f.Call("GETMACHINEBIOSID", {}).ResultString, "BIOS-1");
  // A stand-alone engine passes the guard whatever the account.
  f.run.compiler->StandAloneEngineType = 1;
  // The owner is still 1234, so the engine type alone makes the difference from the refused
  // FILEEXIST above.
  EXPECT_EQ(f.Call("FILEEXIST", {S("keep.txt")}).ResultString, "1");
}

// The rows run in order and build on each other. copy.txt is made, moved to moved.txt, renamed to
// renamed.txt and deleted, so the second delete finds nothing. Likewise d1/d2 makes d1 non-empty,
// is copied to d3, and d3 is deleted twice. Moving or removing a row changes what later ones see.
TEST_F(FileBuiltinsTest, FilesInsideTheScriptFolders) {
  f.Write(f.Path("a.txt"), "alpha");
  f.Write(f.Path("b.txt"), "beta");
  struct Case {
    const char* name;
    std::vector<Arg> args;
    const char* result;  // "*" ending: a prefix
    const char* errors;
    // Tells whether the call succeeded, not whether the file work did: renaming onto b.txt answers
    // "0, Rename Failed" and deleting the missing d3 reports an error text, both with true here.
    bool ok;
  };
  const Case cases[] = {
      {"FILEEXIST", {S("a.txt")}, "1", "", true},
      {"FILEEXIST", {S("sub\\none.txt")}, "0", "", true},
      {"FILEEXIST",
       {S("")},
       ". Error : *",
       "Unexpected error in function FILEEXIST. [Invalid FileName in function FILEEXIST]",
       false},
      {"DIRECTORYEXISTS", {S("a.txt")}, "0", "", true},
      {"DIRECTORYEXISTS", {S(".")}, "1", "", true},
      {"FILE_COPY",
       {S("a.txt"), S("b.txt")},
       "0,File already exists*",
       "Unexpected error in function FILE_COPY. [File already exists*",
       false},
      {"FILE_RENAME", {S("a.txt"), S("b.txt")}, "0, Rename Failed", "", true},
      {"FILE_COPY", {S("a.txt"), S("c/../copy.txt")}, "1, Copied", "", true},
      {"FILE_MOVE", {S("copy.txt"), S("moved.txt")}, "1, Moved", "", true},
      {"FILE_RENAME", {S("moved.txt"), S("renamed.txt")}, "1, Renamed", "", true},
      {"FILE_DELETE", {S("renamed.txt")}, "1, Deleted", "", true},
      {"FILE_DELETE",
       {S("renamed.txt")},
       "0,File not found*",
       "Unexpected error in function FILE_DELETE. [File not found*",
       false},
      {"FILE_COPY",
       {S(""), S("x")},
       ". Error : *",
       "Unexpected error in function FILE_COPY. [Invalid SourcePath in function FILE_COPY]",
       false},
      {"FILE_MOVE",
       {S("a.txt"), S("")},
       ". Error : *",
       "Unexpected error in function FILE_MOVE. [Invalid DestinationPath in function FILE_MOVE]",
       false},
      {"DIRECTORYCREATE", {S("d1/d2")}, "1, Done", "", true},
      {"DIRECTORYISEMPTY", {S("d1/d2")}, "1", "", true},
      {"DIRECTORYISEMPTY", {S("d1")}, "0", "", true},
      {"DIRECTORYCOPY", {S("d1"), S("d3")}, "1, Done", "", true},
      {"DIRECTORYEXISTS", {S("d3\\d2")}, "1", "", true},
      {"DIRECTORYDELETE", {S("d3")}, "1, Done", "", true},
      {"DIRECTORYDELETE", {S("d3")}, "Directory not found*", "Directory not found*", true},
      {"FORCEDIRECTORIES", {S("f1\\f2")}, "1,Done", "", true},
  };
  for (const Case& c : cases) {
    // Names repeat in the table, so the first argument is added to tell the rows apart.
    SCOPED_TRACE(std::string(c.name) + " " + c.args[0].value);
    const TAllResultTypeExtended r = f.Call(c.name, c.args);
    ExpectText(r.ResultString, QString::fromUtf8(c.result));
    ExpectText(r.Errors, QString::fromUtf8(c.errors));
    EXPECT_EQ(r.ResultBoolean1, c.ok);
  }
  // The copy and the rename onto b.txt were both turned down, so neither file may have changed.
  EXPECT_EQ(f.Read(f.Path("a.txt")), "alpha");
  EXPECT_EQ(f.Read(f.Path("b.txt")), "beta");
  EXPECT_FALSE(QFileInfo::exists(f.Path("d3")));
  // The folder was requested as f1\f2, so this also shows that a backslash separates folders
  // instead of becoming part of a name.
  EXPECT_TRUE(QFileInfo(f.Path("f1/f2")).isDir());

  const TAllResultTypeExtended size = f.Call("FILESIZE", {S("a.txt")});
  EXPECT_EQ(size.TypeResult, "INTEGER");
  // The size of "alpha", returned as a number in ResultInteger.
  EXPECT_EQ(size.ResultInteger, 5);
}

// Covers the ways out of the script folders: parent steps, absolute paths, a drive letter and a
// symbolic link, on the source side as well as the destination side.
TEST_F(FileBuiltinsTest, PathsLeavingTheScriptFoldersTouchNothing) {
  QTemporaryDir outside;
  const QString victim = QDir(outside.path()).filePath("victim.txt");
  f.Write(victim, "safe");
  f.Write(f.Path("in.txt"), "in");
  // A path through this link looks as if it stays inside, so only resolving the link shows where
  // it leads. The test stops if the link cannot be made, since the rows using it would then prove
  // nothing.
  ASSERT_TRUE(QFile::link(outside.path(), f.Path("link")));
  // Kept in a named variable so that the pointers taken from it in the table stay valid.
  const QByteArray absolute = victim.toUtf8();
  struct Case {
    const char* name;
    std::vector<Arg> args;
  };
  const Case cases[] = {
      {"FILEEXIST", {S("..\\..\\x")}},
      {"FILE_DELETE", {S(absolute.constData())}},
      {"FILE_DELETE", {S("link/victim.txt")}},
      {"FILE_DELETE", {S("C:\\Windows\\win.ini")}},
      {"FILE_COPY", {S("in.txt"), S(absolute.constData())}},
      {"FILE_RENAME", {S("in.txt"), S("../../escaped.txt")}},
      {"FILE_MOVE", {S(absolute.constData()), S("stolen.txt")}},
      {"ZIP", {S("in.txt"), S("../out.zip")}},
      {"UNZIP", {S("in.zip"), S("/tmp")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.args[0].value);
    const TAllResultTypeExtended r = f.Call(c.name, c.args);
    EXPECT_FALSE(r.ResultBoolean1);
    // The start of the text matters as much as the failure: it shows that the path was refused,
    // not that a file was missing.
    EXPECT_TRUE(r.ResultString.startsWith("0,Path \"")) << r.ResultString.toStdString();
  }
  // Here the link itself is the target. Only the reason is compared, wherever it stands in the
  // text.
  for (const char* folderBuiltin : {"DIRECTORYDELETE", "DIRECTORYCREATE"}) {
    const TAllResultTypeExtended r = f.Call(folderBuiltin, {S("link")});
    EXPECT_TRUE(r.ResultString.contains("outside the folders open to scripts"));
  }
  EXPECT_EQ(f.Read(victim), "safe");
  EXPECT_EQ(f.Read(f.Path("in.txt")), "in");
  EXPECT_FALSE(QFileInfo::exists(f.Path("stolen.txt")));
}

TEST_F(FileBuiltinsTest, ZipByMaskAndUnzipBack) {
  f.Write(f.Path("src/one.txt"), "1");
  f.Write(f.Path("src/two.txt"), "22");
  f.Write(f.Path("src/skip.dat"), "x");
  // The mask takes one.txt and two.txt and leaves skip.dat out.
  EXPECT_EQ(f.Call("ZIP", {S("src\\*.txt"), S("texts.zip")}).ResultString, "1, Zipped.");
  EXPECT_EQ(f.Call("UNZIP", {S("texts.zip"), S("out")}).ResultString, "1, Unzipped");
  // The files land directly in out, so the archive holds their names without the src folder.
  EXPECT_EQ(f.Read(f.Path("out/one.txt")), "1");
  EXPECT_EQ(f.Read(f.Path("out/two.txt")), "22");
  EXPECT_FALSE(QFileInfo::exists(f.Path("out/skip.dat")));
  // A mask that matches no file is a failure, not an empty archive.
  const TAllResultTypeExtended none = f.Call("ZIP", {S("src\\*.none"), S("none.zip")});
  EXPECT_FALSE(none.ResultBoolean1);
}

// Builds the archive with libzip directly to get an entry named "../evil".
TEST_F(FileBuiltinsTest, UnzipRefusesAnEntryLeavingTheOutputFolder) {
  const QByteArray archive = QFile::encodeName(f.Path("evil.zip"));
  int error = 0;
  zip_t* zip = zip_open(archive.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(zip, nullptr);
  // libzip does not copy this buffer and reads it only in zip_close, so it must live until then.
  // The final 0 passed to zip_source_buffer keeps libzip from freeing it.
  static const char kData[] = "pwned";
  for (const char* name : {"fine.txt", "../evil"}) {
    zip_source_t* source = zip_source_buffer(zip, kData, sizeof kData - 1, 0);
    ASSERT_GE(zip_file_add(zip, name, source, ZIP_FL_ENC_UTF_8), 0);
  }
  // The archive is written to disk here, so UNZIP must come after it.
  ASSERT_EQ(zip_close(zip), 0);
  // From box/inner, "../evil" would land in box/evil, which is still within the script folders.
  // The refusal therefore has to come from the output folder limit, not from the general path
  // check.
  const TAllResultTypeExtended r = f.Call("UNZIP", {S("evil.zip"), S("box/inner")});
  EXPECT_FALSE(r.ResultBoolean1);
  EXPECT_TRUE(r.Errors.contains("Invalid zip file")) << r.Errors.toStdString();
  EXPECT_FALSE(QFileInfo::exists(f.Path("box/evil")));
  // fine.txt is a harmless entry and comes first, yet it must not be left behind: one bad name
  // refuses the whole archive.
  EXPECT_FALSE(QFileInfo::exists(f.Path("box/inner/fine.txt")));
}

// These built-ins work on the text alone; none of the paths has to exist. Both slashes count as
// separators. A dot counts only after the last separator, so "C:\dir.v2\file" has no extension,
// and only the last one counts, so a.tar.gz gives ".gz". The path keeps its closing separator, and
// a drive colon also ends the path part.
TEST_F(FileBuiltinsTest, PathParts) {
  struct Case {
    const char* name;
    const char* input;
    const char* result;
  };
  const Case cases[] = {
      {"EXTRACTFILEEXT", "C:\\dir.v2\\file", ""},
      {"EXTRACTFILEEXT", "C:\\dir\\a.tar.gz", ".gz"},
      {"EXTRACTFILEEXT", "notes", ""},
      {"EXTRACTFILEEXT", "/home/u.x/readme", ""},
      {"EXTRACTFILEPATH", "file.txt", ""},
      {"EXTRACTFILEPATH", "C:\\dir\\file.txt", "C:\\dir\\"},
      {"EXTRACTFILEPATH", "/var/log/x.log", "/var/log/"},
      {"EXTRACTFILENAME", "C:file.txt", "file.txt"},
      {"EXTRACTFILENAME", "C:\\dir\\file.txt", "file.txt"},
      {"EXTRACTFILENAME", "plain", "plain"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.input);
    EXPECT_EQ(f.Call(c.name, {S(c.input)}).ResultString, QString::fromUtf8(c.result));
  }
}

// Stands in for the desktop shell: it writes each request to the log and reports success without
// opening or starting anything.
class RecordingShell final : public shell::IShell {
 public:
  // The list is borrowed, so it must outlive the shell.
  explicit RecordingShell(QStringList& log) : log_(log) {}
  bool OpenUrl(const QUrl& url) override {
    log_ << "open " + url.toString();
    return true;
  }
  bool StartProgram(const QString& program, const QStringList& args, const QString&) override {
    // Only the program's file name is logged, because its folder differs between machines. The
    // bars show where one argument ends and the next begins.
    log_ << "start " + QFileInfo(program).fileName() + " [" + args.join(u'|') + "]";
    return true;
  }

 private:
  QStringList& log_;
};

TEST_F(FileBuiltinsTest, ShellExecuteOpensLinksAndDocumentsButStartsNoFileOfTheFolders) {
  QStringList log;
  shell::SetShell(std::make_unique<RecordingShell>(log));
  f.Write(f.Path("doc.pdf"), "%PDF");
  f.Write(f.Path("tool.sh"), "#!/bin/sh\n");
  // With the execute bit set the script could really be run, so its refusal cannot be put down to
  // missing permissions.
  QFile::setPermissions(f.Path("tool.sh"), QFile::ReadOwner | QFile::ExeOwner);
  auto shellExecute = [&](const char* file, const char* parameters) {
    return f.Call("SHELLEXECUTE", {S("-1"), S("open"), S(file), S(parameters), S(""), S("1")});
  };
  EXPECT_EQ(shellExecute("https://example.org/a?b=1", "").ResultString, "1, executed");
  EXPECT_EQ(shellExecute("doc.pdf", "").ResultString, "1, executed");
  EXPECT_EQ(shellExecute("missing.pdf", "").ResultString,
            "0, Failled to execute ShellExecute command");
  // Quotes group words and are dropped, and a character right after the closing quote joins the
  // same argument: -c "a b"; x becomes -c, "a b;" and x. The semicolon has no special meaning.
  EXPECT_EQ(shellExecute("sh", "-c \"a b\"; x").ResultString, "1, executed");
  EXPECT_FALSE(shellExecute("tool.sh", "").ResultBoolean1);
  EXPECT_FALSE(shellExecute("../../etc/hosts", "").ResultBoolean1);
  // Comes before the ASSERT, which can leave the test early: the installed shell would then still
  // refer to the log after it is gone.
  shell::SetShell(nullptr);
  // Six calls leave three entries. The missing document, the script in the folder and the path
  // leading out never reached the shell. The later indexing relies on this count.
  ASSERT_EQ(log.size(), 3);
  EXPECT_EQ(log[0], "open https://example.org/a?b=1");
  EXPECT_EQ(log[1], "open " + QUrl::fromLocalFile(f.Path("doc.pdf")).toString());
  EXPECT_EQ(log[2], "start sh [-c|a b;|x]");
}

TEST_F(FileBuiltinsTest, PickFilesAsksTheDialogProvider) {
  auto dialogs = std::make_shared<core::windows::TScriptedDialogProvider>();
  core::windows::TScopedDialogProvider scope(dialogs);
  // One answer is queued, so the first call gets a file and the second finds none, which counts as
  // cancelled.
  dialogs->QueueOpenFileName("C:\\dir\\say \"hi\".txt");
  const TAllResultTypeExtended picked = f.Call("SYSTEMPICKFILES", {S("")});
  // Backslashes of the path become slashes and quotes are escaped, which keeps the answer valid
  // JSON.
  EXPECT_EQ(picked.ResultString, R"({"Status":"Success", "FilesNames":"C:/dir/say \"hi\".txt"})");
  const TAllResultTypeExtended cancelled = f.Call("SYSTEMPICKFILES", {S("")});
  EXPECT_EQ(cancelled.Errors,
            "Unexpected error in function SYSTEMPICKFILES. [SYSTEMPICKFILES Cancelled]");
  f.run.compiler->IsServerScript = true;
  const TAllResultTypeExtended server = f.Call("SYSTEMPICKFILES", {S("")});
  EXPECT_TRUE(server.ResultString.startsWith(
      R"({"Status":"Failed", "FilesNames":"SYSTEMPICKFILES Cannot execute on server thread"})"));
  // The two calls before the server flag was set each asked once; the server call was refused
  // without a dialog.
  EXPECT_EQ(dialogs->CallsOf("OpenFileName").size(), 2u);
}

TEST_F(FileBuiltinsTest, JavaScriptFunctionArgumentsComeFromANamedArray) {
  EXPECT_EQ(f.Call("JAVASCRIPTRUNFUNCTION", {S("code"), S("fn"), S("")}).ResultString, "called");
  // Filled as "ARGS" but asked for as "args" below, so the lookup ignores case. The items are
  // passed in the order they were added.
  f.Call("ARRAYITEMADD", {S("ARGS"), S("1")});
  f.Call("ARRAYITEMADD", {S("ARGS"), S("two")});
  EXPECT_EQ(f.Call("JAVASCRIPTRUNFUNCTION", {S("code"), S("fn"), S("args")}).ResultString,
            "called");
  const TAllResultTypeExtended missing =
      f.Call("JAVASCRIPTRUNFUNCTION", {S("code"), S("fn"), S("nothing")});
  EXPECT_EQ(missing.Errors,
            "Unexpected error in function JAVASCRIPTRUNFUNCTION. [ParamsValuesArray not found in "
            "function call [JAVASCRIPTRUNFUNCTION(JavaScriptCode, FunctionName, ParamsValuesArray "
            ": String)]]");
  // Two entries for three calls: the unknown array name was refused before the service was asked.
  EXPECT_EQ(f.service.calls, (QStringList{"jsf|code|fn|<none>", "jsf|code|fn|1,two"}));
}

TEST_F(FileBuiltinsTest, SystemValuesAndTheirPlatforms) {
  const TAllResultTypeExtended root = f.Call("GETDOCUMENTROOT", {});
  EXPECT_EQ(root.Errors, "Unexpected error in function GETDOCUMENTROOT. [Platform not supported]");
  // The surplus argument is reported instead of the unsupported platform, so the argument check
  // comes first.
  EXPECT_EQ(f.Call("GETDOCUMENTROOT", {S("x")}).Errors,
            "Unexpected error in function GETDOCUMENTROOT. [Function call needs no argument "
            "[GETDOCUMENTROOT()]]");
  EXPECT_EQ(f.Call("APPLICATIONPROCESSMESSAGES", {}).ResultString, "1, Done");
  EXPECT_EQ(f.Call("GETSPECIALFOLDERPATH", {S("5")}).ResultString, "5-");
  // The service's answer changes from "5-" to "5+", which shows that the optional second argument
  // reaches it.
  EXPECT_EQ(f.Call("GETSPECIALFOLDERPATH", {S("5"), S("1")}).ResultString, "5+");
  EXPECT_EQ(f.Call("GETMACHINEPHYSICALID", {}).ResultString, "DISK1");
  EXPECT_EQ(f.Call("FORCEDIRECTORIES", {I("1")}).Errors,
            "Unexpected error in function FORCEDIRECTORIES. [Invalid parameters type for function "
            "call [FORCEDIRECTORIES(Str : String)]]");
  // The same call answered "1, Done" above; production together with this platform turns it into a
  // refusal.
  f.run.compiler->InProduction = true;
  f.run.compiler->ZRPlatform = QStringLiteral("PF_COUNTER_DESK");
  EXPECT_TRUE(
      f.Call("APPLICATIONPROCESSMESSAGES", {})
          .ResultString.startsWith(
              "0,Function \"APPLICATIONPROCESSMESSAGES\" cannot be executed in this environment"));
  // Production is still on from above. With a foreign owner the call now fails, whereas outside
  // production, in the first test, it answered.
  f.service.session.OwnerAccountID = 3;
  EXPECT_FALSE(f.Call("GETMACHINEBIOSID", {}).ResultBoolean1);
}

}  // namespace
}  // namespace zr::builtins::test
