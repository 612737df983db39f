// The SMS family off the database: each built-in's request text on the simulator's listener
// (path, query and body bytes), the reply unchanged, and what is refused before anything is sent.
#include <gtest/gtest.h>

#include "tests/script/builtins/tablerows/AccountFamiliesFixture.h"
#include "tools/platform-sim/BusinessListener.h"

namespace zr::builtins::test {
namespace {

// Runs the messaging built-ins without a database, so that they post to a server: here a local
// listener with a fixed reply for each of two paths. A case makes a fixture for the calling
// account, points the session at the listener, calls the built-in and compares the outcome with
// what the listener recorded. The listener is new for each test, so an empty request list means
// that the test sent nothing. Body fields are joined by ampersands and known only by their
// position.
const QString kSms = QStringLiteral("/ZR/BUSINESS/COMPILER/SMS/SEND");
const QString kP2P = QStringLiteral("/ZR/BUSINESS/COMPILER/P2PSMS/SEND");

class SmsRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::BusinessTable table;
    // The ü checks that a reply with a non-ASCII letter comes back unchanged.
    table.insert(kSms, {200, QStringLiteral("1 sms queued ü"), {}, {}});
    table.insert(kP2P, {200, QStringLiteral("p2p queued"), {}, {}});
    listener = std::make_unique<sim::BusinessListener>(table);
    ASSERT_TRUE(listener->Start());
  }

  std::unique_ptr<sim::BusinessListener> listener;
};

TEST_F(SmsRoad, EachBuiltinPostsItsFieldsToItsPath) {
  // The first header is cut to 11 letters, ABCDEFGHIJK. A non-zero option such as 3 or 1 is sent
  // as 12, and 0 or none as 0. SENDZRSROOT doubles a plain 88 into 88:88. In the peer calls an
  // empty sender becomes 0; an empty group becomes 0 for SENDZRSP2P but stays blank for
  // SENDZRSP2P2.
  const struct {
    const char* name;
    QStringList args;
    qint64 owner;
    QString path;
    const char* body;
  } cases[] = {
      {"SENDSMS",
       {"0699112233", "Hello", "ABCDEFGHIJKLMNO"},
       57,
       kSms,
       "0699112233&Hello&ABCDEFGHIJK&0&0"},
      {"SENDSMS", {"0699112233", "Hello", "H", "3"}, 57, kSms, "0699112233&Hello&H&12&0"},
      {"SENDSMS", {"0699112233", "Hello", "H", "0"}, 57, kSms, "0699112233&Hello&H&0&0"},
      // The option is read only from exactly four arguments.
      {"SENDSMS", {"0699112233", "Hello", "H", "3", "x"}, 57, kSms, "0699112233&Hello&H&0&0"},
      // An "&" in a field would shift the fields after it.
      {"SENDSMS", {"$1F", "a&b", "H&I"}, 57, kSms, "$1F&a b&H I&0&0"},
      {"SENDZRS", {"57", "hi"}, 57, kSms, "57&hi&&0&1&&0:0"},
      {"SENDZRS", {"57", "hi", "1", "img", "4:2", "extra"}, 57, kSms, "57&hi&&12&1&img&4:2"},
      {"SENDZRSROOT", {"88", "yo", "1"}, 57, kSms, "88:88&yo&&12&1&&0:0"},
      {"SENDZRSP2P", {"", "5", "hey", "img", "1:2", ""}, 9, kP2P, "0&5&hey&img&1:2&0&0"},
      {"SENDZRSP2P", {"3", "5", "hey", "", "", "7", "1"}, 9, kP2P, "3&5&hey&&&7&1"},
      {"SENDZRSP2P2", {"", "12", "B", "", "3", "", "7", ""}, 9, kP2P, "0&12&B&&3&0&7&&0&&0"},
      {"SENDZRSP2P2",
       {"1", "2", "B", "i", "3", "4", "5", "6", "", "2030-01-01", "8"},
       9,
       kP2P,
       "1&2&B&i&3&4&5&6&0&2030-01-01&8"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name + (u' ' + k.args.join(u'|')).toStdString());
    AccountFamiliesFixture f(k.owner);
    f.service.session.ServerAdress = listener->HostPort();
    const TAllResultTypeExtended r = f.CallTexts(k.name, k.args);
    EXPECT_EQ(r.ResultString, k.path == kSms ? "1 sms queued ü" : "p2p queued");
    EXPECT_EQ(r.TypeResult, "STRING");
    // Requests adds up over the loop, so the last one belongs to this case.
    const sim::BusinessRecord sent = listener->Requests().back();
    EXPECT_EQ(sent.method, "POST");
    // The listener masks the password it was sent.
    EXPECT_EQ(sent.target, k.path + "?MyAccountID=" + QString::number(k.owner) + "&Password=***");
    EXPECT_EQ(sent.body, QString::fromUtf8(k.body));
    EXPECT_TRUE(sent.acceptEncoding.contains("deflate"));
  }
}

