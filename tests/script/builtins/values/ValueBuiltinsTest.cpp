// The value family behind the frame: checks and messages, the web-payment queue, operator
// numbers as JSON, the environment, session flags, the database switch, pauses, geocoding,
// number texts and the ticket row's gates, over doubles of the layer, protocol and services.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <stdexcept>
#include <thread>

#include "platform/settings/RegionalSettings.h"
#include "script/builtins/values/ValueBuiltins.h"
#include "script/interpreter/Errors.h"
#include "script/services/ActiveDatabase.h"
#include "script/services/ValueProtocol.h"
#include "tests/support/script/BuiltinArgs.h"
#include "tests/support/script/BuiltinsFixture.h"
#include "tests/support/script/RecordingAccountServices.h"

namespace zr::builtins::test {
namespace {

// Runs the value functions by name and compares the answer record with literal texts.
// ValueServiceObject stands in for the services: it notes account calls and database switches, and
// owns the ValueProtocolDouble that answers geocoding and hexadecimal reading. Web payments
// collect in the runtime layer instead. ValueBuiltinsTest joins these in a fixture built anew for
// each test and swaps the shared regional settings for its lifetime. A test sets up its double,
// makes the call, then reads both the answer and what was recorded, and the records add up until
// the test ends.
class ValueProtocolDouble final : public interp::IServiceProtocol, public IValueProtocol {
 public:
  QString CreateGuidZR2() override { return {}; }
  QString ZRScriptCommentsFilter(const QString& s) override { return s; }
  QString USSD_NEXT(interp::TUssdMenu&, bool) override { return {}; }
  TAllResultTypeExtended ReverseGeocode(const QString& latitude,
                                        const QString& Longitude) override {
    // Noted before the throw, so a lookup that fails is recorded as well.
    asked.append(latitude + u'|' + Longitude);
    // A text in raise wins over geocoded: as long as it is set, every lookup throws.
    if (!raise.isEmpty()) throw std::runtime_error(raise.toStdString());
    return geocoded;
  }
  // Drops one leading "$" and reads the rest in base 16. No success flag is taken, so unreadable
  // or overflowing text gives 0 here, and the -1 that HexadecimalTexts expects has to come from
  // the built-in itself.
  qint64 HexaToUInt64(const QString& Str) const override {
    return qint64((Str.startsWith(u'$') ? Str.mid(1) : Str).toULongLong(nullptr, 16));
  }
  QStringList asked;
  TAllResultTypeExtended geocoded;
  QString raise;
};

class ValueServiceObject final : public interp::test::FakeServiceObject,
                                 public RecordingAccountServices,
                                 public IActiveDatabase {
 public:
  // The constructor body runs after the protocol member has been built, so the base receives a
  // finished object.
  ValueServiceObject() { UseProtocol(protocol); }
  void SetActiveDatabase(const QString& DatabaseName) override {
    // The name is noted before a refusal is thrown, so switched also lists databases that were
    // refused.
    switched.append(DatabaseName);
    if (!refuse.isEmpty()) throw interp::EDatabaseError(refuse);
  }
  ValueProtocolDouble protocol;
  QStringList switched;
  // Empty means the switch succeeds; otherwise this is the message of the database error thrown.
  QString refuse;
};

class ValueBuiltinsTest : public ::testing::Test {
 protected:
  ValueBuiltinsTest() : f(&RegisterValueBuiltins) {
    // Owner 9 is let through by OMAPIWEBPLACEPAYMENT, while the payment test shows owner 20 being
    // refused.
    f.service.session.OwnerAccountID = 9;
    // The regional settings outlive the fixture, so the current ones have to be copied before they
    // are replaced. The destructor puts them back even when a test fails, which keeps a changed
    // decimal separator out of later tests.
    saved_ = settings::Regional();
    settings::SetRegional(settings::FormatSettings::Invariant());
  }
  ~ValueBuiltinsTest() override { settings::SetRegional(saved_); }

