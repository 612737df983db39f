// The airtime requests without a network: the service envelope and its signature, the bank's
// SOAP body and answer, the switch's JSON, which addresses may be contacted, missing settings.
#include <gtest/gtest.h>

#include "platform/settings/Settings.h"
#include "script/builtins/airtime/AirtimeExchange.h"
#include "script/builtins/airtime/AirtimeService.h"
#include "script/builtins/airtime/AirtimeSettings.h"
#include "script/builtins/airtime/ApiSwitch.h"
#include "script/builtins/airtime/BankBilling.h"
#include "script/interpreter/Errors.h"

namespace zr::builtins {
namespace {

// The stamp comes from a fixed date, so the digest in the expected text can be a constant. The
// same stamp is sent in the key element, which lets the receiver repeat the calculation with its
// own copy of the token.
TEST(AirtimeService, TheEnvelopeSignsLoginTokenAndStampWithoutSendingTheToken) {
  // Each part is padded with zeros to a fixed width: 5 March 2024, 9:07:02 becomes 20240305
  // followed by 090702.
  const QString stamp = AirtimeStamp(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 2)));
  EXPECT_EQ(stamp, "20240305090702");
  const QString body =
      AirtimeEnvelope("zandorel_tx", "527048276350", stamp, NumberInfoElements("237677000111"));
  // Comparing the whole text also fixes the element order: login, key and md5 come first, then the
  // elements passed in by the caller, unchanged, before the closing tag.
  EXPECT_EQ(body,
            "<xml><login>zandorel_tx</login><key>20240305090702</key>"
            "<md5>75ec4d29af86d696fa9e2cfffbc2a608</md5>"
            "<destination_msisdn>237677000111</destination_msisdn>"
            "<delivered_amount_info>1</delivered_amount_info>"
            "<return_service_fee>1</return_service_fee><action>msisdn_info</action></xml>");
  EXPECT_FALSE(body.contains("527048276350"));
}

// The holder name goes into the msisdn element. Unescaped, its "<b>" would open an element there
// and its "&" would begin an entity.
TEST(AirtimeService, TopUpElementsEscapeTheHolderName) {
  EXPECT_EQ(TopUpElements("Ama <b>&", "237677000111", "1000"),
            "<msisdn>Ama &lt;b&gt;&amp;</msisdn><sms>Zandorel</sms>"
            "<destination_msisdn>237677000111</destination_msisdn><product>1000</product>"
            "<delivered_amount_info>1</delivered_amount_info><action>topup</action>");
}

TEST(AirtimeService, NodesReadUpToTheNextTagAndAreEmptyWhenAbsent) {
  const QString answer = "<xml><error_code>0</error_code><operator>MTN <b>x</b></operator></xml>";
  EXPECT_EQ(AirtimeNode(answer, "error_code"), "0");
  // Reading stops at the next tag of whatever name, so the nested b element cuts the value short
  // and the space before it stays.
  EXPECT_EQ(AirtimeNode(answer, "operator"), "MTN ");
  EXPECT_EQ(AirtimeNode(answer, "error_txt"), "");
  // The full tag name has to match: "error" is only the beginning of error_code, so it finds
  // nothing. An absent node and an empty one both read as empty text.
  EXPECT_EQ(AirtimeNode(answer, "error"), "");
}

TEST(BankBilling, TheNetAmountRoundsHalvesToTheEvenNeighbour) {
  // The pairs fit a net amount of charge / 1.024. 2.56 gives 2.5 and goes down to 2, while 3.584
  // gives 3.5 and goes up to 4; plain rounding up would turn the first into 3.
  const std::pair<double, qint64> cases[] = {
      {2560, 2500}, {2.56, 2}, {3.584, 4}, {1024, 1000}, {0, 0}};
  for (const auto& [charge, net] : cases) EXPECT_EQ(BankNetAmount(charge), net) << charge;
}

