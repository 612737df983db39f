// The runtime family through the frame executor: memo writes from a worker thread, the runtime
// log, translation gates, transactions and the layer's values on their platforms.
#include <gtest/gtest.h>

#include <thread>

#include "script/interpreter/PlatformRole.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/script/HostFixture.h"

namespace zr::builtins::test {
namespace {

// Each case goes through f.Call, which takes a function name and typed arguments and returns one
// result record: the text, Errors and ResultBoolean1 for success. GoogleTest builds a new fixture
// for every test, so the platform, session and transaction state set in one test don't reach the
// next. Within a test the calls share that state, and the order of the calls is part of what is
// checked.
class RuntimeBuiltinsTest : public ::testing::Test {
 protected:
  HostFixture f;
  // Receives log lines only in a test that assigns it to MemoLogs. ChecksAndSimpleValues leaves it
  // unattached, and WRITECONSOLE there answers "0, Done. No canevas".
  LinesMonitor memo;
};

TEST_F(RuntimeBuiltinsTest, WorkerWritesReachTheMemoOnceEachInOrder) {
  f.run.compiler->MemoLogs = &memo;
  std::vector<TAllResultTypeExtended> results;
  std::thread worker([&] {
    // The loop covers the WRITELOGS call alone, so results ends with four entries: 0 to 2 from
    // WRITELOGS and 3 from the single WRITECONSOLE after it.
    for (const char* text : {"first", "second", "third"})
      results.push_back(f.Call("WRITELOGS", {S(text)}));
    results.push_back(f.Call("WRITECONSOLE", {S("quiet"), I("0")}));
  });
  // Joining before results is read matters because the vector has no lock. It also ensures that
  // all the writes are queued before the memo is first looked at.
  worker.join();
  EXPECT_TRUE(memo.lines.isEmpty());  // queued to the main thread, not written by the worker
  ASSERT_TRUE(zr::test::WaitUntil([&] { return memo.lines.size() >= 3; }));
  // One more pass gives a surplus line, such as a duplicate or the "quiet" text, the chance to
  // arrive before the exact comparison. The wait above stops at three lines and would not notice a
  // fourth.
  QCoreApplication::processEvents();
  EXPECT_EQ(memo.lines, (QStringList{"first", "second", "third"}));
  EXPECT_EQ(results[0].ResultString, "1, Done");
  EXPECT_EQ(results[3].ResultString, "");
  EXPECT_TRUE(results[3].ResultBoolean1);
}

TEST_F(RuntimeBuiltinsTest, AWriteQueuedForAnEndedRunIsDropped) {
  f.run.compiler->MemoLogs = &memo;
  f.Call("WRITELOGS", {S("late")});
  // The run must end between the queued write and the event pass. If the events ran first, the
  // line would be delivered and the test would no longer cover the drop.
  InterpreterEnded(*f.run.compiler);
  QCoreApplication::processEvents();
  EXPECT_TRUE(memo.lines.isEmpty());
}

TEST_F(RuntimeBuiltinsTest, ChecksAndSimpleValues) {
  struct Case {
    const char* name;
    std::vector<Arg> args;
    const char* result;
    // An empty text means that Errors is not compared for the row, not that it must be empty.
    const char* errors;
    // Compared with ResultBoolean1. It is true for WRITELOGS2 although that row has an error text:
    // there the unsupported platform is reported without failing the call, whereas
    // GETZRSROOTACCOUNTID does fail.
    bool ok;
  };
  const Case cases[] = {
      {"WRITECONSOLE", {S("x")}, "0, Done. No canevas", "", true},
      {"WRITELOGS",
       {I("5")},
       ". Error : *",
       "Unexpected error in function WRITELOGS. [Invalid parameters type for function call "
       "[WRITELOGS(Str : String)]]",
       false},
      {"LANGUAGEADDTRANSVAR", {S("500"), I("1")}, "*<{500}*|*{1}>*", "", true},
      {"LANGUAGEADDTRANSVAR",
       {S("500"), S("1")},
       ". Error : *",
       "Unexpected error in function LANGUAGEADDTRANSVAR. [Invalid parameters type for function "
       "call [LANGUAGEADDTRANSVAR(VARValue : String; VARPosition : Integer = 1)]]",
       false},
      {"LANGUAGEDOVARTEXTTRANSLATION", {S("Hello"), S("FR")}, "", "", true},
      {"DEBUGLEVEL", {}, "0", "", true},
      {"GETZRSROOTACCOUNTID",
       {},
       "Platform not supported. Error : Unexpected error in function GETZRSROOTACCOUNTID. "
       "[Platform not supported]",
       "Unexpected error in function GETZRSROOTACCOUNTID. [Platform not supported]",
       false},
      {"SKIPCACHEREFRESH", {S("")}, "", "", true},
      {"SKIPCACHEREFRESH", {S("page")}, "[page]", "", true},
      {"SYSTEMPLATFORMNAME", {}, "PF_COUNTER_DESK", "", true},
      {"SYSTEMDATABASENAME", {}, "zrdb", "", true},
      {"SYSTEMPLATFORMBUILDID", {}, "0", "", true},
      {"SYSTEMPLATFORMNAME",
       {S("x")},
       ". Error : *",
       "Unexpected error in function SYSTEMPLATFORMNAME. [Invalid parameters count for function "
       "call [SYSTEMPLATFORMNAME(No parameters); //Return Integer]]",
       false},
      {"WRITELOGS2",
       {S("T"), S("B"), I("0"), I("1")},
       "",
       "Function [WRITELOGS2] is not supported on this platform",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TAllResultTypeExtended r = f.Call(c.name, c.args);
    ExpectText(r.ResultString, QString::fromUtf8(c.result));
    if (*c.errors) {
      EXPECT_EQ(r.Errors, QString::fromUtf8(c.errors));
    }
    EXPECT_EQ(r.ResultBoolean1, c.ok);
  }
  EXPECT_TRUE(f.service.calls.isEmpty());  // the desktop never translates
}

TEST_F(RuntimeBuiltinsTest, StandAloneValuesAndTranslation) {
  f.run.compiler->ZRPlatform = interp::PF_STAND_ALONE;
  EXPECT_EQ(f.Call("GETZRSROOTACCOUNTID", {}).ResultString, "9");
  EXPECT_EQ(f.Call("GETZRSCONFIGS", {}).ResultString, "");
  // The third argument is a string where the accepted call passes an integer. The single entry in
  // layer.logs further down shows that this refused call logged nothing.
  EXPECT_TRUE(f.Call("WRITELOGS2", {S("T"), S("B"), S("x"), S("1")}).ResultString.startsWith("0,"));
  EXPECT_EQ(f.Call("WRITELOGS2", {S("Title"), S("Body"), I("0"), I("255")}).ResultString,
            "1, Done");
  EXPECT_EQ(f.run.layer.logs, QStringList{"Title|Body|0"});
  f.run.compiler->DatabaseEnabled = true;
  EXPECT_EQ(f.Call("LANGUAGEDOVARTEXTTRANSLATION", {S("Hi"), S("FR"), S("1"), S("d"), S("s")})
                .ResultString,
            "translated");
  // Both translation calls pass "1" as third argument, yet the second is recorded with 0, because
  // the session's owner no longer matches.
  f.service.session.OwnerAccountID = 77;  // not the platform's: nothing is added for translation
  f.Call("LANGUAGEDOVARTEXTTRANSLATION", {S("Hi"), S("FR"), S("1")});
  EXPECT_EQ(f.service.calls, (QStringList{"translate|Hi|FR|1|d|s", "translate|Hi|FR|0||"}));
}

TEST_F(RuntimeBuiltinsTest, Transactions) {
  // The steps form one walk through the state: begin gives 41, a second begin is refused with -1,
  // and commits with 40 or "x" leave the transaction open. The rollback with 41 can succeed only
  // because neither commit closed it.
  EXPECT_EQ(f.Call("DATABASEINTRANSACTION", {}).ResultInteger, 0);
  EXPECT_EQ(f.Call("DATABASEBEGINTRANSACTION", {}).ResultInteger, 41);
  EXPECT_EQ(f.Call("DATABASEBEGINTRANSACTION", {}).ResultInteger, -1);
  EXPECT_EQ(f.Call("DATABASEINTRANSACTION", {}).ResultInteger, 1);
  EXPECT_EQ(f.Call("DATABASECOMMITTRANSACTION", {I("40")}).ResultInteger, -1);
  // A mistyped id changes the kind of answer too: a STRING starting with "0," instead of an
  // integer -1.
  const TAllResultTypeExtended bad = f.Call("DATABASECOMMITTRANSACTION", {S("x")});
  EXPECT_EQ(bad.TypeResult, "STRING");
  EXPECT_TRUE(bad.ResultString.startsWith("0,"));
  EXPECT_EQ(f.Call("DATABASEROLLBACKTRAN", {I("41")}).ResultInteger, 41);
  EXPECT_EQ(f.Call("DATABASEINTRANSACTION", {}).ResultInteger, 0);
}

}  // namespace
}  // namespace zr::builtins::test
