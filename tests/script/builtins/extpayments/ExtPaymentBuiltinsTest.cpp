// External payment requests: mobile money against the simulator's API host (the query as sent,
// the replies as the script gets them), card collection over recording account services, and
// the argument checks that send nothing.
#include <gtest/gtest.h>

#include "script/builtins/extpayments/PaymentReplies.h"
#include "tests/script/builtins/tablerows/AccountFamiliesFixture.h"
#include "tools/platform-sim/MobileMoneyRoute.h"

namespace zr::builtins::test {
namespace {

using Typed = QList<std::pair<QString, QString>>;

// Lists the arguments in the order the built-in reads them: operator code, amount, account number,
// item designation, description, currency. The phone is the last parameter here but goes third in
// the list. Every value is text under a type tag, so Place("0", ...) passes the type check and is
// stopped by the value check.
Typed Place(const QString& op, const QString& amount, const QString& currency,
            const QString& description = "Desc", const QString& phone = "699") {
  return {{"INTEGER", op},    {"INTEGER", amount},     {"STRING", phone},
          {"STRING", "Item"}, {"STRING", description}, {"STRING", currency}};
}

class ExtPayments : public ::testing::Test {
 protected:
  // The route has to be in place before the simulator starts, and the host and port are read only
  // once it runs.
  void SetUp() override {
    // Placements are keyed by phone number and checks by payment id. Phone 699 is accepted with id
    // 8841 and 698 is busy; an id without an entry, such as 1, is answered with a 404.
    QJsonObject section{{"PlacePayment", QJsonObject{{"699", "1, PaymentID=8841, Status=Pending"},
                                                     {"698", "0, busy"}}},
                        {"CheckPayment", QJsonObject{{"8841", "1|||Paid"}}}};
    sim.AddGetRoute(sim::kMobileMoneyPrefix, sim::MakeMobileMoneyRoute(section));
    // A fatal failure here skips the test body, but TearDown still runs and clears the variable.
    ASSERT_TRUE(sim.Start());
    qputenv("ZR_APIHOST", sim.HostPort().toUtf8());
    // These two numbers come back in the expectations: 7 as AppID in the query, and 21 as the
    // first value of the pay link call.
    f.service.session.AppID = 7;
    f.service.session.AccountID = 21;
  }
  // The environment belongs to the whole process, so the variable is removed here or later tests
  // would inherit a host that is gone. This also covers the test that sets its own address.
  void TearDown() override {
    qunsetenv("ZR_APIHOST");
    sim.Stop();
  }

