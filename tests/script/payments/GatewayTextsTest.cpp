// The gateway bodies and reply readers: what outside data can and cannot do to them.
#include <gtest/gtest.h>

#include "script/payments/gateways/ExternalPayLink.h"
#include "script/payments/gateways/GatewayBodies.h"
#include "script/payments/gateways/GatewayReplies.h"
#include "script/payments/gateways/OperatorSubscriptions.h"

namespace zr::payments {
namespace {

// The last value carries "&serviceKey=x". Its & and = come out as %26 and %3D, so a receiver still
// reads three fields and the text stays part of the e-mail. Spaces become + and not %20.
TEST(GatewayBodies, FormValuesCannotOpenAFieldOfTheirOwn) {
  EXPECT_EQ(FormBody({{"customerFirstName", "Ann & Co"},
                      {"date", "02/01/2025 10:00:00"},
                      {"customerEmail", "a@b.cm&serviceKey=x"}}),
            "customerFirstName=Ann+%26+Co&date=02%2F01%2F2025+10%3A00%3A00&customerEmail=a%40b.cm%"
            "26serviceKey%3Dx");
}

// "b" stands before "a" on purpose: a writer that sorts its keys, as QJsonObject does, would fail.
// The number 1 stays quoted, and slashes are not escaped.
TEST(GatewayBodies, JsonMembersKeepOrderAndStayStrings) {
  EXPECT_EQ(JsonStringsBody({{"b", "1"}, {"a", "say \"hi\"\\"}, {"url", "http://h/x?y=1"}}),
            R"({"b":"1","a":"say \"hi\"\\","url":"http://h/x?y=1"})");
}

// The form value is covered both between two fields and at the end, where no & closes it. In the
// JSON the value holds an escaped quote; stopping there would leave the 32 of the pin readable
// behind the stars.
TEST(GatewayBodies, SecretsAreRedactedWherevertheyStand) {
  EXPECT_EQ(RedactedForm("a=1&serviceKey=abc-1&b=2", "serviceKey"), "a=1&serviceKey=***&b=2");
  EXPECT_EQ(RedactedForm("serviceKey=abc", "serviceKey"), "serviceKey=***");
  EXPECT_EQ(RedactedJsonMember(R"({"pin":"4\"32","payToken":"PT"})", "pin"),
            R"({"pin":"***","payToken":"PT"})");
}

TEST(GatewayBodies, EnvelopeValuesAreEscapedAndTheUnsubscriptionCarriesItsType) {
  TSubscriptionFields f;
  f.spId = "SP1";
  f.PasswordDigest = "d";
  f.TimeStamp = "20250102030405";
  // Markup inside the number must arrive as text; unescaped, it would add an ID element to the
  // envelope.
  f.msisdn = "<ID>6&7</ID>";
  f.ProductID = "P'1";
  f.SchemaHost = "schema.test";
  f.VendorHost = "vendor.test";
  const QString sub = SubscriptionEnvelope(f, false);
  EXPECT_TRUE(sub.contains("<userID><ID>&lt;ID&gt;6&amp;7&lt;/ID&gt;</ID><type>0</type></userID>"));
  EXPECT_TRUE(sub.contains("<productID>P&apos;1</productID>"));
  EXPECT_TRUE(
      sub.contains("xmlns:loc=\"http://schema.test/schema/parlayx/subscribe/manage/"
                   "v1_0/local\""));
  EXPECT_TRUE(sub.contains("<loc:subscribeProductRequest><loc:subscribeProductReq>"));
  EXPECT_FALSE(sub.contains("extensionInfo"));
  // The envelope is a single line without line breaks.
  EXPECT_FALSE(sub.contains('\n'));
  // The flag turns the same fields into an unsubscription, which differs in its element names and
  // adds extensionInfo with the SubType; the subscription above must lack that block.
  const QString unsub = SubscriptionEnvelope(f, true);
  EXPECT_TRUE(
      unsub.contains("</subInfo><extensionInfo><namedParameters><key>SubType</key><value>"
                     "0</value></namedParameters></extensionInfo></loc:"
                     "unSubscribeProductReq></loc:unSubscribeProductRequest>"));
}

