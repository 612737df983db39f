// Running a text and calling a function: values, engine errors, logging and
// the engine count.
#include <gtest/gtest.h>

#include <QMutex>

#include "platform/js/JsEngine.h"
#include "platform/js/JsServices.h"
#include "tests/platform/js/JsTestSupport.h"

namespace zr::js {
namespace {

using test::LogRecorder;
using test::MakeConfig;

// Feeds small scripts to JsServices and checks the JsResult. A success has ResultBoolean1 set, the
// value as text in ResultString and no Errors; a failure has the message in Errors and again in
// ResultString behind "0,". The engine count and the log sink belong to the whole process, so the
// tests on them compare a difference or install their own recorder. The last test leaves
// JsServices out and drives a JsEngine directly.
struct RunCase {
  const char* code;
  const char* expected;
};

TEST(JSRunScript, GivesTheValueOfTheLastStatementAsText) {
  const JsServices services(MakeConfig({}, true));
  // A var statement has no value of its own, so "var y = 1;" gives the text "undefined" and still
  // counts as a success.
  for (const RunCase& c : {RunCase{"1+2", "3"}, RunCase{"var x = 'a'; x + 'b'", "ab"},
                           RunCase{"var y = 1;", "undefined"}, RunCase{"'Grüße €'", "Grüße €"}}) {
    const JsResult result = services.JSRunScript(QString::fromUtf8(c.code));
    EXPECT_EQ(result.ResultString, QString::fromUtf8(c.expected)) << c.code;
    EXPECT_TRUE(result.ResultBoolean1) << c.code;
    EXPECT_TRUE(result.Errors.isEmpty()) << c.code;
  }
}

TEST(JSRunScript, AnErrorGivesZeroCommaAndTheEngineMessage) {
  const JsServices services(MakeConfig({}, true));
  // The first text fails while it is parsed, the others while they run; both must end in the same
  // form of result.
  for (const char* code :
       {"1+", "throw new TypeError('bad')", "throw 'plain'", "undefinedName.x"}) {
    const JsResult result = services.JSRunScript(QString::fromUtf8(code));
    EXPECT_FALSE(result.ResultBoolean1) << code;
    EXPECT_FALSE(result.Errors.isEmpty()) << code;
    EXPECT_EQ(result.ResultString, "0," + result.Errors) << code;
  }
  EXPECT_EQ(services.JSRunScript("throw new TypeError('bad')").Errors, "TypeError: bad");
  EXPECT_EQ(services.JSRunScript("throw 'plain'").Errors, "plain");
  // Only the start is compared, as the rest of the message is the engine's own wording.
  EXPECT_TRUE(services.JSRunScript("1+").Errors.startsWith("SyntaxError"));
}

TEST(JSRunScript, AnErrorObjectThatIsOnlyTheValueIsNoFailure) {
  // Only a throw is a failure. Here an Error object is the script's last value, and it is turned
  // into text like other values.
  const JsResult result = JsServices(MakeConfig({}, true)).JSRunScript("new Error('just a value')");
  EXPECT_TRUE(result.ResultBoolean1);
  EXPECT_EQ(result.ResultString, "Error: just a value");
}

// Strict mode is essential: in sloppy code an undefined this becomes the global object, and typeof
// would say "object". The result reads type of this, argument count, then the arguments joined
// with "|".
constexpr auto kProbe =
    "function probe() { 'use strict'; return typeof this + ':' + arguments.length + ':' + "
    "Array.prototype.join.call(arguments, '|'); }";

TEST(JSRunScriptCallFunction, CallsWithAnUndefinedThisAndTheGivenStrings) {
  const JsServices services(MakeConfig({}, true));
  EXPECT_EQ(services.JSRunScriptCallFunction(kProbe, "probe", nullptr).ResultString,
            "undefined:0:");
  const QStringList none;
  EXPECT_EQ(services.JSRunScriptCallFunction(kProbe, "probe", &none).ResultString, "undefined:0:");
  // The empty third string must still count, hence 4 arguments and the "||" in the result. The
  // quote in the last one would end a string literal if parameters were pasted unescaped into the
  // code.
  const QStringList params{"a", "Grüße", "", "c\"d"};
  EXPECT_EQ(services.JSRunScriptCallFunction(kProbe, "probe", &params).ResultString,
            QString::fromUtf8("undefined:4:a|Grüße||c\"d"));
}

TEST(JSRunScriptCallFunction, FailuresOfTheRunOrOfTheCall) {
  const JsServices services(MakeConfig({}, true));
  struct Case {
    const char* code;
    const char* function;
    const char* error;
  };
  // The first two throw inside the call, the next two name something that cannot be called. In the
  // last, f exists but the run itself throws, so that error is reported and f's value never
  // appears.
  for (const Case& c : {
           Case{"function f() { throw new RangeError('out'); }", "f", "RangeError: out"},
           Case{"function f() { throw 'text'; }", "f", "text"},
           Case{"var g = 1;", "g", "TypeError: g is not a function"},
           Case{"var g = 1;", "missing", "ReferenceError: missing is not defined"},
           Case{"function f() { return 1; } throw new Error('in run')", "f", "Error: in run"},
       }) {
    const JsResult result = services.JSRunScriptCallFunction(c.code, c.function, nullptr);
    EXPECT_FALSE(result.ResultBoolean1) << c.code;
    EXPECT_EQ(result.Errors, QString::fromUtf8(c.error)) << c.code;
    EXPECT_EQ(result.ResultString, "0," + result.Errors) << c.code;
  }
}

// The script replaces both apply functions before f is called. A call made through them would
// return "fake" and lose the throw.
TEST(JSRunScriptCallFunction, ReplacingApplyInCallerCodeDoesNotHideAThrow) {
  const JsResult result = JsServices(MakeConfig({}, true))
                              .JSRunScriptCallFunction(
                                  "Reflect.apply = function () { return 'fake'; };"
                                  "Function.prototype.apply = Reflect.apply;"
                                  "function f() { throw new Error('real'); }",
                                  "f", nullptr);
  EXPECT_FALSE(result.ResultBoolean1);
  EXPECT_EQ(result.Errors, "Error: real");
}

TEST(JsEngineCount, CallerCodeAlwaysGetsAFreshEngine) {
  const JsServices services(MakeConfig({}, true));
  // Other tests in the process create engines too, so only the increase counts: two runs and one
  // function call make 3.
  const int before = NBJsEngineInstancesCalls();
  services.JSRunScript("globalThis.leak = 1");
  // The config asks to keep engines, yet the global set by the run before must not be visible
  // here.
  EXPECT_EQ(services.JSRunScript("typeof leak").ResultString, "undefined");
  services.JSRunScriptCallFunction("function f() { return 1; }", "f", nullptr);
  EXPECT_EQ(NBJsEngineInstancesCalls() - before, 3);
}

TEST(JsLogging, FailuresAreLoggedOnlyInDebugWithThePartTitles) {
  {
    // The inner block ends this recorder before the second one is created. Its destructor clears
    // the process's sink and would silence the second if it ran later.
    LogRecorder log;
    JsServices(MakeConfig({}, true, false)).JSRunScript("1+");
    EXPECT_TRUE(log.entries().empty());
  }
  LogRecorder log;
  const JsServices services(MakeConfig({}, true, true));
  services.JSRunScript("1+");
  services.JSRunScriptCallFunction("1+", "f", nullptr);
  // This text runs without error and fails only at the call, because f is missing; the call before
  // fails already in the run. That gives the different titles below, two entries for each of the
  // three failures.
  services.JSRunScriptCallFunction("var a;", "f", nullptr);
  EXPECT_EQ(log.titles(),
            (QStringList{"JSRunScript Exception", "JSRunScript Exception Payload",
                         "JSRunScriptCallFunction JSEngine.RunScript Exception",
                         "JSRunScriptCallFunction JSEngine.RunScript Exception Payload",
                         "JSRunScriptCallFunction JSEngine.Call Exception",
                         "JSRunScriptCallFunction JSEngine.Call Exception Payload"}));
  for (const auto& entry : log.entries()) {
    EXPECT_EQ(entry.category, "platform.js");
    EXPECT_EQ(entry.importance, 1);
    EXPECT_EQ(entry.colour, 0);
  }
  // The payload entry of the first failure holds the script text.
  EXPECT_EQ(log.entries()[1].text, "1+");
}

// Qt may call a message handler from whichever thread logs, so the list is used only under this
// mutex.
QMutex g_messagesMutex;
QStringList g_messages;

void RecordMessage(QtMsgType, const QMessageLogContext& context, const QString& message) {
  QMutexLocker lock(&g_messagesMutex);
  g_messages << QString::fromLatin1(context.category ? context.category : "") + ": " + message;
}

TEST(JsEngineLog, EvaluatingCryptoJsPrintsNoCompilerWarnings) {
  // Installed before the engine is created, so messages from its construction are caught too.
  const QtMessageHandler previous = qInstallMessageHandler(&RecordMessage);
  JsEngine engine;
  // The added typeof gives "object" only if the library really loaded; without it, a script that
  // failed early could pass as a quiet one.
  const JsOutcome outcome = engine.Run(test::CryptoJs() + "\r\ntypeof CryptoJS.AES");
  qInstallMessageHandler(previous);
  EXPECT_EQ(outcome.text, "object");
  QMutexLocker lock(&g_messagesMutex);
  EXPECT_TRUE(g_messages.isEmpty()) << g_messages.join('\n').toStdString();
}

}  // namespace
}  // namespace zr::js