TEST(BankBilling, TheBodyCarriesTheParamsTheAccountAndTheForwardAddress) {
  TBankBilling b;
  b.PayerPhone = "237690000001";
  // The charge is carried twice. The number becomes the net amount, 2560 / 1.024 = 2500, while the
  // text goes as it stands into the colon-separated category_id.
  b.ChargeAmount = 2560;
  b.ChargeText = "2560";
  b.CheckValue = "1a2b3c4d5e6f7a8b";
  b.PhoneNumber = "677000111";
  b.CurrencyAPI = "XAF";
  b.OperatorIDAPI = "OPX-1";
  b.AccountNumber = "ACC-1";
  b.VasNamespace = "http://vas.invalid/ns";
  b.VasPaymentUrl = "http://vas.invalid:7181/vas/cameroon";
  const QString body = BankBillingBody(b);
  EXPECT_TRUE(body.startsWith(
      "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" "
      "xmlns:vas=\"http://vas.invalid/ns\"><soapenv:Header/><soapenv:Body>"
      "<vas:payment clientID=\"mb\"><req><![CDATA[<params><BILLER_ID>ZR-173</BILLER_ID>"
      "<msisdn>ZR-237690000001</msisdn><amount>2500</amount><category_id>ZRInterfaces:::::"
      "Internal-Airtime:::::1a2b3c4d5e6f7a8b:::::677000111:2560:XAF:OPX-1</category_id>"
      "<product_id>1</product_id>"))
      << body.toStdString();
  // The forward address is no part of the XML: it follows the closing envelope tag after a marker.
  // The account number travels in a second CDATA section of its own.
  EXPECT_TRUE(body.endsWith(
      "<currency_code>XAF</currency_code></params>]]></req><custDetails><![CDATA[<params>"
      "<ACCOUNT_NO>ACC-1</ACCOUNT_NO><COUNTRY_CODE>CMR</COUNTRY_CODE></params>]]>"
      "</custDetails></vas:payment></soapenv:Body></soapenv:Envelope>*#ZREOLPKTSPT#*"
      "http://vas.invalid:7181/vas/cameroon"))
      << body.toStdString();

  // Inside CDATA the text "]]>" ends the section, so the rest of the value would become markup of
  // the envelope. The other fields are still those accepted above, so the currency alone causes
  // the refusal.
  b.CurrencyAPI = "X]]><evil/>";
  EXPECT_THROW(BankBillingBody(b), interp::EZRException);
}

TEST(BankBilling, OnlyPlainAccountNumbersAreSent) {
  // Accepted numbers stay text, so leading zeros are allowed. Refused are the empty number, a
  // space, markup, the CDATA end and a letter outside ASCII.
  const std::pair<const char*, bool> cases[] = {
      {"ACC-1", true},           {"0042", true},    {"", false},  {"A B", false},
      {"A</ACCOUNT_NO>", false}, {"ACC]]>", false}, {"é1", false}};
  for (const auto& [number, valid] : cases)
    EXPECT_EQ(BankAccountNumberValid(QString::fromUtf8(number)), valid) << number;
}

TEST(BankBilling, TheAnswerIsReadAfterItsEscapedTagsAreUndone) {
  const TBankAnswer a = ReadBankAnswer(
      "<soap><return>&lt;status&gt;SUCCESS&lt;/status&gt;&lt;message&gt;0---T7---OK;SUCCESS;r1"
      "&lt;/message&gt;</return></soap>");
  EXPECT_EQ(a.Status, "SUCCESS");
  EXPECT_EQ(a.Message, "0---T7---OK;SUCCESS;r1");
  // The message is split at "---" into exactly three parts: status, transactionId and message.
  // Semicolons inside the last part are left alone.
  EXPECT_EQ(BankMessageAsSwitchAnswer(a.Message).value_or("none"),
            "{\"status\":\"0\",\"transactionId\":\"T7\",\"message\":\"OK;SUCCESS;r1\"}");
  // Two parts or four give no value instead of a partly filled answer.
  EXPECT_FALSE(BankMessageAsSwitchAnswer("0---T7").has_value());
  EXPECT_FALSE(BankMessageAsSwitchAnswer("a---b---c---d").has_value());
  EXPECT_EQ(BankMessageAsSwitchAnswer("\"---\\---x").value_or(""),
            "{\"status\":\"\\\"\",\"transactionId\":\"\\\\\",\"message\":\"x\"}");
}

