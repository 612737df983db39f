// The executor frame: entry, platform refusal, count failure wrapping, the outer handlers with
// their station and monitor lines, exception forms, the shared end and the frame object.
#include <gtest/gtest.h>

#include <functional>

#include "script/builtins/frame/BuiltinRow.h"
#include "script/interpreter/CompilerHost.h"
#include "script/interpreter/Errors.h"
#include "script/services/InterpreterLife.h"
#include "script/startup/BuiltinFamilies.h"
#include "tests/support/script/BuiltinsFixture.h"

namespace zr::builtins::test {
namespace {

// Each pair is an argument's type and its value, kept in call order. Types go through fromLatin1
// and values through fromUtf8, so a value may hold non-ASCII text while a type may not.
std::vector<TiExpressionRecord> Args(
    std::initializer_list<std::pair<const char*, const char*>> in) {
  std::vector<TiExpressionRecord> args;
  for (const auto& [type, value] : in) {
    TiExpressionRecord record;
    record.TypeVariable = QString::fromLatin1(type);
    record.ElementValeur = QString::fromUtf8(value);
    args.push_back(record);
  }
  return args;
}

// What test rows' work does, chosen by the row's first argument.
QString gThrowMessage;
// A kept reference outlives the test that made it, so a test that fills this must reset it before
// it ends, or the frame lives on into later tests.
std::shared_ptr<TBuiltinFrame> gKeptFrame;
// Sticky: once set it stays true until a test clears it.
bool gSawMenu = false;

// The message is read when the row runs, not when it is registered, so a test can change
// gThrowMessage between calls of the same row.
void ThrowGeneral(TBuiltinCall&) {
  throw interp::EZRException(gThrowMessage);
}
// Same message as ThrowGeneral but another exception type, which the outer handlers report under
// its own tag and with fewer monitor lines.
void ThrowDatabase(TBuiltinCall&) {
  throw interp::EDatabaseError(gThrowMessage);
}
// Writes the type in lower case on purpose: a result of "STRING" then shows that the shared end
// ran after the work.
void LowerType(TBuiltinCall& c) {
  c.Result.TypeResult = QStringLiteral("string");
}
// Copies the shared pointer, not the frame, so the text appended during the call is what a test
// reads afterwards.
void KeepFrame(TBuiltinCall& c) {
  c.Frame->Texts.append(QStringLiteral("for later"));
  gKeptFrame = c.Frame;
}
void MakeMenu(TBuiltinCall& c) {
  // Must look before the next line fills TempMenu. The "or" keeps an earlier sighting, so one
  // leftover menu in a series of calls is enough to fail the test.
  gSawMenu = gSawMenu || c.TempMenu != nullptr;
  c.TempMenu = std::make_unique<interp::TUssdMenu>(QStringLiteral("EN"), 0, 0);
  c.Scratch.ResultString = QStringLiteral("scratch");
}

// Builds a row that can be called without arguments. The exception form and the work are the parts
// that vary.
TBuiltinRow TestRow(const char* name, TExceptionForm form, TRowWork work) {
  TBuiltinRow row;
  row.Names = {QString::fromLatin1(name)};
  row.Rule = TCountRule::AtLeast;
  row.Form = form;
  // Shows up in the Integer form, where an exception turns into the result 7; the other forms
  // tested leave ResultInteger at 0.
  row.FormValue = 7;
  row.Work = work;
  return row;
}

// GoogleTest builds a new fixture for each test, so rows, run flags and monitor lines start
// afresh. The globals above do not, and have to be reset by hand.
class FrameTest : public ::testing::Test {
 protected:
  FrameTest() {
    // SOCKETCONNECTIONCLOSE gets a body that would succeed, so a refusal of that name has to come
    // from the frame and not from the row's work.
    RegisterRows(f.registry, {TestRow("THROWS", TExceptionForm::Outer, &ThrowGeneral),
                              TestRow("THROWSDB", TExceptionForm::Outer, &ThrowDatabase),
                              TestRow("LOWERTYPE", TExceptionForm::Outer, &LowerType),
                              TestRow("KEEPFRAME", TExceptionForm::Outer, &KeepFrame),
                              TestRow("MAKEMENU", TExceptionForm::Outer, &MakeMenu),
                              TestRow("SOCKETCONNECTIONCLOSE", TExceptionForm::Outer, &LowerType)});
    // Test names are not in the catalogue: taken as already allowed.
    *f.run.compiler->ListBoxFunctionsPFChecked << "THROWS"
                                               << "THROWSDB"
                                               << "LOWERTYPE"
                                               << "KEEPFRAME"
                                               << "MAKEMENU";
    // An earlier test may have left another message in the global.
    gThrowMessage = QStringLiteral("boom");
  }

