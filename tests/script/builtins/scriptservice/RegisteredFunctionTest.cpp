// Registered functions on the service road: the look-up, the parameters text, the reply's header
// (64-bit, kept whole; the platform's account only for the platform's own scripts), the "-1"
// refusal, malformed headers and the child's variables.
#include <gtest/gtest.h>

#include "script/builtins/frame/RegisteredFunction.h"
#include "script/builtins/frame/SubroutineReply.h"
#include "script/interpreter/Errors.h"
#include "tests/support/script/ScriptServiceFixture.h"
#include "tools/platform-sim/BusinessListener.h"

namespace zr::builtins::test {
namespace {

// Serves both as the listener's table key and as the start of the expected request target.
const QString kPath = QStringLiteral("/ZR/BUSINESS/COMPILER/SUBROUTINE/CODE");
// The child tells what it saw.
const QString kChildCode = QStringLiteral(
    "VAR RESULT : STRING;\r\n"
    "RESULT := CURRENTCODEOWNERACCOUNTID + '|' + CURRENTFUNCTIONID + '|' + APICONSUMERACCOUNTID"
    " + '|' + CURRENTAPPID + '|' + EXTERNALFUNCTIONPARAMETERS;\r\n"
    "OTHER := 'changed';\r\n");

// Calls registered functions whose code comes from a local listener. SetUp creates the caller's
// variables and registrations, Serve installs the single reply a test needs, and f.Call posts the
// id with its parameters and runs the returned code as a child. The child reports the variables it
// sees through RESULT, so owner, function and consumer can be read from the result text.
class RegisteredFunctionRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    // The caller holds these names with empty values. After a run they should still be empty,
    // which shows that the child worked on values of its own.
    for (const char* name : {"EXTERNALFUNCTIONPARAMETERS", "CURRENTCODEOWNERACCOUNTID",
                             "CURRENTAPPID", "CURRENTFUNCTIONID", "APICONSUMERACCOUNTID",
                             "APICONSUMERAPPID", "APICONSUMERFUNCTIONID", "PLATFORM"})
      f.Variable(name, QString());
    f.Variable("OTHER", QStringLiteral("caller's"));
    // Called as "myfn" and "MYFN" in the tests, so the look-up ignores case. The id 123 in the
    // posted body shows which registration was used.
    f.Register("MyFn", "123");
    f.Register("MYFN", "999");  // the first equal name wins
  }
  // Has to run before the call. It accepts one exact body and answers 404 "NA" to others, so a
  // wrongly built parameters text shows up as a failed result. Each use replaces the listener,
  // which is why the session's address is set again.
  void Serve(const QString& body, const QString& reply) {
    sim::BusinessReply entry{404, QStringLiteral("NA"), {}, {{body, reply}}};
    listener = std::make_unique<sim::BusinessListener>(sim::BusinessTable{{kPath, entry}});
    ASSERT_TRUE(listener->Start());
    f.service.session.ServerAdress = listener->HostPort();
  }

  std::unique_ptr<sim::BusinessListener> listener;
  ScriptServiceFixture f;
};

// The function id, "&", then the parameters as JSON. The integer 12 is written as a string and the
// quote inside a"b is escaped.
const QString kTwoArgs =
    QStringLiteral(R"(123&{"Parameters":[{"Param1":"12"},{"Param2":"a\"b"}]})");

TEST_F(RegisteredFunctionRoad, TheChildRunsWithTheHeadersOwnerAndTheCallerAsConsumer) {
  // 4294967297 is 2^32 + 1, so an owner cut to 32 bits would come out as 1.
  Serve(kTwoArgs, QStringLiteral("4294967297::77") + kSubroutineMarker + kChildCode);
  const TAllResultTypeExtended r = f.Call("myfn", {I("12"), S("a\"b")});
  // The fields are the header's owner 4294967297, its function 77, the caller's account 57 as
  // consumer, the app 44 and the parameters. mid(4) removes "123&" from the posted body, leaving
  // the JSON the child received.
  EXPECT_EQ(r.ResultString, QStringLiteral("4294967297|77|57|44|") + kTwoArgs.mid(4));
  EXPECT_EQ(r.TypeResult, "STRING");
  // On this road ResultBoolean stays false although the child ran; success is read from
  // ResultBoolean1.
  EXPECT_FALSE(r.ResultBoolean);
  EXPECT_TRUE(r.ResultBoolean1);
  EXPECT_TRUE(r.Errors.isEmpty());
  const auto seen = listener->Requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].target, kPath + QStringLiteral("?MyAccountID=57&Password=***&UserID=5"));
  EXPECT_EQ(seen[0].acceptEncoding, "deflate");
  // The child assigned 'changed' to OTHER, and the caller's value is untouched.
  EXPECT_EQ(f.VariableValue("OTHER"), "caller's");
  EXPECT_EQ(f.VariableValue("CURRENTCODEOWNERACCOUNTID"), "");
  // The child's and the input update's objects were lent, and everything lent went back.
  EXPECT_TRUE(f.layer.lentFor.contains(f.service.connectionString));
  EXPECT_EQ(f.layer.handedBack.size(), f.layer.lentFor.size());
  for (const auto& back : f.layer.handedBack) EXPECT_EQ(back.second, 1);
}