// A reader gives no value when the body is not a JSON object, even where the name occurs in it, as
// in the array. An inner member needs an object around it, so the string "payToken" under data
// does not count. Numbers keep their written form: 12.50 does not become 12.5.
TEST(GatewayReplies, MembersAreReadOnlyFromJsonObjects) {
  EXPECT_EQ(ReplyMember(R"({"access_token":"AT/1"})", "access_token"), "AT/1");
  EXPECT_EQ(ReplyMember(R"({"n":12.50,"b":true})", "n"), "12.50");
  EXPECT_EQ(ReplyMember(R"({"m":"caf\u00e9 \"x\""})", "m"), "café \"x\"");
  EXPECT_FALSE(ReplyMember("<html>200</html>", "access_token"));
  EXPECT_FALSE(ReplyMember(R"(["access_token"])", "access_token"));
  EXPECT_FALSE(ReplyInnerMember(R"({"data":"payToken"})", "data", "payToken"));
  const TInitReply init = ReadInitReply(R"({"message":"ok","data":{"payToken":"PT1"}})");
  EXPECT_EQ(init.Message, "ok");
  EXPECT_EQ(init.PayToken, "PT1");
  // An empty data object gives no token, not an empty one, so the caller can tell a refusal by it.
  EXPECT_FALSE(ReadInitReply(R"({"message":"no","data":{}})").PayToken);
}

// An incomplete reply yields nothing at all instead of a half-filled status. The last body holds
// its members at the top level and is refused because they must stand inside data.
TEST(GatewayReplies, WalletStatusNeedsItsThreeMembers) {
  const std::optional<TWalletStatus> full = ReadWalletStatus(
      R"({"data":{"txnid":"TX9","status":"FAILED","confirmtxnmessage":"c","inittxnmessage":"i"}})");
  ASSERT_TRUE(full);
  EXPECT_EQ(full->TxnID, "TX9");
  EXPECT_EQ(full->InitMessage, "i");
  EXPECT_FALSE(ReadWalletStatus(R"({"data":{"txnid":"TX9","status":"FAILED"}})"));
  EXPECT_FALSE(ReadWalletStatus(R"({"txnid":"TX9","status":"FAILED","confirmtxnmessage":"c"})"));
}

// The first status wins over the later X. An element that is not closed, or not there, reads as
// empty text, and a prefixed outer element does not hinder the search.
TEST(GatewayReplies, XmlAnswersGiveTheFirstElementsText) {
  const TStatusAnswer status = ReadStatusAnswer(
      "<r><status>SUCCESSFUL</status><transactionid>T9</transactionid><status>X</status></r>");
  EXPECT_EQ(status.Status, "SUCCESSFUL");
  EXPECT_EQ(status.TransactionID, "T9");
  EXPECT_EQ(ReadStatusAnswer("<status>").Status, "");
  const TSubscriptionAnswer sub = ReadSubscriptionAnswer(
      "<ns:x><result>22007201</result><resultDescription>Ok</"
      "resultDescription></ns:x>");
  EXPECT_EQ(sub.Result, "22007201");
  EXPECT_EQ(sub.Description, "Ok");
  EXPECT_EQ(ReadSubscriptionAnswer("<fault/>").Result, "");
}

// Amount and fee are added first and then rounded up to a whole number: 1000 + 25.5 = 1025.5 gives
// 1026 and 0.01 gives 1, while an exact 100 stays 100.
TEST(GatewayRules, ChargedTotalsRoundUp) {
  const std::tuple<double, double, const char*> cases[] = {
      {1000, 25.5, "1026"}, {100.2, 0, "101"}, {100, 0, "100"}, {0.01, 0, "1"}};
  for (const auto& [amount, fee, total] : cases) EXPECT_EQ(ChargedTotal(amount, fee), total);
  EXPECT_EQ(RequestTypeLabel(5), "Bills collect");
  // A type without a label gives empty text.
  EXPECT_EQ(RequestTypeLabel(9), "");
}

// The setting is compared as text: " 1" and "01", which a conversion to a number could read as 1,
// still lead to the test port, as does an empty value.
TEST(GatewayRules, ProductionPortOnlyForExactlyOne) {
  TGatewaySettings s;
  s.SubscriptionProductionPort = "5757";
  s.SubscriptionTestPort = "5656";
  for (const char* value : {"0", "", "yes", " 1", "01"})
    EXPECT_EQ(SubscriptionPort(s, value), "5656") << value;
  EXPECT_EQ(SubscriptionPort(s, "1"), "5757");
}

// The whole text must be host, colon and port. A scheme, user, path, fragment, blank or missing
// host is refused, as are a missing port and 99999, which exceeds the highest port 65535; port 1
// is accepted.
TEST(GatewayRules, SwitchLocationIsHostAndPortOnly) {
  for (const char* good : {"d.example:8080", "127.0.0.1:57576", "h:1"})
    EXPECT_TRUE(SwitchLocationValid(good)) << good;
  for (const char* bad : {"d.example", "d.example:80/x", "u@d.example:80", "d.example:99999", ":80",
                          "d.example:80#", "a b:80", "http://d.example:80"})
    EXPECT_FALSE(SwitchLocationValid(bad)) << bad;
}

}  // namespace
}  // namespace zr::payments
