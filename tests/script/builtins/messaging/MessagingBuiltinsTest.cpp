// The messaging family without a network: mail recipients and refusals, push value checks, the
// WebSocket register, and the account and money built-ins over the recording services.
#include <gtest/gtest.h>

#include <QMutex>
#include <thread>

#include "script/builtins/frame/ArrayStore.h"
#include "script/services/WebSocketClients.h"
#include "tests/support/script/SocialFixture.h"

namespace zr::builtins::test {
namespace {

// Base of the messaging fixtures: it fills script arrays in the compiler and builds the long
// argument list of SENDEMAIL, so a test states only what it varies.
class MessagingBuiltinsTest : public ::testing::Test {
 protected:
  void Array(const char* name, const QStringList& items) {
    // The array is created on first use, and a later call with the same name replaces the whole
    // list in dimension 0.
    ArrayDimension(*f.compiler, FindOrCreateArray(*f.compiler, QString::fromLatin1(name)), 0) =
        items;
  }
  // The last three parameters are names of script arrays, not the recipients themselves, so Array
  // must have filled them before the call unless the refusal of an unknown array is what is
  // tested.
  std::vector<Arg> Mail(const char* names, const char* addresses, const char* replyTo = nullptr) {
    std::vector<Arg> args = {S("user"),
                             S("secret"),
                             S("smtp.example"),
                             S("587"),
                             S("Subject"),
                             S("FN"),
                             S("FU"),
                             S("FT"),
                             S("FD"),
                             S("Display"),
                             S("from@example.org"),
                             S("<b>Body</b>"),
                             S(names),
                             S(addresses)};
    // Left out altogether when null, so the built-in sees fourteen arguments and not an empty
    // fifteenth.
    if (replyTo) args.push_back(S(replyTo));
    return args;
  }