  TAllResultTypeExtended Call(const char* name, const std::vector<Arg>& args) {
    std::vector<interp::TiExpressionRecord> records = Records(args);
    return f.executor.AssignFunctions(*f.run.compiler, QString::fromLatin1(name), records, false);
  }
  interp::test::FakeRuntimeLayer& Layer() { return f.run.layer; }

  FamilyFixture<ValueServiceObject> f;

 private:
  settings::FormatSettings saved_;
};

// The frame puts this text around a message raised by a function body.
// FloatValueHasNoCatalogueLine runs a body directly and therefore sees the inner message alone.
QString Wrapped(const char* name, const QString& inner) {
  return "Unexpected error in function " + QString::fromLatin1(name) + ". [" + inner + "]";
}

TEST_F(ValueBuiltinsTest, CountAndTypeFailuresLeaveTheAnswerEmpty) {
  const std::vector<Arg> six{S("u"), S("t"), S("p"), S("6"), S("5"), S("c")};
  // The messages are compared character for character, odd wording included, because they are what
  // a script gets to see. For MYGAMESSETTLETICKETS the count is checked at four arguments, and the
  // two type rows then each spoil one argument: an integer TicketID, then a text CreditType.
  const struct {
    const char* name;
    std::vector<Arg> args;
    QString message;
  } cases[] = {
      {"OMAPIWEBPLACEPAYMENT",
       {S("u"), S("t"), S("p"), S("6"), S("5")},
       "Invalid parameters count for function call [OMAPIWEBPLACEPAYMENT(WebURL, PayToken, "
       "ZRPaymentID, PhoneNumber, Amount, PayCode : String)]"},
      {"ZRTRANSACTIONINTEGRITYID",
       {S("1"), S("2"), S("3"), S("4"), S("5"), S("6"), S("7"), S("8"), S("9")},
       "Invalid parameters count for function call [ZRTRANSACTIONINTEGRITYID(NEng, AccountID, "
       "TransferAccountIDFrom, TransferAccountIDTo, EntryAmount, ExitAmount, Currency, "
       "TransactionType, IDDateTime, Options : String)]"},
      {"CREATEFINANCIALOPERATORID",
       {},
       "Invalid parameters count for function call [CREATEFINANCIALOPERATORID(OperatorID : "
       "String)]"},
      {"MYGAMESSETTLETICKETS",
       {S("1"), S("c"), I("0")},
       "No parameter for function call [MYGAMESSETTLETICKETS(TicketID : String, FinancialCode : "
       "String, CreditType : Integer, PartialPercentage : Integer); //Return String]"},
      {"MYGAMESSETTLETICKETS",
       {I("1"), S("c"), I("0"), I("0")},
       "Invalid parameters type \"TicketID\" for function call [MYGAMESSETTLETICKETS(TicketID : "
       "String, FinancialCode : String, CreditType : Integer)]"},
      {"MYGAMESSETTLETICKETS",
       {S("1"), S("c"), S("0"), I("0")},
       "Invalid parameters type \"CreditType\" for function call [MYGAMESSETTLETICKETS(TicketID "
       ": String, FinancialCode : String, CreditType : Integer)]"},
      {"GETZRENVIRONMENTVARIABLES",
       {S("x")},
       "No parameters for function call [GETZRENVIRONMENTVARIABLES]"},
      {"ISACTIVESESSION", {S("x")}, "Function call needs no argument [ISACTIVESESSION()]"},
      {"SESSIONSETACTIVEDATABASE",
       {},
       "Invalid parameters count for function call [SESSIONSETACTIVEDATABASE(DatabaseName : "
       "String); //Return  Integer]"},
      {"SLEEP", {S("5")}, "Invalid parameters type for function call [SLEEP(ADuration : Integer)]"},
      {"REVERSEGEOCODE",
       {S("4")},
       "Invalid parameters count for function call [REVERSEGEOCODE(latitude, Longitude : String)] "
       ": Return String"},
      {"REVERSEGEOCODE",
       {S("4"), D("9.7")},
       "Invalid parameters type for function call [REVERSEGEOCODE(latitude, Longitude : String)]"},
      {"ISVALIDDIGIT",
       {S("1"), S("2")},
       "Invalid parameters count for function call [ISVALIDDIGIT(String)] : Return String "
       "(1=Digit)"},
      {"HEXATOUINT64",
       {},
       "Invalid parameters count for function call [HEXATOUINT64(ADuration : String); //Return  "
       "Integer]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    const TAllResultTypeExtended r = Call(c.name, c.args);
    EXPECT_EQ(r.Errors, Wrapped(c.name, c.message));
    // Nothing stands before ". Error : " because the body had set no answer yet. Refusals in the
    // payment test differ: there the refusal text comes first.
    EXPECT_EQ(r.ResultString, ". Error : " + r.Errors);
    EXPECT_FALSE(r.ResultBoolean1);
  }
  // Checked once after the loop, this shows that none of the failing calls reached an account
  // service or queued a payment.
  EXPECT_TRUE(f.service.Calls().isEmpty());
  EXPECT_TRUE(Layer().webPayments.empty());
}

TEST_F(ValueBuiltinsTest, WebPaymentsArePlacedForThePlatformOnly) {
  // Six arguments are required and a seventh is tolerated: "ignored" appears in no field of the
  // queued payment.
  const std::vector<Arg> args{
      S("https://pay.example/p"), S("tok"), S("41"), S("699"), S("500"), S("1234"), S("ignored")};
  const TAllResultTypeExtended placed = Call("OMAPIWEBPLACEPAYMENT", args);
  EXPECT_EQ(placed.ResultString, "1, Placed");
  EXPECT_TRUE(placed.ResultBoolean1);
  ASSERT_EQ(Layer().webPayments.size(), 1u);
  const TWebPayment& p = Layer().webPayments.front();
  EXPECT_EQ(QStringList({p.WebURL, p.PayToken, p.ZRPaymentID, p.PhoneNumber, p.Amount, p.PayCode}),
            QStringList({"https://pay.example/p", "tok", "41", "699", "500", "1234"}));

  // The first row has valid arguments and fails on the owner alone. The second leaves both
  // PhoneNumber and PayCode empty and expects the phone message, so an empty PayCode must not be
  // reported ahead of it.
  const struct {
    qint64 owner;
    std::vector<Arg> args;
    QString answer;
  } refused[] = {
      {20, args, "Your account has no access to this Function \"OMAPIWEBPLACEPAYMENT\"."},
      {9,
       {S("u"), S("t"), S("p"), S(""), S("5"), S("")},
       "Invalid PhoneNumber in function OMAPIWEBPLACEPAYMENT"},
      {9,
       {S(""), S("t"), S("p"), S("6"), S("5"), S("c")},
       "Invalid WebURL in function OMAPIWEBPLACEPAYMENT"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.answer.toStdString());
    f.service.session.OwnerAccountID = c.owner;
    const TAllResultTypeExtended r = Call("OMAPIWEBPLACEPAYMENT", c.args);
    EXPECT_EQ(r.Errors, Wrapped("OMAPIWEBPLACEPAYMENT", c.answer));
    // The refusal text appears twice, first as the answer itself and again inside the wrapped
    // error.
    EXPECT_EQ(r.ResultString, c.answer + ". Error : " + r.Errors);
  }
  // Still the one payment placed at the start, so no refusal added to the queue.
  EXPECT_EQ(Layer().webPayments.size(), 1u);
}

TEST_F(ValueBuiltinsTest, OperatorNumbersAsJson) {
  const auto answer = [](bool ok, qint64 id, const char* message) {
    TAllResultTypeExtended r;
    r.ResultBoolean = ok;
    r.ResultInteger = id;
    r.ResultString = QString::fromLatin1(message);
    return r;
  };
  // The service's three result fields become Status, TransactionID and Message. An id is written
  // even when Status is False, and a quote inside the message is escaped with a backslash so that
  // the JSON stays well formed.
  const struct {
    TAllResultTypeExtended drawn;
    QString json;
  } cases[] = {
      {answer(true, 17, "Successfull"),
       R"j({"Status":"True", "TransactionID":"17", "Message":"Successfull"})j"},
      {answer(false, 1, "Unknowed OperatorID"),
       R"j({"Status":"False", "TransactionID":"1", "Message":"Unknowed OperatorID"})j"},
      {answer(false, 0, "Invalid OperatorID (0)"),
       R"j({"Status":"False", "TransactionID":"0", "Message":"Invalid OperatorID (0)"})j"},
      {answer(false, 0, R"j(Bad "quote")j"),
       R"j({"Status":"False", "TransactionID":"0", "Message":"Bad \"quote\""})j"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json.toStdString());
    f.service.Answer("GetFinancialOperatorLastTransactionID", c.drawn);
    const TAllResultTypeExtended r = Call("CREATEFINANCIALOPERATORID", {S("36")});
    EXPECT_EQ(r.ResultString, c.json);
    // ResultBoolean carries the service's outcome, while ResultBoolean1 stays true even for
    // "Unknowed OperatorID": the call itself worked, only the operator was refused.
    EXPECT_EQ(r.ResultBoolean, c.drawn.ResultBoolean);
    EXPECT_TRUE(r.ResultBoolean1);
  }
  EXPECT_EQ(f.service.Calls().last(), "GetFinancialOperatorLastTransactionID(36)");

  const TAllResultTypeExtended text = Call("CREATEFINANCIALOPERATORID", {S("abc")});
  // Only the start is compared, since the answer goes on after the conversion message.
  EXPECT_TRUE(text.ResultString.startsWith("0,'abc' is not a valid integer value"));
  EXPECT_FALSE(text.ResultBoolean1);

  f.service.session.IsSimulationSession = 1;
  // Counted after the earlier calls, so an unchanged number proves that the simulated call stopped
  // before the service. It passes "abc" again and gets the production message, which shows that
  // the simulation check comes before the number conversion.
  const int calls = int(f.service.Calls().size());
  const TAllResultTypeExtended simulated = Call("CREATEFINANCIALOPERATORID", {S("abc")});
  EXPECT_EQ(simulated.Errors,
            Wrapped("CREATEFINANCIALOPERATORID", "Function works only in production"));
  EXPECT_EQ(f.service.Calls().size(), calls);
}

TEST_F(ValueBuiltinsTest, IntegrityIdAndTicketRowReachTheirServices) {
  TAllResultTypeExtended hash;
  hash.ResultString = QStringLiteral("*ABC");
  f.service.Answer("ZRTransactionIntegrityID", hash);
  const TAllResultTypeExtended r =
      Call("ZRTRANSACTIONINTEGRITYID",
           {S("1"), S("2"), S("3"), S("4"), S("5"), S("6"), S("XAF"), S("0"), S("99"), S("o")});
  EXPECT_EQ(r.ResultString, "*ABC");
  // The double joins the arguments with "|", so this pins both their order and that all ten arrive
  // unchanged.
  EXPECT_EQ(f.service.Calls().last(), "ZRTransactionIntegrityID(1|2|3|4|5|6|XAF|0|99|o)");
  // From here the service throws, and the built-in turns the exception into an answer of "0,"
  // followed by the message.
  f.service.Raise("ZRTransactionIntegrityID", "lost connection");
  const TAllResultTypeExtended lost =
      Call("ZRTRANSACTIONINTEGRITYID",
           {S("1"), S("2"), S("3"), S("4"), S("5"), S("6"), S("XAF"), S("0"), S("99"), S("o")});
  EXPECT_TRUE(lost.ResultString.startsWith("0,lost connection"));

  // 101 is the first whole percentage above the range. The refusal is an ordinary answer with
  // ResultBoolean1 true, unlike the count and type failures of the same function.
  const TAllResultTypeExtended ticket =
      Call("MYGAMESSETTLETICKETS", {S("5"), S("code"), I("0"), I("101")});
  EXPECT_EQ(ticket.ResultString, "0, Ticket settle percentage MUST be between 0 and 100.");
  EXPECT_TRUE(ticket.ResultBoolean1);
}

TEST_F(ValueBuiltinsTest, EnvironmentOfTheRunAndItsLayer) {
  TiCompiler& compiler = *f.run.compiler;
  compiler.ZRPlatform = QStringLiteral("PF_COUNTER_DESK");
  // An empty platform must still appear in the JSON as a key with an empty value.
  compiler.ZRPlatform1.clear();
  compiler.CanCode = true;
  compiler.InDevelopment = true;
  Layer().appActiveHost = QStringLiteral("h1");
  Layer().appActivePort = QStringLiteral("8443");
  Layer().appBuildNumber = QStringLiteral("B7");
  // The whole text is compared, so key order and spacing count: there is no space after the
  // commas, unlike in the operator number JSON. Flags are written as text, "-1" for true and "0"
  // for false.
  EXPECT_EQ(Call("GETZRENVIRONMENTVARIABLES", {}).ResultString,
            R"j({"Compiler_Source_Version":"256","Compiler_Commercial_Version":"2.0",)j"
            R"j("CompilerPlatform":"PF_COUNTER_DESK","CompilerPlatform1":"","Self.CanCode":"-1",)j"
            R"j("InDevelopment":"-1","AppActiveHost":"h1","AppActivePort":"8443",)j"
            R"j("AppBuildNumber":"B7"})j");
  // The values are read at each call, so a second call on the same compiler shows the changes. The
  // build number now holds a quote to check that it is escaped.
  compiler.InDevelopment = false;
  Layer().appBuildNumber = QStringLiteral("B\"8");
  const QString json = Call("GETZRENVIRONMENTVARIABLES", {}).ResultString;
  EXPECT_TRUE(json.contains(R"j("InDevelopment":"0")j"));
  EXPECT_TRUE(json.endsWith(R"j("AppBuildNumber":"B\"8"})j")) << json.toStdString();
}

TEST_F(ValueBuiltinsTest, SessionFlags) {
  f.service.session.IsActiveSession = 1;
  f.service.session.IsSimulationSession = 0;
  const TAllResultTypeExtended active = Call("ISACTIVESESSION", {});
  EXPECT_EQ(active.ResultInteger, 1);
  EXPECT_EQ(active.ResultString, "1");
  EXPECT_EQ(active.TypeResult, "INTEGER");
  const TAllResultTypeExtended simulation = Call("ISSIMULATIONSESSION", {});
  EXPECT_EQ(simulation.ResultInteger, 0);
  EXPECT_EQ(simulation.ResultString, "0");
  // With no service object the answer is -1, which a script can tell apart from 0 for a session
  // that is not active.
  f.run.compiler->ServerObjectLight = nullptr;
  const TAllResultTypeExtended none = Call("ISACTIVESESSION", {});
  EXPECT_EQ(none.ResultInteger, -1);
  EXPECT_EQ(none.ResultString, "-1");
}

TEST_F(ValueBuiltinsTest, DatabaseSwitch) {
  const TAllResultTypeExtended done = Call("SESSIONSETACTIVEDATABASE", {S("zr_second")});
  EXPECT_EQ(done.ResultString, "1, Done");
  EXPECT_EQ(done.ResultInteger, 1);
  EXPECT_EQ(f.service.switched, QStringList{"zr_second"});
  f.service.refuse = QStringLiteral("Unknown database 'nope'");
  const TAllResultTypeExtended refused = Call("SESSIONSETACTIVEDATABASE", {S("nope")});
  // The database error becomes a plain answer, "0," plus the message with no ". Error : " after
  // it, and ResultBoolean1 stays true. A script has to look at the leading 0 or at ResultInteger.
  EXPECT_EQ(refused.ResultString, "0,Unknown database 'nope'");
  EXPECT_EQ(refused.ResultInteger, 0);
  EXPECT_TRUE(refused.ResultBoolean1);
}

TEST_F(ValueBuiltinsTest, SleepWaitsUnlessNegativeOrAborted) {
  // The duration comes back as the integer result, negative values included: -5 returns -5 at
  // once, while 30 must take at least 30 milliseconds.
  const struct {
    const char* duration;
    qint64 answer;
  } quick[] = {{"0", 0}, {"-5", -5}, {"30", 30}};
  for (const auto& c : quick) {
    SCOPED_TRACE(c.duration);
    QElapsedTimer clock;
    clock.start();
    const TAllResultTypeExtended r = Call("SLEEP", {I(c.duration)});
    EXPECT_EQ(r.ResultInteger, c.answer);
    EXPECT_TRUE(r.ResultString.isEmpty());
    EXPECT_LT(clock.elapsed(), 10000);  // milliseconds, not the seconds "30" would be
    // For -5 the lower bound is raised to 0, as no time needs to pass.
    EXPECT_GE(clock.elapsed(), qMax<qint64>(c.answer, 0));
  }
  // Sleep blocks the calling thread, so the abort flag has to be set from a second one. After
  // about 100 milliseconds it should end a wait of 60000, and the limit of 5000 leaves room for a
  // slow machine.
  std::thread abort([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    f.run.compiler->Aborted = true;
  });
  QElapsedTimer clock;
  clock.start();
  Call("SLEEP", {I("60000")});
  // A thread that is still joinable when destroyed ends the program, so it is joined before the
  // test can leave this scope.
  abort.join();
  EXPECT_LT(clock.elapsed(), 5000);
}

TEST_F(ValueBuiltinsTest, ReverseGeocodeAnswers) {
  ValueProtocolDouble& geocoder = f.service.protocol;
  geocoder.geocoded.ResultBoolean = true;
  geocoder.geocoded.ResultString = QStringLiteral("Rue 12, Yaounde");
  // The coordinates reach the geocoder as typed, decimal commas included, and the third argument
  // is dropped.
  TAllResultTypeExtended r = Call("REVERSEGEOCODE", {S("4,05"), S("9,7"), S("extra")});
  EXPECT_TRUE(r.ResultBoolean);
  EXPECT_EQ(r.ResultString, "Rue 12, Yaounde");
  EXPECT_EQ(geocoder.asked, QStringList{"4,05|9,7"});

  geocoder.geocoded.ResultBoolean = false;
  geocoder.geocoded.ResultString = QStringLiteral("-3, Extraction Error");
  r = Call("REVERSEGEOCODE", {S("4"), S("9")});
  EXPECT_FALSE(r.ResultBoolean);
  EXPECT_EQ(r.ResultString, "-3, Extraction Error");

  // The double still reports false from the previous step, yet the result is true. The geocoder's
  // flag is therefore not always copied: the "-3, Extraction Error" answer turned it false, this
  // text does not.
  geocoder.geocoded.ResultString = QStringLiteral("Could not connect");
  r = Call("REVERSEGEOCODE", {S("4"), S("9")});
  EXPECT_TRUE(r.ResultBoolean);  // as the platform check left it
  EXPECT_EQ(r.ResultString, "Could not connect");
  EXPECT_TRUE(r.ResultBoolean1);

  // An exception from the geocoder is swallowed: the script gets "0" and Errors stays empty, so
  // the cause is not passed on.
  geocoder.raise = QStringLiteral("boom");
  r = Call("REVERSEGEOCODE", {S("4"), S("9")});
  EXPECT_EQ(r.ResultString, "0");
  EXPECT_TRUE(r.Errors.isEmpty());
}

TEST_F(ValueBuiltinsTest, NumberTexts) {
  // The separator decides: "12.5" is a number with a point and is refused with a comma, where
  // "12,5" is the valid form. Exponents such as "1e3" count as numbers, and empty text does not.
  const struct {
    const char* name;
    const char* text;
    QChar separator;
    QString answer;  // "*" ending: a prefix
  } cases[] = {
      {"ISVALIDDIGIT", "12.5", u'.', "1"},
      {"ISVALIDDIGIT", "1e3", u'.', "1"},
      {"ISVALIDDIGIT", "12,5", u',', "1"},
      {"ISVALIDDIGIT", "12.5", u',', "0,'12.5' is not a valid floating point value"},
      {"ISVALIDDIGIT", "", u'.', "0,'' is not a valid floating point value"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.text);
    // Each case starts from the invariant settings, so the separator of the case before does not
    // carry over.
    settings::FormatSettings regional = settings::FormatSettings::Invariant();
    regional.DecimalSeparator = c.separator;
    settings::SetRegional(regional);
    const TAllResultTypeExtended r = Call(c.name, {S(c.text)});
    EXPECT_EQ(r.ResultString, c.answer);
    EXPECT_EQ(r.TypeResult, "STRING");
    EXPECT_TRUE(r.ResultBoolean1);
  }
}

// Without a catalogue line the frame refuses the name; the body answers as ISVALIDDIGIT does
// where an executor runs it by name.
TEST_F(ValueBuiltinsTest, FloatValueHasNoCatalogueLine) {
  const TAllResultTypeExtended framed = Call("GETFLOATVALUE", {S("3.75")});
  EXPECT_EQ(framed.Errors, "Function [GETFLOATVALUE] is not a compiler registered function");
  // The registry still holds the body although the frame refuses the name. The assertion stops the
  // test on null, because the loop below dereferences the pointer.
  const interp::TBuiltinBody* body = f.registry.Find(QStringLiteral("GETFLOATVALUE"));
  ASSERT_NE(body, nullptr);
  // A text that is not a number fills both the answer and Errors, whereas an argument of the wrong
  // type sets only Errors and leaves the answer empty.
  const struct {
    Arg arg;
    QString answer, errors;
  } cases[] = {
      {S("3.75"), "1", ""},
      {S("3,75"), "0,'3,75' is not a valid floating point value",
       "'3,75' is not a valid floating point value"},
      {I("3"), "", "Invalid parameters type for function call [GETFLOATVALUE(String)]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer.toStdString());
    std::vector<interp::TiExpressionRecord> args = Records({c.arg});
    // The body fills a record it is handed, so each case needs a new one; otherwise the error of
    // the case before could remain in it.
    TAllResultTypeExtended r = interp::InitialBuiltinResult();
    (*body)(*f.run.compiler, QStringLiteral("GETFLOATVALUE"), args, r);
    EXPECT_EQ(r.ResultString, c.answer);
    EXPECT_EQ(r.Errors, c.errors);
  }
}

TEST_F(ValueBuiltinsTest, HexadecimalTexts) {
  // A readable text puts its value in ResultInteger and leaves ResultString empty: "FF" is 15 * 16
  // + 15 = 255. A refused text gives -1 in both. "0x10" is refused although "$" is allowed as a
  // prefix, and the last text has 17 digits where 64 bits hold 16.
  const struct {
    const char* text;
    qint64 value;
    QString answer;
  } cases[] = {
      {"FF", 255, ""}, {"ff", 255, ""},    {"$FF", 255, ""}, {"$", -1, "-1"},
      {"", -1, "-1"},  {"0x10", -1, "-1"}, {"FG", -1, "-1"}, {"12345678901234567", -1, "-1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const TAllResultTypeExtended r = Call("HEXATOUINT64", {S(c.text)});
    EXPECT_EQ(r.ResultInteger, c.value);
    EXPECT_EQ(r.ResultString, c.answer);
    EXPECT_EQ(r.TypeResult, "INTEGER");
  }
}

}  // namespace
}  // namespace zr::builtins::test