  // Goes through the frame's executor rather than calling the row's work directly, so checks,
  // handlers and the shared end take part in the result.
  TAllResultTypeExtended Call(const char* name, std::vector<TiExpressionRecord> args = {}) {
    return f.executor.AssignFunctions(*f.run.compiler, QString::fromLatin1(name), args, false);
  }

  BuiltinsFixture f;
};

// LEFTSTR needs two arguments and gets one. The check's message is put once into the "Unexpected
// error" text, and ResultBoolean1 turns false to mark the failure.
TEST_F(FrameTest, CountFailureIsWrappedOnceAndMirroredToTheMonitor) {
  const TAllResultTypeExtended result = Call("LEFTSTR", Args({{"STRING", "abc"}}));
  const QString wrapped = QStringLiteral(
      "Unexpected error in function LEFTSTR. [Invalid parameters count for function call "
      "[LEFTSTR(Str : String, Count : Integer)]]");
  EXPECT_EQ(result.Errors, wrapped);
  // The shared end appends ". Error : " and the error to whatever text the result already holds.
  // Here that is nothing, hence the leading dot.
  EXPECT_EQ(result.ResultString, ". Error : " + wrapped);
  EXPECT_TRUE(result.ResultBoolean);
  EXPECT_FALSE(result.ResultBoolean1);
  EXPECT_EQ(f.monitor.lines, QStringList({wrapped}));
}

// An exception escaping the work still counts as a handled call: ResultBoolean1 stays true, so the
// shared end does not wrap the text a second time.
TEST_F(FrameTest, OuterHandlersByKindWithTheirMonitorLines) {
  struct Case {
    const char* name;
    const char* message;
    const char* errors;
    // How many times the same error text is expected on the monitor: twice for a general
    // exception, once for a database one.
    int monitorLines;
  };
  const Case cases[] = {
      {"THROWS", "boom", "Compiler function [Exception] THROWS :boom", 2},
      {"THROWS", "", "Compiler function [Exception] THROWS :", 2},
      {"THROWSDB", "N", "Compiler function [EDatabaseError] THROWSDB :N", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so lines of the previous case would be counted again.
    f.monitor.lines.clear();
    gThrowMessage = QString::fromLatin1(c.message);
    const TAllResultTypeExtended result = Call(c.name);
    EXPECT_EQ(result.Errors, QString::fromLatin1(c.errors));
    EXPECT_EQ(result.ResultString, "0," + QString::fromLatin1(c.errors));
    EXPECT_TRUE(result.ResultBoolean1);
    // The count constructor repeats the text: for THROWS the expected list is the same line twice.
    EXPECT_EQ(f.monitor.lines, QStringList(c.monitorLines, QString::fromLatin1(c.errors)));
  }
  EXPECT_TRUE(f.service.stationMessages.isEmpty());
}

// A station message needs DEBUG together with either production or a stand-alone engine.
// Production without DEBUG writes none, and neither does DEBUG in a plain editor run.
TEST_F(FrameTest, StationMessageOnlyInProductionOrStandAloneWithDebug) {
  struct Case {
    bool production;
    int standAlone;
    bool debug;
    bool written;
  };
  const Case cases[] = {
      {true, 0, true, true},   {false, 1, true, true},   {true, 0, false, false},
      {false, 0, true, false}, {false, 1, false, false},
  };
  for (const Case& c : cases) {
    f.service.stationMessages.clear();
    f.monitor.lines.clear();
    f.run.compiler->InProduction = c.production;
    f.run.compiler->StandAloneEngineType = c.standAlone;
    f.run.compiler->DEBUG = c.debug;
    Call("THROWSDB");
    // The station line leaves out the exception tag: "THROWSDB :boom" here, against
    // "[EDatabaseError] THROWSDB :boom" in Errors.
    EXPECT_EQ(
        f.service.stationMessages,
        c.written ? QStringList({"Compiler function THROWSDB :boom|Server ipw|"}) : QStringList());
    // Outside the editor's runs nothing reaches the monitor.
    EXPECT_EQ(f.monitor.lines.size(), c.production || c.standAlone ? 0 : 1);
  }
}

// With Aborted set beforehand the call leaves no trace: no error, no monitor line and not even the
// initial "STRING" type that an unknown name receives.
TEST_F(FrameTest, AbortedOrExitedRunLeavesTheRecordUntouched) {
  f.run.compiler->Aborted = true;
  const TAllResultTypeExtended result = Call("THROWS");
  EXPECT_TRUE(result.TypeResult.isEmpty());
  EXPECT_TRUE(result.Errors.isEmpty());
  EXPECT_FALSE(result.ResultBoolean1);
  EXPECT_TRUE(f.monitor.lines.isEmpty());
}

// A refusal clears ResultBoolean but keeps ResultBoolean1 true. That second flag is why Errors
// holds the bare refusal without the "Unexpected error" wrapping.
TEST_F(FrameTest, RefusedOnThePlatformIsNotWrappedButReachesTheMonitor) {
  const TAllResultTypeExtended result = Call("SOCKETCONNECTIONCLOSE");
  const QString refusal =
      QStringLiteral("Function [SOCKETCONNECTIONCLOSE] is not supported on this platform");
  EXPECT_FALSE(result.ResultBoolean);
  EXPECT_TRUE(result.ResultBoolean1);
  EXPECT_EQ(result.Errors, refusal);
  EXPECT_TRUE(result.ResultString.isEmpty());
  EXPECT_EQ(result.TypeResult, "STRING");  // the body did not run
  EXPECT_EQ(f.monitor.lines, QStringList({refusal}));
}

// Without a hook an unknown name is no error: the caller gets an empty "STRING" result with
// ResultBoolean1 true.
TEST_F(FrameTest, UnregisteredNameGoesToTheHookElseInitialResult) {
  TAllResultTypeExtended result = Call("NOSUCHBUILTIN");
  EXPECT_FALSE(result.ResultBoolean);
  EXPECT_TRUE(result.ResultBoolean1);
  EXPECT_EQ(result.TypeResult, "STRING");
  EXPECT_TRUE(result.Errors.isEmpty());

  // The hook reports a failure in lower case so that both effects of the shared end can be seen:
  // "integer" becomes "INTEGER", and the false ResultBoolean1 gets Errors wrapped.
  f.executor.SetUnregisteredHook([](interp::TiCompiler&, const QString& name,
                                    std::vector<TiExpressionRecord>&, TAllResultTypeExtended& r) {
    r.TypeResult = QStringLiteral("integer");
    r.Errors = name;
    r.ResultBoolean1 = false;
    return true;
  });
  result = Call("MYFUNCTION");
  EXPECT_EQ(result.TypeResult, "INTEGER");  // through the shared end
  EXPECT_EQ(result.Errors, "Unexpected error in function MYFUNCTION. [MYFUNCTION]");
}

TEST_F(FrameTest, SharedEndUpperCasesTypeAndFreesTheTemporaryMenu) {
  EXPECT_EQ(Call("LOWERTYPE").TypeResult, "STRING");
  // Cleared here because the flag is global and may carry a value from before.
  gSawMenu = false;
  // Two calls are needed: the second is the one that would find a menu left by the first.
  Call("MAKEMENU");
  Call("MAKEMENU");
  EXPECT_FALSE(gSawMenu);  // each call starts without a menu; the last one's is freed (ASan)
}

TEST_F(FrameTest, FrameObjectOutlivesTheCallForDeferredWork) {
  Call("KEEPFRAME");
  ASSERT_TRUE(gKeptFrame);
  // A count of one means the executor dropped its own reference when the call ended, leaving the
  // test as sole owner.
  EXPECT_EQ(gKeptFrame.use_count(), 1);
  EXPECT_EQ(gKeptFrame->Texts, QStringList({"for later"}));
  EXPECT_EQ(gKeptFrame->Interpreter.Get(), f.run.compiler.get());
  gKeptFrame.reset();
}

// Work handed on keeps the frame; once the interpreter is gone it finds no interpreter instead of
// a dangling one (ASan watches the read).
TEST_F(FrameTest, DeferredWorkOutlivingItsInterpreterFindsNone) {
  Call("KEEPFRAME");
  ASSERT_TRUE(gKeptFrame);
  // The closure copies the shared pointer and so keeps the frame alive by itself. It asks for the
  // interpreter when it runs, not when it is created.
  std::function<bool()> deferred = [frame = gKeptFrame] {
    interp::TRunState* compiler = frame->Interpreter.Get();
    return compiler != nullptr && !compiler->Aborted;
  };
  // From here the closure holds the frame alone, as queued work would.
  gKeptFrame.reset();
  EXPECT_TRUE(deferred());
  // Has to come before the reset below: the reference is ended while the interpreter still exists,
  // so the later Get gives null instead of an old address.
  InterpreterEnded(*f.run.compiler);
  f.run.compiler.reset();
  EXPECT_FALSE(deferred());
}

// A host given the process's frame ends references itself: its interpreters need no owner call.
TEST(InterpreterLifeTest, HostWithTheFrameEndsReferencesOnDestruction) {
  // Declared before the interpreter because that is built on a reference to the host.
  interp::TCompilerHost host;
  UseBuiltinFrame(host);
  auto compiler = std::make_unique<interp::TiCompiler>(host);
  const TInterpreterRef ref = InterpreterRefOf(*compiler);
  EXPECT_EQ(ref.Get(), compiler.get());
  compiler.reset();
  EXPECT_EQ(ref.Get(), nullptr);
}

// Each form applied to an exception with the message "bad" from a row whose first argument is
// a string; the shared end runs after it.
TEST(ExceptionFormTest, EachFormFillsItsFields) {
  struct Case {
    TExceptionForm form;
    const char* type;
    const char* resultString;
    bool success;
    qint64 integer;
    const char* errors;
  };
  // ZeroCommaFailure shows the order of steps: the form writes "0,bad" with a false
  // ResultBoolean1, then the shared end wraps the error and appends it. The other forms stay true
  // and keep the plain "bad".
  const Case cases[] = {
      {TExceptionForm::ZeroComma, "STRING", "0,bad", true, 0, "bad"},
      {TExceptionForm::ZeroCommaFailure, "STRING",
       "0,bad. Error : Unexpected error in function FORM. [bad]", false, 0,
       "Unexpected error in function FORM. [bad]"},
      {TExceptionForm::ErrorsOnly, "STRING", "", true, 0, "bad"},
      {TExceptionForm::TripleColon, "STRING", "0:::FORM bad", true, 0, "bad"},
      {TExceptionForm::Integer, "INTEGER", "7", true, 7, "bad"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.form));
    // A fresh fixture for each case, since the name FORM is registered again with another form.
    BuiltinsFixture f;
    gThrowMessage = QStringLiteral("bad");
    RegisterRows(f.registry, {TestRow("FORM", c.form, &ThrowGeneral)});
    f.run.compiler->ListBoxFunctionsPFChecked->append(QStringLiteral("FORM"));
    std::vector<TiExpressionRecord> args;
    const TAllResultTypeExtended r =
        f.executor.AssignFunctions(*f.run.compiler, QStringLiteral("FORM"), args, false);
    EXPECT_EQ(r.TypeResult, c.type);
    EXPECT_EQ(r.ResultString, c.resultString);
    EXPECT_EQ(r.ResultBoolean1, c.success);
    EXPECT_EQ(r.ResultInteger, c.integer);
    EXPECT_EQ(r.Errors, c.errors);
  }
}

// The rows also run under the interpreter's own registry executor (no shared end).
TEST(RowsWithoutFrameTest, ChecksAndWorkRunUnderAPlainExecutor) {
  interp::TBuiltinRegistry registry;
  RegisterTextBuiltins(registry);
  interp::TRegistryExecutor executor(registry);
  interp::test::EvaluatorFixture run(&executor);
  auto args = Args({{"STRING", "abcdef"}, {"INTEGER", "3"}});
  TAllResultTypeExtended r =
      executor.AssignFunctions(*run.compiler, QStringLiteral("LEFTSTR"), args, false);
  EXPECT_EQ(r.ResultString, "abc");
  // Dropping the count argument leaves one value, which trips the same check as in the frame test.
  // Here the message arrives without wrapping, as that is the frame's work.
  args.pop_back();
  r = executor.AssignFunctions(*run.compiler, QStringLiteral("LEFTSTR"), args, false);
  EXPECT_EQ(r.Errors,
            "Invalid parameters count for function call [LEFTSTR(Str : String, Count : "
            "Integer)]");
}

}  // namespace
}  // namespace zr::builtins::test