  SocialFixture f;
};

TEST_F(MessagingBuiltinsTest, SendEmailGivesEachMailItsOwnRecipients) {
  Array("names1", {"Ann"});
  Array("addr1", {"ann@example.org"});
  Array("names2", {"Bob", "Cy"});
  Array("addr2", {"bob@example.org", "cy@example.org"});
  Array("reply", {"desk@example.org"});
  // The array was stored as names1 and is asked for as NAMES1, so array names are found whatever
  // their case.
  TAllResultTypeExtended r = f.Call("SENDEMAIL", Mail("NAMES1", "addr1", "reply"));
  EXPECT_EQ(r.ResultString, "1, Sent");
  r = f.Call("SENDEMAIL", Mail("names2", "addr2"));
  EXPECT_EQ(r.ResultString, "1, Sent");
  ASSERT_EQ(f.service.mails.size(), 2u);
  EXPECT_EQ(f.service.mails[0].RecipientsAdresses, QStringList{"ann@example.org"});
  EXPECT_EQ(f.service.mails[0].RecipientsReplyToAdresses, QStringList{"desk@example.org"});
  EXPECT_EQ(f.service.mails[1].RecipientsAdresses,
            (QStringList{"bob@example.org", "cy@example.org"}));
  // The first mail had a reply address and this one names no reply array. An empty list shows that
  // nothing is carried over from one call to the next.
  EXPECT_TRUE(f.service.mails[1].RecipientsReplyToAdresses.isEmpty());
  EXPECT_EQ(f.service.mails[1].Host, "smtp.example");
  EXPECT_EQ(f.service.mails[1].MailBody, "<b>Body</b>");

  // A failure to send comes back as a normal answer with ResultBoolean1 true, whereas the missing
  // arrays in the next test raise and make it false.
  f.service.mailFailure = QStringLiteral("Connection refused");
  r = f.Call("SENDEMAIL", Mail("names2", "addr2"));
  EXPECT_EQ(r.ResultString, "0, Connection refused");
  EXPECT_TRUE(r.ResultBoolean1);
}

// Each row names one array that does not exist, and the message must give both that array and the
// parameter it was meant for.
TEST_F(MessagingBuiltinsTest, SendEmailArrayRefusals) {
  Array("names", {"Ann", "Bob"});
  Array("addrs", {"a@x.org", "b@x.org", "c@x.org"});
  const struct {
    std::vector<Arg> args;
    const char* message;
  } missing[] = {
      {Mail("X", "addrs"), "0. Array \"X\" not found for RecipientsNames"},
      {Mail("names", "Y"), "0. Array \"Y\" not found for RecipientsAdresses"},
      {Mail("names", "addrs", "Z"), "0. Array \"Z\" not found for RecipientsReplyToAdresses"},
  };
  for (const auto& m : missing) {
    const TAllResultTypeExtended r = f.Call("SENDEMAIL", m.args);
    EXPECT_FALSE(r.ResultBoolean1);
    // Only the start is compared, because more text follows the "Error : " part. Errors holds the
    // same message inside its own wrapping and is compared in full.
    EXPECT_TRUE(r.ResultString.startsWith(QString::fromUtf8(m.message) + ". Error : "))
        << r.ResultString.toStdString();
    EXPECT_EQ(r.Errors,
              QStringLiteral("Unexpected error in function SENDEMAIL. [ ") + m.message + "]");
  }
  // The arrays are resolved before the service is called, so none of the refusals recorded a mail.
  EXPECT_TRUE(f.service.mails.empty());

  // The runtime's sender refuses the unequal lists before it reaches any server.
  interp::test::FakeServiceObject plain;
  // Replaces the recording service, which accepts any mail, for the two names against three
  // addresses. The object lives only until the end of this test, so calls through f must stay
  // inside it.
  f.compiler->ServerObjectLight = &plain;
  const TAllResultTypeExtended r = f.Call("SENDEMAIL", Mail("names", "addrs"));
  EXPECT_EQ(r.ResultString, "0, Recipients Names Count different from Recipients Adresses Count");
}

// The first row has three bad values and is refused for AppID. Mending one value per row then
// brings up UserID and Priority, which fixes the order of those checks. The last two rows show
// that an AppID of 0 and an empty TerminalLink are refused as well.
TEST_F(MessagingBuiltinsTest, PushValueChecksInOrder) {
  const struct {
    std::vector<Arg> args;
    const char* tail;
  } cases[] = {
      {{S("x"), S("y"), S("H"), S("B"), S("L"), S("M"), S("z")}, "(AppID is Invalid)]"},
      {{S("5"), S("y"), S("H"), S("B"), S("L"), S("M"), S("z")}, "(UserID is Invalid)]"},
      {{S("5"), S("7"), S("H"), S("B"), S("L"), S("M"), S("z")}, "(Priority is Invalid)]"},
      {{S("0"), S("7"), S("H"), S("B"), S("L"), S("M"), S("3")}, "(AppID is Invalid)]"},
      {{S("5"), S("7"), S("H"), S("B"), S(""), S("M"), S("3")}, "(TerminalLink is Invalid)]"},
  };
  for (const auto& c : cases) {
    const TAllResultTypeExtended r = f.Call("SENDPUSHNOTIFICATION", c.args);
    EXPECT_FALSE(r.ResultBoolean1);
    EXPECT_EQ(r.Errors,
              QStringLiteral("Unexpected error in function SENDPUSHNOTIFICATION. [Invalid "
                             "parameters value for function call [SENDPUSHNOTIFICATION") +
                  c.tail + u']');
  }
  const TAllResultTypeExtended r =
      f.Call("SENDPUSHNOTIFICATION", {S("5"), S("7"), S("H"), S("B"), S("L"), S("M")});
  // Six arguments are one too few. The count refusal quotes the full signature, so only its end is
  // compared.
  EXPECT_TRUE(r.Errors.endsWith("CoverItemData : String); //-Return String 0=Sent]"))
      << r.Errors.toStdString();
}

// Connection without a network: it answers with its own name and what it was asked to do, so a
// test can read from the reply which entry was used and with which data.
class RecordingConnection final : public IWebSocketConnection {
 public:
  explicit RecordingConnection(QString name) : name_(std::move(name)) {}
  TAllResultTypeExtended Connect(interp::TRunState&, const QString& json) override {
    return Answer("connect " + json);
  }
  TAllResultTypeExtended WriteData(interp::TRunState&, const QString& data) override {
    return Answer("write " + data);
  }
  TAllResultTypeExtended DisConnect(interp::TRunState&, const QString&) override {
    connected_ = false;
    return Answer(QStringLiteral("closed"));
  }
  bool IsConnected() const override { return connected_; }