TEST_F(SmsRoad, BodyAndHeaderTravelInTheSystemCodePage) {
  AccountFamiliesFixture f(57);
  f.service.session.ServerAdress = listener->HostPort();
  f.CallTexts("SENDSMS", {"0699112233", "café €", "Épicerie du coin"});
  const sim::BusinessRecord sent = listener->Requests().back();
  // These are Windows-1252 bytes: é is E9, É is C9 and the euro sign is 80, one byte each. The
  // header is cut after 11 characters, at the end of "du".
  EXPECT_EQ(sent.bodyBytes, QByteArray("0699112233&caf\xe9 \x80&\xc9picerie du&0&0"));
  EXPECT_EQ(sent.version, "HTTP/1.1");
  EXPECT_EQ(sent.contentType, "text/xml; charset=utf-8");
  // The length counts encoded bytes, 33 here; the same text in UTF-8 would take 37.
  EXPECT_EQ(sent.contentLength, QString::number(sent.bodyBytes.size()));
}

TEST_F(SmsRoad, RefusalsSendNothing) {
  // The black-listed number is the one case that is no failure: it answers as pending with the
  // flag true, yet sends nothing. The peer calls for 57 carry enough arguments, so the account
  // alone is the cause; the one for 9 has five where six are needed. SENDSMSFROMUSERCREDIT is
  // refused as obsolete even without arguments.
  const struct {
    const char* name;
    QStringList args;
    qint64 owner;
    const char* answer;
    bool failed;
  } cases[] = {
      {"SENDSMS", {"", "Hello", "H"}, 57, "Invalid Phone Number", true},
      {"SENDSMS", {"69x", "Hello", "H"}, 57, "Invalid Phone Number", true},
      {"SENDSMS", {"0699000000", "Hello", "H"}, 57, "1 sms pending.", false},
      {"SENDSMS",
       {"0699", "Hello"},
       57,
       "Invalid parameters count for function call [SENDSMS(Phonenumber : String, String(SMS "
       "Body), String(SMS Header))]",
       true},
      {"SENDZRSP2P",
       {"1", "2", "b", "", "", ""},
       57,
       "Your Business Account not permited to use this function. This is a system function",
       true},
      {"SENDZRSP2P2",
       {"1", "2", "b", "", "", "", "", ""},
       57,
       "Your Business Account not permited to use this function. This is a system function",
       true},
      {"SENDZRSP2P",
       {"1", "2", "b", "", ""},
       9,
       "Invalid parameters count for function call [SENDZRSP2P(FromUserID, ToUserID, Body : "
       "String; ImageID : String; ThirdParty: String (ThirdPartyID:ThirdPartyIDType:AdsID), "
       "GroupID : String, SystemMsg : String)]",
       true},
      {"SENDSMSFROMUSERCREDIT",
       {},
       57,
       "Deprecated (Obsolete) function call [SENDSMSFROMUSERCREDIT(String(Phone number), "
       "String(SMS Body), String(SMS Header))]",
       true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name + (u' ' + k.args.join(u'|')).toStdString());
    AccountFamiliesFixture f(k.owner);
    f.service.session.ServerAdress = listener->HostPort();
    f.run.layer.blackListedSMS = QStringList{"0699000000"};
    const TAllResultTypeExtended r = f.CallTexts(k.name, k.args);
    EXPECT_EQ(Head(r), k.answer);
    EXPECT_EQ(r.ResultBoolean1, !k.failed);
    if (k.failed) {
      EXPECT_EQ(r.Errors, "Unexpected error in function " + QString::fromLatin1(k.name) + ". [" +
                              k.answer + "]");
    }
  }
  // Checked once after the loop: the listener outlives the cases, so a request from any of them
  // would still be here.
  EXPECT_TRUE(listener->Requests().empty());
}

TEST_F(SmsRoad, AnOptionThatIsNoIntegerOrAServerThatIsDownIsReported) {
  AccountFamiliesFixture f(57);
  f.service.session.ServerAdress = listener->HostPort();
  // The option is converted before anything is sent, so the exception leaves the listener's record
  // empty.
  EXPECT_EQ(f.CallTexts("SENDZRS", {"57", "hi", "yes"}).ResultString,
            "0,Compiler function [Exception] SENDZRS :'yes' is not a valid integer value");
  EXPECT_TRUE(listener->Requests().empty());
  // Port 1 on this machine, where no server is expected, makes the connection fail.
  f.service.session.ServerAdress = QStringLiteral("127.0.0.1:1");
  const TAllResultTypeExtended r = f.CallTexts("SENDSMS", {"0699112233", "Hello", "H"});
  EXPECT_FALSE(r.Errors.isEmpty());
  EXPECT_EQ(r.ResultString, "0," + r.Errors);
  // Unlike a refusal, a failed connection leaves this flag true; the failure shows in Errors and
  // in the leading 0.
  EXPECT_TRUE(r.ResultBoolean1);
}

}  // namespace
}  // namespace zr::builtins::test