  sim::PlatformSim sim{sim::SimConfig{}};
  // 57 is the account that appears as MyAccountID in the queries and as the second value of the
  // pay link call.
  AccountFamiliesFixture f{57};
};

// The description carries "&AppID=9". It must arrive as %26AppID%3D9 inside ItemDescription,
// leaving the session's AppID=7 as the only real one. The lower-case "xaf" also shows that the
// currency check ignores case.
TEST_F(ExtPayments, MobileMoneyValuesCannotRewriteTheQuery) {
  const TAllResultTypeExtended r =
      f.CallTyped("PLACE_EXTERNAL_PAYMENT_REQUEST", Place("2371", "500", "xaf", "x&AppID=9"));
  EXPECT_EQ(r.ResultString, "1:8841");
  const sim::RecordedRequest sent = sim.Requests().back();
  EXPECT_EQ(sent.path, "/ZR/MTN/MoMo/PlacePayment");
  EXPECT_EQ(sent.rawBody,
            "MyAccountID=57&CustomerPhonenumber=699&Amount=500&ItemDesignation=Item&"
            "ItemDescription=x%26AppID%3D9&AppID=7");
  // Phone 698 selects the busy reply. It does not start with 1, so it reaches the script
  // unshortened.
  EXPECT_EQ(f.CallTyped("PLACE_EXTERNAL_PAYMENT_REQUEST", Place("2371", "00", "XAF", "d", "698"))
                .ResultString,
            "0, busy");
  // Each bar of the "1|||Paid" reply becomes a colon.
  EXPECT_EQ(f.CallTyped("CHECK_EXTERNAL_PAYMENT_REQUEST", {{"INTEGER", "8841"}}).ResultString,
            "1:::Paid");
  EXPECT_EQ(sim.Requests().back().rawBody, "MyAccountID=57&PaymentID=8841");
  // No answer for the payment: the HTTP status reaches the script, the call still succeeds.
  const TAllResultTypeExtended missing =
      f.CallTyped("CHECK_EXTERNAL_PAYMENT_REQUEST", {{"INTEGER", "1"}});
  EXPECT_EQ(missing.ResultString, "0," + missing.Errors);
  EXPECT_TRUE(missing.Errors.contains("404")) << missing.Errors.toStdString();
  EXPECT_TRUE(missing.ResultBoolean1);
}

TEST_F(ExtPayments, AnUnreachableApiHostIsReportedInTheText) {
  // Replaces the simulator's address from SetUp with a port where no API host is expected to
  // answer.
  qputenv("ZR_APIHOST", "127.0.0.1:1");
  const TAllResultTypeExtended r =
      f.CallTyped("PLACE_EXTERNAL_PAYMENT_REQUEST", Place("2371", "500", "XAF"));
  // Without this check, an empty error would let the next comparison pass on a bare "0,".
  EXPECT_FALSE(r.Errors.isEmpty());
  EXPECT_EQ(r.ResultString, "0," + r.Errors);
  EXPECT_TRUE(r.ResultBoolean1);
}

TEST_F(ExtPayments, CardCollectionGoesThroughThePayLinkService) {
  // Operator 2374 needs both settings: the refusal table below shows it turned down outside
  // production and again with GUIType 0.
  f.run.compiler->InProduction = true;
  f.service.session.GUIType = 1;
  // The id and the link become the second and third parts of the starred result, giving
  // 1*41*link*text.
  TAllResultTypeExtended link;
  link.ResultBoolean = true;
  link.ResultInteger = 41;
  link.ResultString1 = "https://pay.example/p/41";
  f.service.Answer("GetExternalPayLink", link);
  TAllResultTypeExtended r =
      f.CallTyped("PLACE_EXTERNAL_PAYMENT_REQUEST", Place("2374", "500", "xaf"));
  EXPECT_EQ(r.ResultString, "1*41*https://pay.example/p/41*Cash collect placed");
  // The script's "Item" and "Desc" are absent: this path sends its own fixed designation and
  // description. The currency is passed on as typed, in lower case.
  EXPECT_EQ(f.service.Calls(),
            QStringList{"GetExternalPayLink(21|57|7|500|0|0|699|Cash Collect.|Cash Collect from "
                        "Credit Card.|6|0|0|xaf|0|2374||)"});
  // Only the text is filled in, so ResultBoolean keeps its default. The text is put whole behind
  // "0,", its own leading "2," included, and the call still counts as successful.
  TAllResultTypeExtended refused;
  refused.ResultString = "2, Invalid Amount.";
  f.service.Answer("GetExternalPayLink", refused);
  r = f.CallTyped("PLACE_EXTERNAL_PAYMENT_REQUEST", Place("2374", "500", "XAF"));
  EXPECT_EQ(r.ResultString, "0,2, Invalid Amount.");
  EXPECT_EQ(r.Errors, "2, Invalid Amount.");
  EXPECT_TRUE(r.ResultBoolean1);
  // A failure raised by the service takes the same form as a refusal.
  f.service.Raise("GetExternalPayLink", "portal down");
  EXPECT_EQ(f.CallTyped("PLACE_EXTERNAL_PAYMENT_REQUEST", Place("2374", "500", "XAF")).ResultString,
            "0,portal down");
  // Card collection uses the account service alone, so the simulator has seen no request through
  // all three calls.
  EXPECT_TRUE(sim.Requests().empty());
}

// Each row breaks one condition. The placement built-in puts "0," before its messages while the
// check built-in does not, and an unknown operator code is the one row where the call itself still
// succeeds.
TEST_F(ExtPayments, ChecksRefuseBeforeAnythingIsSent) {
  const QString place = "PLACE_EXTERNAL_PAYMENT_REQUEST";
  const struct {
    const char* name;
    Typed args;
    bool production;
    int gui;
    QString answer;  // before the failure report
    bool failed;
  } cases[] = {
      {"PLACE_EXTERNAL_PAYMENT_REQUEST", Place("2371", "500", "EUR"), false, 1,
       "0,Invalid Currency for Operator \"2371\", Only XAF is supported.", true},
      {"PLACE_EXTERNAL_PAYMENT_REQUEST", Place("2374", "500", "XAF"), false, 1,
       "0,Cannot charge credit card on simulation. Save and test live please.", true},
      {"PLACE_EXTERNAL_PAYMENT_REQUEST", Place("2374", "500", "XAF"), true, 0,
       "0,Native Ussd not supported for credit card accesses.", true},
      {"PLACE_EXTERNAL_PAYMENT_REQUEST", Place("9999", "500", "XAF"), false, 1,
       "0,Operator Code \"9999\" not found on Zandorel", false},
      {"PLACE_EXTERNAL_PAYMENT_REQUEST", Place("0", "500", "XAF"), false, 1,
       "0,Invalid parameter value for function call [" + place + "(OperatorCode)]", true},
      {"PLACE_EXTERNAL_PAYMENT_REQUEST",
       {{"STRING", "2371"},
        {"INTEGER", "5"},
        {"STRING", "6"},
        {"STRING", "i"},
        {"STRING", "d"},
        {"STRING", "XAF"}},
       false,
       1,
       "0,Invalid parameter type for function call [" + place + "(OperatorCode)]",
       true},
      {"PLACE_EXTERNAL_PAYMENT_REQUEST", Place("2371", "0", "XAF"), false, 1,
       "0,Invalid parameter value for function call [" + place + "(Amount)]", true},
      {"PLACE_EXTERNAL_PAYMENT_REQUEST", Place("2371", "5", "XAF").mid(0, 5), false, 1,
       "0,Invalid parameters count for function call [" + place +
           "(OperatorCode : Integer, Amount : Integer, AccountNumber : String, ItemDesignation : "
           "String, ItemDescription : String, CurrencyCode : String)]; // Return 1:PaymentID for "
           "successfull palced or XXX:Error message",
       true},
      {"CHECK_EXTERNAL_PAYMENT_REQUEST",
       {{"STRING", "8841"}},
       false,
       1,
       "Invalid parameter type for function call [CHECK_EXTERNAL_PAYMENT_REQUEST(PaymentID)]",
       true},
      {"CHECK_EXTERNAL_PAYMENT_REQUEST",
       {{"INTEGER", "0"}},
       false,
       1,
       "Invalid parameter value for function call [CHECK_EXTERNAL_PAYMENT_REQUEST(PaymentID)]",
       true},
      {"CHECK_EXTERNAL_PAYMENT_REQUEST",
       {},
       false,
       1,
       "Invalid parameters count for function call [CHECK_EXTERNAL_PAYMENT_REQUEST(PaymentID : "
       "Integer)]; // Return 1:PaymentDetails for successfull palced or XXX:Error message",
       true},
  };
  // All rows share one interpreter, so both settings are written anew for each row and none
  // depends on the one before.
  for (const auto& k : cases) {
    SCOPED_TRACE(k.answer.toStdString());
    f.run.compiler->InProduction = k.production;
    f.service.session.GUIType = k.gui;
    const TAllResultTypeExtended r = f.CallTyped(k.name, k.args);
    EXPECT_EQ(Head(r), k.answer);
    EXPECT_EQ(r.ResultBoolean1, !k.failed);
  }
  // Checked after the loop, so it holds for the whole table: no row reached the simulator or the
  // account service.
  EXPECT_TRUE(sim.Requests().empty());
  EXPECT_TRUE(f.service.Calls().isEmpty());
}

// For a reply starting with 1, the id is the text after the "=" up to the next comma. With no "=",
// "1, 8841, x" yields " 8841", and its leading space stays in "1: 8841". Other replies, the empty
// one included, pass unchanged.
TEST(PaymentReplies, PlacementRepliesKeepThePaymentIdOnly) {
  const struct {
    const char* reply;
    const char* result;
  } cases[] = {
      {"1, PaymentID=8841, Status=Pending", "1:8841"},
      {"1,PaymentID=8841", "1:"},  // no comma after the "="
      {"1, a,b=c", "1:"},          // the comma comes before the "="
      {"1, 8841, x", "1: 8841"},   // no "=": from the start
      {"1", "1:"},
      {"0, busy", "0, busy"},
      {"", ""},
  };
  for (const auto& k : cases)
    EXPECT_EQ(PlacementResult(QString::fromUtf8(k.reply)), QString::fromUtf8(k.result)) << k.reply;
  EXPECT_EQ(StatusResult("1|||Paid|"), "1:::Paid:");
  // A space becomes %20 rather than a plus, "é" becomes its two UTF-8 bytes, and an empty value
  // keeps its key. The pairs stay in the order given.
  EXPECT_EQ(MobileMoneyQuery({{"a", "x y/é"}, {"b", ""}}), "?a=x%20y%2F%C3%A9&b=");
}

}  // namespace
}  // namespace zr::builtins::test