 private:
  TAllResultTypeExtended Answer(const QString& what) {
    TAllResultTypeExtended r;
    // An exclamation mark in the data asks for a failure: "hello" gives true and "bad!" gives
    // false, with the message built the same way.
    r.ResultBoolean = !what.contains(u'!');
    r.ResultString = name_ + u' ' + what;
    connected_ = true;
    return r;
  }
  // The spelling used when the entry was made. Later calls under another case still answer with
  // it, which shows that they reached the same entry.
  QString name_;
  bool connected_ = false;
};

// The register of connections is not part of the fixture and outlives a test, so it is emptied and
// given a factory before each test and put back afterwards.
class WebSocketBuiltinsTest : public MessagingBuiltinsTest {
 protected:
  void SetUp() override {
    // Entries left from before would keep connections made by another factory, and Count would
    // start above 0.
    WebSocketClients().Clear();
    WebSocketClients().SetFactory(
        [](const QString& name) { return std::make_unique<RecordingConnection>(name); });
  }
  void TearDown() override {
    WebSocketClients().Clear();
    // One test installs a factory that refers to its own local variables, so no factory may stay
    // in place once a test is over.
    WebSocketClients().SetFactory({});
  }
};

TEST_F(WebSocketBuiltinsTest, NamesIgnoreCaseAndAnswersCarryTheStatus) {
  // Writing or disconnecting under an unknown name answers this text and creates no entry; only
  // connecting does.
  const QString missing = "{\"Status\":\"False\",\"Messsage\":\"Connect object not found\"}";
  EXPECT_EQ(f.Call("WEBSOCKETCLIENTWRITEDATA", {S("ws1"), S("x")}).ResultString, missing);
  EXPECT_EQ(f.Call("WEBSOCKETCLIENTDISCONNECT", {S("ws1")}).ResultString, missing);
  EXPECT_EQ(f.Call("WEBSOCKETCLIENTCONNECT", {S("ws1"), S("{\"Url\":\"u\"}")}).ResultString,
            "{\"Status\":\"True\",\"Messsage\":\"ws1 connect {\"Url\":\"u\"}\"}");
  // Replies to write and disconnect have a blank after the comma, while replies to connect and the
  // not-found text have none. The whole text is compared, so the blank matters.
  EXPECT_EQ(f.Call("WEBSOCKETCLIENTWRITEDATA", {S("WS1"), S("hello")}).ResultString,
            "{\"Status\":\"True\", \"Messsage\":\"ws1 write hello\"}");
  EXPECT_EQ(f.Call("WEBSOCKETCLIENTWRITEDATA", {S("Ws1"), S("bad!")}).ResultString,
            "{\"Status\":\"False\", \"Messsage\":\"ws1 write bad!\"}");
  EXPECT_EQ(f.Call("WEBSOCKETCLIENTDISCONNECT", {S("WS1")}).ResultString,
            "{\"Status\":\"True\", \"Messsage\":\"ws1 closed\"}");
  // Disconnecting keeps the entry.
  EXPECT_EQ(f.Call("WEBSOCKETCLIENTCONNECT", {S("WS1"), S("{}")}).ResultString,
            "{\"Status\":\"True\",\"Messsage\":\"ws1 connect {}\"}");
  // ws1, WS1 and Ws1 were all used above and share one entry.
  EXPECT_EQ(WebSocketClients().Count(), 1);

  // A wrong argument count raises and clears ResultBoolean1, unlike the missing connection above,
  // which is an ordinary answer.
  const TAllResultTypeExtended r = f.Call("WEBSOCKETCLIENTCONNECT", {S("ws1")});
  EXPECT_FALSE(r.ResultBoolean1);
  EXPECT_TRUE(r.ResultString.startsWith(
      "Invalid parameters count for function call [WEBSOCKETCLIENTCONNECT(WebSocketName, "
      "ParametersJSON : String)]. Error : "));
}

// Eight threads ask for the same few names in two spellings. The register must make one entry per
// name, and the factory count shows that no extra connection was built and then thrown away.
TEST_F(WebSocketBuiltinsTest, ConcurrentConnectsLeaveOneEntryPerName) {
  QMutex made;
  int factoryCalls = 0;
  WebSocketClients().SetFactory([&](const QString& name) {
    // The counter has its own lock, so the test does not depend on the register calling the
    // factory from one thread at a time.
    QMutexLocker lock(&made);
    ++factoryCalls;
    return std::make_unique<RecordingConnection>(name);
  });
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([t] {
      // The remainder gives five names, conn0 to conn4, with even threads using capitals and odd
      // ones small letters. With "shared" added below, 8 threads and 200 rounds still come to 6
      // entries.
      for (int round = 0; round < 200; ++round)
        WebSocketClients().FindOrCreate(
            (t % 2 ? QStringLiteral("conn%1") : QStringLiteral("CONN%1")).arg(round % 5));
      WebSocketClients().FindOrCreate(t % 2 ? QStringLiteral("shared") : QStringLiteral("SHARED"));
    });
  // Once all threads have ended, the counter can be read without its lock, and the locals that the
  // factory refers to are still alive.
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(WebSocketClients().Count(), 6);
  EXPECT_EQ(factoryCalls, 6);
}

// Without a factory the connect call fails with an exception, reported in the outer "Compiler
// function [Exception]" form, and no half-made entry is left in the register.
TEST_F(WebSocketBuiltinsTest, WithoutAClientImplementationConnectFailsOuter) {
  WebSocketClients().SetFactory({});
  const TAllResultTypeExtended r = f.Call("WEBSOCKETCLIENTCONNECT", {S("a"), S("{}")});
  EXPECT_EQ(r.Errors,
            "Compiler function [Exception] WEBSOCKETCLIENTCONNECT :WebSocket clients are not "
            "available");
  EXPECT_EQ(WebSocketClients().Count(), 0);
}

// Starts with owner 9 in production, the pair that passes the access gates, so a test changes only
// the gate it wants to see closed.
class AccountBuiltinsTest : public MessagingBuiltinsTest {
 protected:
  void SetUp() override {
    f.service.session.OwnerAccountID = 9;
    f.compiler->InProduction = true;
  }
};

// Registration runs on an object borrowed from the layer and not on the session's own service,
// which must record no call. Each borrowed object has to be handed back, whether the call
// succeeds, fails or raises.
TEST_F(AccountBuiltinsTest, RegistrationUsesABorrowedObjectAndHandsItBack) {
  TAllResultTypeExtended ok;
  ok.ResultBoolean = true;
  ok.ResultString = QStringLiteral("Welcome");
  // The numbers are told apart in the reply: ResultInteger becomes AccountID, ResultInteger1
  // becomes UserID, and ResultString1 becomes LanguageID.
  ok.ResultInteger = 5;
  ok.ResultInteger1 = 7;
  ok.ResultString1 = QStringLiteral("fr");
  f.layer.pooled.Answer("ACCOUNT_REGISTRATION_USSD", ok);
  // The loans are compared as whole lists below, so anything recorded earlier has to go first.
  f.layer.lentFor.clear();
  f.layer.handedBack.clear();
  TAllResultTypeExtended r = f.Call("ACCOUNT_REGISTRATION", {S("237"), S("699000000")});
  EXPECT_EQ(r.ResultString,
            "{\"Status\":\"OK\",\"Message\":\"Welcome\",\"AccountID\":\"5\",\"UserID\":\"7\","
            "\"LanguageID\":\"fr\"}");
  // Only two arguments were given. The other four reach the service as 0, 0, false and false.
  EXPECT_EQ(f.layer.pooled.Calls(),
            QStringList{"ACCOUNT_REGISTRATION_USSD(237|699000000|0|0|false|false)"});
  EXPECT_TRUE(f.service.Calls().isEmpty());
  EXPECT_EQ(f.layer.lentFor, QStringList{"db=zr_test"});
  ASSERT_EQ(f.layer.handedBack.size(), 1);
  EXPECT_EQ(f.layer.handedBack[0].first, &f.layer.pooled);
  EXPECT_EQ(f.layer.handedBack[0].second, 1);

  // ResultBoolean is left unset, which reads as Failed. The service still supplies a language
  // here, but the failure reply must leave it empty and show 0 for both numbers.
  TAllResultTypeExtended failed;
  failed.ResultString = QStringLiteral("PhoneNumber is invalid");
  failed.ResultString1 = QStringLiteral("fr");
  f.layer.pooled.Answer("ACCOUNT_REGISTRATION_USSD", failed);
  r = f.Call("ACCOUNT_REGISTRATION", {S("237"), S("1")});
  EXPECT_EQ(r.ResultString,
            "{\"Status\":\"Failed\",\"Message\":\"PhoneNumber is invalid\",\"AccountID\":\"0\","
            "\"UserID\":\"0\",\"LanguageID\":\"\"}");

  // A raising service still hands its object back.
  f.layer.pooled.Raise("ACCOUNT_REGISTRATION_USSD", QStringLiteral("lost connection"));
  r = f.Call("ACCOUNT_REGISTRATION", {S("237"), S("1")});
  EXPECT_EQ(r.ResultString, "0,lost connection");
  // One for each of the three calls made so far, including the one that raised.
  EXPECT_EQ(f.layer.handedBack.size(), 3);
}

// Each row breaks one condition and meets the others, so the text tells which gate stopped the
// call: owner, production, argument types or count, empty value, or the database switch.
TEST_F(AccountBuiltinsTest, GatesInTheirOrder) {
  const struct {
    qint64 owner;
    bool production;
    const char* name;
    std::vector<Arg> args;
    const char* text;
  } cases[] = {
      {5,
       true,
       "ACCOUNT_REGISTRATION",
       {S("237"), S("1")},
       "Your account has no access to this Function \"ACCOUNT_REGISTRATION\"."},
      {9,
       false,
       "ACCOUNT_REGISTRATION",
       {S("237"), S("1")},
       "\"ACCOUNT_REGISTRATION\" works only on production."},
      {9,
       true,
       "ACCOUNT_REGISTRATION",
       {S("237"), I("1")},
       "Invalid parameters type for function call [ACCOUNT_REGISTRATION(CountryPhoneCode, "
       "UssdPhoneNumber : String)]"},
      {9,
       true,
       "ACCOUNT_REGISTRATION",
       {S(""), S("1")},
       "Invalid parameters value for function call [ACCOUNT_REGISTRATION(CountryPhoneCode, "
       "UssdPhoneNumber : String)]"},
      {5,
       true,
       "GETFINANCIALOPERATORLASTTRANSACTIONID",
       {I("3")},
       "0:::Access denied to this function (GETFINANCIALOPERATORLASTTRANSACTIONID) for your "
       "account."},
      {9,
       false,
       "GETFINANCIALOPERATORLASTTRANSACTIONID",
       {I("3")},
       "Alerte : GETFINANCIALOPERATORLASTTRANSACTIONID works only on production."},
      {9,
       true,
       "GETFINANCIALOPERATORLASTTRANSACTIONID",
       {S("3")},
       "Invalid parameters type for function call "
       "[GETFINANCIALOPERATORLASTTRANSACTIONID(OperatorID : Integer)]"},
      {9,
       true,
       "GETFINANCIALOPERATORLASTTRANSACTIONID",
       {},
       "Invalid parameters count for function call "
       "[GETFINANCIALOPERATORLASTTRANSACTIONID(OperatorID : Integer)]"},
      {9,
       true,
       "GETUPDATEDIDS",
       {S("t"), S("1"), S("f"), S("v"), S(",")},
       "Database not enabled for Function \"GETUPDATEDIDS\"."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Set for every row, because the rows need different pairs and SetUp ran only once for the
    // whole table.
    f.service.session.OwnerAccountID = c.owner;
    f.compiler->InProduction = c.production;
    const TAllResultTypeExtended r = f.Call(c.name, c.args);
    EXPECT_FALSE(r.ResultBoolean1);
    EXPECT_EQ(r.Errors,
              QStringLiteral("Unexpected error in function ") + c.name + ". [" + c.text + "]");
  }
  // Every gate comes before the work: no refusal reached the service or a borrowed object.
  EXPECT_TRUE(f.service.Calls().isEmpty());
  EXPECT_TRUE(f.layer.pooled.Calls().isEmpty());
}

TEST_F(AccountBuiltinsTest, ServiceAnswersReshaped) {
  TAllResultTypeExtended next;
  next.ResultInteger = 42;
  f.service.Answer("GetFinancialOperatorLastTransactionID", next);
  TAllResultTypeExtended r = f.Call("GETFINANCIALOPERATORLASTTRANSACTIONID", {I("3")});
  // The number is given twice, as ResultInteger and as text, with TypeResult naming the integer.
  EXPECT_EQ(r.TypeResult, "INTEGER");
  EXPECT_EQ(r.ResultInteger, 42);
  EXPECT_EQ(r.ResultString, "42");

  TAllResultTypeExtended updated;
  updated.ResultBoolean = true;
  updated.ResultString = QStringLiteral("4,6");
  f.service.Answer("GetUpdatedIDs", updated);
  f.compiler->DatabaseEnabled = true;
  r = f.Call("GETUPDATEDIDS", {S("zrtable"), S("4,5,6"), S("Name"), S("a|b|c"), S("|")});
  EXPECT_EQ(r.ResultString, "{\"Status\":\"True\", \"Message\":\"4,6\"}");
  // An exception here is swallowed: the caller gets an empty result and empty Errors, without the
  // "0," form that other built-ins use.
  f.service.Raise("GetUpdatedIDs", QStringLiteral("gone"));
  r = f.Call("GETUPDATEDIDS", {S("zrtable"), S("4"), S("Name"), S("a"), S("|")});
  EXPECT_EQ(r.ResultString, "");
  EXPECT_EQ(r.Errors, "");

  TAllResultTypeExtended status;
  status.ResultString = QStringLiteral("1:::Paid");
  f.service.Answer("CheckPaymentStatus", status);
  // The status text is passed on unchanged. The list at the end shows how the account is chosen:
  // owner 9 is sent as 0, while owner 50 is sent as 50.
  EXPECT_EQ(f.Call("CHECKPAYMENTSTATUS", {S("77")}).ResultString, "1:::Paid");
  f.service.session.OwnerAccountID = 50;
  f.Call("CHECKPAYMENTSTATUS", {S("78")});
  // A simulation session is refused before the service is called, so 79 is missing from the list
  // at the end. So is abc, which gets a "0:::" answer.
  f.service.session.IsSimulationSession = 1;
  r = f.Call("CHECKPAYMENTSTATUS", {S("79")});
  EXPECT_EQ(r.Errors,
            "Unexpected error in function CHECKPAYMENTSTATUS. [[CHECKPAYMENTSTATUS "
            "works on real session only; //Return String]]");
  f.service.session.IsSimulationSession = 0;
  r = f.Call("CHECKPAYMENTSTATUS", {S("abc")});
  EXPECT_TRUE(r.ResultString.startsWith("0:::CHECKPAYMENTSTATUS ")) << r.ResultString.toStdString();

  TAllResultTypeExtended mtn;
  mtn.ResultBoolean = true;
  mtn.ResultString = "r";
  mtn.ResultString1 = "d";
  mtn.ResultString2 = "req";
  mtn.ResultString3 = "resp";
  f.service.Answer("MTNSubscribeProduct", mtn);
  const std::vector<Arg> eight = {S("sp"), S("pw"), S("2376"), S("P1"),
                                  S("1"),  S("op"), S("ch"),   S("0")};
  // The reply joins a leading 1 or 0, taken from ResultBoolean, with the four result texts in
  // order, separated by ":::". Unsubscribing below uses the same form with 0.
  EXPECT_EQ(f.Call("MTNSUBSCRIBEPRODUCT", eight).ResultString, "1:::r:::d:::req:::resp");
  mtn.ResultBoolean = false;
  f.service.Answer("MTNUnSubscribeProduct", mtn);
  EXPECT_EQ(f.Call("MTNUNSUBSCRIBEPRODUCT", eight).ResultString, "0:::r:::d:::req:::resp");

  TAllResultTypeExtended reply;
  reply.ResultString = QStringLiteral("switched");
  f.service.Answer("ApiSwitchRequest", reply);
  EXPECT_EQ(f.Call("APISWITCHREQUEST", {S("<r/>"), S("/sw"), S("http://api")}).ResultString,
            "switched");

  // The complete list of calls in order, so an extra or missing call fails too. The recorder also
  // joins arguments with a bar: "a|b|c||" is the value list a|b|c followed by the separator
  // argument, itself a bar. The bar that closes the last entry stands before an empty fourth
  // argument.
  EXPECT_EQ(f.service.Calls(), (QStringList{"GetFinancialOperatorLastTransactionID(3)",
                                            "GetUpdatedIDs(zrtable|4,5,6|Name|a|b|c||)",
                                            "GetUpdatedIDs(zrtable|4|Name|a||)",
                                            "CheckPaymentStatus(0|77)", "CheckPaymentStatus(50|78)",
                                            "MTNSubscribeProduct(sp|pw|2376|P1|1|op|ch|0)",
                                            "MTNUnSubscribeProduct(sp|pw|2376|P1|1|op|ch|0)",
                                            "ApiSwitchRequest(<r/>|/sw|http://api|)"}));
}

// This service implements none of the calls and raises "is not available on this client" for them.
// The table fixes how each built-in turns that into an answer: "0:::" with the function's name, a
// bare "0,", or an empty text.
TEST_F(AccountBuiltinsTest, StandInAnswersEachExceptionForm) {
  interp::test::FakeServiceObject plain;
  // The session belongs to the service object, so the new one needs owner 9 again; the production
  // flag sits in the compiler and still holds from SetUp.
  plain.session.OwnerAccountID = 9;
  f.compiler->ServerObjectLight = &plain;
  // GETUPDATEDIDS must pass its database gate here, or it would be refused before reaching the
  // service.
  f.compiler->DatabaseEnabled = true;
  const std::vector<Arg> eight = {S("a"), S("b"), S("c"), S("d"), S("e"), S("f"), S("g"), S("h")};
  const struct {
    const char* name;
    std::vector<Arg> args;
    const char* answer;
  } cases[] = {
      {"CHECKPAYMENTSTATUS",
       {S("1")},
       "0:::CHECKPAYMENTSTATUS CheckPaymentStatus is not available on this client"},
      {"MTNSUBSCRIBEPRODUCT", eight,
       "0:::MTNSUBSCRIBEPRODUCT MTNSubscribeProduct is not available on this client"},
      {"APISWITCHREQUEST",
       {S("r"), S("u"), S("d")},
       "0:::APISWITCHREQUEST ApiSwitchRequest is not available on this client"},
      {"GETFINANCIALOPERATORLASTTRANSACTIONID",
       {I("3")},
       "0,GetFinancialOperatorLastTransactionID is not available on this client"},
      {"GETUPDATEDIDS", {S("t"), S("1"), S("f"), S("v"), S(",")}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TAllResultTypeExtended r = f.Call(c.name, c.args);
    EXPECT_EQ(r.ResultString, c.answer);
    // True even for the empty answer, so an exception from the service does not count as a raised
    // script error.
    EXPECT_TRUE(r.ResultBoolean1);
  }
}

// Goes through the checks from the outside in: argument types and count first, then the receiver,
// then the balance. Each call gets one step further than those it follows.
TEST_F(AccountBuiltinsTest, CreditTransferChecksAndDatabaseRoad) {
  const char* sig =
      "(PhoneNumber : String, FinancialCode : String, Amount : Integer, CreditType : Integer, "
      "Currency : String)]";
  TAllResultTypeExtended r =
      f.Call("CREDIT_TRANSFER", {I("699"), S("1234"), I("500"), I("1"), S("XAF")});
  EXPECT_EQ(r.Errors, QStringLiteral("Unexpected error in function CREDIT_TRANSFER. [Invalid "
                                     "parameters type \"PhoneNumber\" for function call "
                                     "[CREDIT_TRANSFER") +
                          sig + u']');
  // The amount has to be an integer argument. The text "500" is refused by type and is not
  // converted.
  r = f.Call("CREDIT_TRANSFER", {S("699"), S("1234"), S("500"), I("1"), S("XAF")});
  EXPECT_TRUE(r.Errors.contains("\"Amount\"")) << r.Errors.toStdString();
  r = f.Call("CREDIT_TRANSFER", {S("699"), S("1234"), I("500"), I("1")});
  EXPECT_EQ(r.Errors,
            "Unexpected error in function CREDIT_TRANSFER. [Invalid parameter count for function "
            "call [CREDIT_TRANSFER(PhoneNumber : String, FinancialCode : String, Amount : Integer, "
            "CreditType : Integer, Currency : String)); //Return String]]");

  // Production: nobody with the number, then a balance below the amount.
  r = f.Call("CREDIT_TRANSFER", {S("699"), S("1234"), I("500"), I("1"), S("XAF")});
  // No answer has been prepared for the phone number look-up yet, so it finds nobody and the call
  // stops before the balance.
  EXPECT_EQ(r.ResultString, "0, User not found on ZR.");
  TAllResultTypeExtended users;
  // Two users share the number, and the call still goes on to the balance check.
  users.ResultString = QStringLiteral("12,13");
  f.service.Answer("GetUsersFromPhoneNumber", users);
  TAllResultTypeExtended balance;
  // One below the 500 asked for, so the refusal comes from the comparison and not from an empty
  // account.
  balance.ResultDouble = 499;
  f.service.Answer("GetUserBalance", balance);
  r = f.Call("CREDIT_TRANSFER", {S("699"), S("1234"), I("500"), I("1"), S("XAF")});
  EXPECT_EQ(r.ResultString, "0, Insufficient balance to deposit.");
  // The balance asked for is that of the paying owner 9 in the currency of the call. It is the
  // last call recorded, so nothing was moved after the refusal.
  EXPECT_EQ(f.service.Calls().last(), "GetUserBalance(9|XAF|1)");
  EXPECT_FALSE(r.Errors.contains("1234"));
}

}  // namespace
}  // namespace zr::builtins::test