TEST(ApiSwitch, TheBodyKeepsItsMembersInOrderAndEscapesValues) {
  EXPECT_EQ(SwitchTopUpBody("677000111", "1000", "XAF", "OPX-1"),
            "{\"Phone\":\"677000111\",\"montant\":\"1000\",\"Currency\":\"XAF\","
            "\"OperatorID\":\"OPX-1\"}");
  // The quotes in the phone number are escaped, so it stays one value and can't add a member.
  // Empty currency and operator are still written, as empty strings.
  EXPECT_EQ(SwitchTopUpBody("6\",\"x", "1", "", ""),
            "{\"Phone\":\"6\\\",\\\"x\",\"montant\":\"1\",\"Currency\":\"\",\"OperatorID\":\"\"}");
}

TEST(ApiSwitch, AnswersAreObjectsWithOptionalMembers) {
  const TSwitchAnswer a = ReadSwitchAnswer("{\"status\":0,\"message\":\"OK\"}");
  // A numeric status is read as text, so 0 and "0" can be handled alike by callers.
  EXPECT_EQ(a.Status.value_or("?"), "0");
  EXPECT_EQ(a.Message.value_or("?"), "OK");
  EXPECT_FALSE(a.TransactionId.has_value());
  // A missing member is tolerated while reading; SwitchMember is the step that turns its absence
  // into an exception.
  EXPECT_THROW(SwitchMember(a.TransactionId, "transactionId"), interp::EZRException);
  for (const char* text : {"", "OK", "[1]", "\"s\"", "{"})
    EXPECT_THROW(ReadSwitchAnswer(QString::fromLatin1(text)), interp::EZRException) << text;
  EXPECT_EQ(SwitchTransactionId("{\"transactionId\":\"T1\"}"), "T1");
  // Unlike ReadSwitchAnswer, this lookup doesn't throw on text that isn't JSON but answers empty
  // text.
  EXPECT_EQ(SwitchTransactionId("<transactionId>T1</transactionId>"), "");
}

TEST(AirtimeExchange, OnlyHttpsOrLocalHttpWhereAllowedIsContacted) {
  struct Case {
    const char* Url;
    bool LoopbackHttp;
    bool Allowed;
  };
  // LoopbackHttp adds plain http for the local machine and nothing else. The host counts as a
  // whole: 127.evil.invalid begins like a loopback address but is an ordinary name.
  const Case cases[] = {{"https://airtime.invalid", false, true},
                        {"https://127.0.0.1:8443", false, true},
                        {"http://127.0.0.1:57576", true, true},
                        {"http://localhost:57576", true, true},
                        {"http://[::1]:57576", true, true},
                        {"http://127.0.0.1:57576", false, false},
                        {"http://gateway.invalid:57576", true, false},
                        {"http://127.evil.invalid", true, false},
                        {"ftp://127.0.0.1", true, false},
                        {"", true, false},
                        {"not a url", true, false}};
  for (const Case& c : cases)
    EXPECT_EQ(AirtimeUrlAllowed(QString::fromLatin1(c.Url), c.LoopbackHttp), c.Allowed) << c.Url;
  TAirtimePost post;
  post.Url = "http://gateway.invalid/ZR/UBA";
  post.LoopbackHttp = true;
  EXPECT_THROW(AirtimePost(post), interp::EZRException);
}

TEST(AirtimeSettings, LoginAndTokenKeepTheirValuesAndEmptyAddressesRefuse) {
  settings::Settings& s = settings::Settings::instance();
  // AirtimeSetting takes just a name and reads the shared settings, so the address is blanked here
  // to make the refusal independent of earlier values.
  s.SetDeployment("BankGatewayUrl", QString());
  EXPECT_EQ(AirtimeSetting("AirtimeLogin"), "zandorel_tx");
  EXPECT_EQ(AirtimeSetting("AirtimeToken"), "527048276350");
  try {
    AirtimeSetting("BankGatewayUrl");
    // Reached only when the call returns normally; the try block is used because the message is
    // checked as well as the exception type.
    ADD_FAILURE() << "no refusal";
  } catch (const interp::EZRException& e) {
    EXPECT_EQ(e.Message(), "BankGatewayUrl not configured");
  }
}

}  // namespace
}  // namespace zr::builtins