TEST_F(RegisteredFunctionRoad, RepliesThatEndTheCall) {
  // In the last row the marker ends in "--" and is followed by "-1 refused". The header 5::77 is
  // valid, and the code part is then recognised as a refusal and returned as the result.
  const struct {
    const char* reply;
    const char* result;  // "*": a prefix
    // Separates malformed headers, which fail the call and fill Errors, from "-1" refusals, which
    // are normal answers with ResultBoolean1 true.
    bool failed;
  } cases[] = {
      {"-1 no", "-1 no", false},
      {"77--###**::**ZRAPIRoutine**::**###--code", "0,Sub Routine header without \"::\"*", true},
      {"x::77--###**::**ZRAPIRoutine**::**###--code", "0,'x' is not a valid integer value*", true},
      {"5::77--###**::**ZRAPIRoutine**::**###---1 refused", "-1 refused", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    Serve(QStringLiteral(R"(123&{"Parameters":[]})"), QString::fromUtf8(c.reply));
    const TAllResultTypeExtended r = f.Call("MYFN", {});
    const QString expected = QString::fromUtf8(c.result);
    if (expected.endsWith(u'*'))
      EXPECT_TRUE(r.ResultString.startsWith(expected.chopped(1))) << r.ResultString.toStdString();
    else
      EXPECT_EQ(r.ResultString, expected);
    EXPECT_FALSE(r.ResultBoolean);
    EXPECT_EQ(r.ResultBoolean1, !c.failed);
    EXPECT_EQ(r.Errors.isEmpty(), !c.failed);
    if (c.failed) {
      EXPECT_TRUE(r.Errors.startsWith("Unexpected error in function MYFN. ["));
    }
  }
}

TEST_F(RegisteredFunctionRoad, WithoutHeaderOrWithThePlatformsAccountTheCallerStaysOwner) {
  // The platform's account is 9 here. A reply "9::3" sent to caller 57 still sets the function to
  // 3, but the owner stays 57; an owner of 12 is taken as given.
  const struct {
    qint64 callerOwner;
    const char* reply;
    const char* seen;  // owner|function|consumer of the child
  } cases[] = {
      {57, "", "57|81|"},       // no marker: the caller's session, no consumer
      {57, "9::3", "57|3|57"},  // the platform's account is not taken from an outside reply
      {9, "9::3", "9|3|9"},     // unless the caller runs for it
      {57, "12::3", "12|3|57"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    // Set anew for each row, because the owner decides whether an account of 9 in the header is
    // accepted.
    f.service.session.OwnerAccountID = c.callerOwner;
    const QString code = QStringLiteral(
        "VAR RESULT : STRING; RESULT := CURRENTCODEOWNERACCOUNTID + '|' + CURRENTFUNCTIONID + '|' "
        "+ APICONSUMERACCOUNTID;");
    const QString header = QString::fromLatin1(c.reply);
    // An empty header leaves out the marker as well, so the whole reply is code and the function
    // id comes from the caller's session, 81.
    Serve(QStringLiteral(R"(123&{"Parameters":[]})"),
          header.isEmpty() ? code : header + kSubroutineMarker + code);
    EXPECT_EQ(f.Call("MYFN", {}).ResultString, QString::fromLatin1(c.seen));
  }
}

TEST_F(RegisteredFunctionRoad, AnUnregisteredNameAnswersNothing) {
  // Taken before the call, since the comparison at the end is about what this call lends: an
  // unknown name must borrow nothing.
  const qsizetype lent = f.layer.lentFor.size();
  const TAllResultTypeExtended r = f.Call("NOTREGISTERED", {S("1")});
  EXPECT_EQ(r.ResultString, "");
  EXPECT_EQ(r.TypeResult, "STRING");
  EXPECT_TRUE(r.ResultBoolean1);
  EXPECT_TRUE(r.Errors.isEmpty());
  EXPECT_EQ(f.layer.lentFor.size(), lent);
}

TEST_F(RegisteredFunctionRoad, FailuresBeforeTheChildAreLoggedWhenDebugging) {
  f.compiler->InProduction = true;  // the database road, but the run has no database
  f.compiler->DEBUG = true;
  const TAllResultTypeExtended r = f.Call("MYFN", {});
  EXPECT_TRUE(r.ResultString.startsWith("0,No database for this run. Error : "))
      << r.ResultString.toStdString();
  EXPECT_FALSE(r.ResultBoolean1);
  // The station message carries the bare reason, while the result has the "0," prefix and the
  // wrapped error.
  EXPECT_EQ(f.service.stationMessages,
            QStringList{"Compiler Subroutine Main : No database for this run"});
  // The failure happens before any child starts, and what was lent by then must still go back.
  EXPECT_EQ(f.layer.handedBack.size(), f.layer.lentFor.size());
}

TEST(SubroutineReply, HeaderFieldsAreReadWhole) {
  // Uses the lowest and highest 64-bit values as ids. The third header field "x" is ignored, and
  // the text after a second marker is dropped from the code.
  const TSubroutineReply r =
      ReadSubroutineReply(QStringLiteral("-9223372036854775808::"
                                         "9223372036854775807::x") +
                          kSubroutineMarker + "code" + kSubroutineMarker + "dropped");
  EXPECT_TRUE(r.HasHeader);
  EXPECT_EQ(r.OwnerAccountID, std::numeric_limits<qint64>::min());
  EXPECT_EQ(r.FunctionID, std::numeric_limits<qint64>::max());
  EXPECT_EQ(r.Code, "code");
  // Without the marker a "::" has no meaning, and the text is returned whole as code.
  EXPECT_EQ(ReadSubroutineReply("plain ::code").Code, "plain ::code");
  // In order: one above the 64-bit maximum, a space before the first number, a space before the
  // second, and an empty owner. Each must throw and not be trimmed or read as zero.
  for (const char* bad : {"9223372036854775808::1", " 1::2", "1:: 2", "::2"})
    EXPECT_THROW(ReadSubroutineReply(QString::fromLatin1(bad) + kSubroutineMarker),
                 interp::EZRException)
        << bad;
  // With no arguments the array is still present, just empty.
  EXPECT_EQ(RegisteredParametersText({}), R"({"Parameters":[]})");
}

}  // namespace
}  // namespace zr::builtins::test
