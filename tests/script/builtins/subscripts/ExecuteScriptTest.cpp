// EXECUTE_SCRIPT on the caller's thread: the text and file kinds with their answers, what flows
// back (result, input counter, abort) and the borrowed objects going back on every way out.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/settings/ScriptFolders.h"
#include "tests/script/builtins/subscripts/SubscriptFixture.h"
#include "tests/support/TempDataDir.h"

namespace zr::builtins::test {
namespace {

// Checks EXECUTE_SCRIPT from both sides: called directly through the fixture's executor to read
// the full result, and from inside a running script to see whether the caller goes on. Script
// files are written into a temporary data folder that is one of the roots open to scripts. Most
// checks end by asking the fake layer for outstanding loans, since the call borrows objects for
// the child and must return them on success, refusal and abort alike.
class ExecuteScriptTest : public ::testing::Test {
 protected:
  // The file is closed when the QFile goes out of scope, so its bytes are on disk before the
  // script is called.
  void WriteFile(const QString& name, const QByteArray& bytes) {
    QFile file(QDir(files).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  zr::test::TempDataDir data;
  // Members are built in the order they are declared, so data must stay above this line: the roots
  // are asked for once the temporary folder is in place.
  QString files = settings::ScriptFileRoots().value(0);
  SubscriptFixture f;
};

TEST_F(ExecuteScriptTest, TheTextKindRunsWithTheCallersParameters) {
  // Kind "1" runs the first argument as script text. The second argument reaches the child as
  // EXTERNALFUNCTIONPARAMETERS, which it returns unchanged.
  const TAllResultTypeExtended r =
      f.Call("EXECUTE_SCRIPT",
             {S("VAR RESULT : STRING; RESULT := EXTERNALFUNCTIONPARAMETERS;"), S("k=1"), S("1")});
  EXPECT_EQ(r.ResultString, "k=1");
  EXPECT_TRUE(r.ResultBoolean);
  EXPECT_TRUE(r.ResultBoolean1);
  EXPECT_EQ(r.TypeResult, "STRING");
  EXPECT_EQ(f.layer.Outstanding(), 0);
  // The caller's own variables are not changed by the child's copy.
  EXPECT_EQ(f.variables.Variables[0].Valeur, "");
}

TEST_F(ExecuteScriptTest, FileKindAnswersAndRuns) {
  WriteFile(QStringLiteral("notes.txt"), "VAR RESULT : STRING; RESULT := 'no';");
  WriteFile(QStringLiteral("A.ZRS"), "VAR RESULT : STRING; RESULT := 'from file';");
  // Existence is checked before the extension: x.txt is missing and answers "not found", while
  // notes.txt exists and gets as far as the extension error. A.ZRS shows that upper case is
  // accepted.
  const struct {
    const char* path;
    const char* kind;
    const char* answer;
    bool ok;
  } cases[] = {
      {"x.txt", "0", "0, File \"x.txt\" not found", false},
      {"y.zrs", "0", "0, File \"y.zrs\" not found", false},
      {"notes.txt", "0", "0, File \"notes.txt\" extension MUST be \".zrs\"", false},
      {"A.ZRS", "0", "from file", true},
      // A path leaving the folders open to scripts is not found, whatever exists there.
      {"../../../etc/hostname.zrs", "0", "0, File \"../../../etc/hostname.zrs\" not found", false},
      {"ignored", "7", "", true},  // any other kind runs an empty text
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const TAllResultTypeExtended r = f.Call("EXECUTE_SCRIPT", {S(c.path), S(""), S(c.kind)});
    EXPECT_EQ(r.ResultString, QString::fromUtf8(c.answer));
    EXPECT_EQ(r.ResultBoolean, c.ok);
    // A refused file still counts as a completed call: ResultBoolean carries the outcome, and
    // ResultBoolean1 stays true.
    EXPECT_TRUE(r.ResultBoolean1);
    EXPECT_EQ(f.layer.Outstanding(), 0);
  }
}

TEST_F(ExecuteScriptTest, TooFewArgumentsBorrowNothing) {
  // Taken before the call, so the comparison at the end shows that the argument check came ahead
  // of any borrowing.
  const int lent = f.layer.lent;
  const TAllResultTypeExtended r = f.Call("EXECUTE_SCRIPT", {S("x"), S("")});
  EXPECT_EQ(r.Errors,
            "Unexpected error in function EXECUTE_SCRIPT. [Invalid parameters count for function "
            "call [EXECUTE_SCRIPT(ScriptRessource : String, Parameters : String, "
            "ScriptRessourceType : String (0=File, 1=Text), InheritedDB : Integer = 0); //Return "
            "String]]");
  EXPECT_FALSE(r.ResultBoolean1);
  EXPECT_EQ(f.layer.lent, lent);
}

TEST_F(ExecuteScriptTest, AnAbortingChildStopsTheCallerAFailingOneDoesNot) {
  // Only a cancelled input aborts: the caller stops inside EXECUTE_SCRIPT and RESULT keeps
  // "before". An answered input, or the child's own error from LEFTSTR with 'x' as its length,
  // lets the caller reach "after".
  const struct {
    const char* child;
    bool cancel;
    const char* result;
    bool aborted;
  } cases[] = {
      {"VAR A : STRING; A := INPUT('Name', 'Name', 30);", true, "before", true},
      {"VAR A : STRING; A := INPUT('Name', 'Name', 30);", false, "after", false},
      {"VAR A : STRING; A := LEFTSTR('abc', 'x');", false, "after", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.child);
    // Each case gets its own fixture, because the abort flag stays set on the compiler that was
    // cancelled.
    SubscriptFixture run;
    run.input.cancel = c.cancel;
    // The child's text holds quotes, so it is passed in a variable instead of being escaped inside
    // the caller's script.
    run.Variable("CHILD", QString::fromUtf8(c.child));
    const QString result = run.Run(QStringLiteral(
        "VAR RESULT, X : STRING; RESULT := 'before'; X := EXECUTE_SCRIPT(CHILD, '', '1'); "
        "RESULT := 'after';"));
    EXPECT_EQ(result, QString::fromLatin1(c.result));
    EXPECT_EQ(run.compiler->Aborted.load(), c.aborted);
    EXPECT_EQ(run.layer.Outstanding(), 0);
  }
}

}  // namespace
}  // namespace zr::builtins::test
