// Operator subscriptions and the API switch against loopback fakes.
#include <gtest/gtest.h>

#include "tests/script/payments/GatewaysDbFixture.h"

namespace zr::payments::test {
namespace {

// Sends operator subscriptions and forwards switch requests, with a separate fake peer for each
// destination, so the peer that recorded a request shows where the call was routed. Subscribe
// varies only the production flag and the direction and keeps the other arguments fixed. The
// switch tests also read the log table back, finding rows by the exact body that was sent.
class SubscriptionsDb : public GatewaysDb {
 protected:
  inline static const QByteArray kPath = "/SubscribeManageService/services/SubscribeManage";
  TAllResultTypeExtended Subscribe(const QString& isProduction, bool Unsubscribe = false) {
    return Unsubscribe ? Facade().MTNUnSubscribeProduct("SP1", "secret", "677000111", "P1", "0",
                                                        "op", "ch", isProduction)
                       : Facade().MTNSubscribeProduct("SP1", "secret", "677000111", "P1", "0", "op",
                                                      "ch", isProduction);
  }
  // Bodies contain the test's account number, which keeps rows logged by other tests out of the
  // count.
  int SwitchRows(const QString& Body) {
    return One("SELECT COUNT(*) FROM zrapisswithlogs WHERE ApiRequest='" + Body + "'").toInt();
  }
};

TEST_F(SubscriptionsDb, EnvelopeCarriesTheDigestNeverThePassword) {
  // The clock is pinned so that the envelope's timestamp can be compared literally as
  // 20250102030405.
  At(QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
  const QByteArray answer = "<r><result>0</result><resultDescription>Ok</resultDescription></r>";
  peers.SubscriptionTest.Reply(kPath, GatewayPeers::Answer(answer));
  const TAllResultTypeExtended r = Subscribe("0");
  ASSERT_TRUE(r.ResultBoolean);
  EXPECT_EQ(r.ResultString, "0");
  EXPECT_EQ(r.ResultString1, "Ok");
  // The result carries the whole exchange: code and description first, then the envelope as sent
  // in ResultString2 and the raw answer in ResultString3.
  EXPECT_EQ(r.ResultString3, answer);
  const zr::test::FakeHttpRequest sent = peers.SubscriptionTest.Last();
  EXPECT_EQ(sent.Body, r.ResultString2.toUtf8());
  EXPECT_TRUE(
      sent.Body.contains("<tns:spPassword>18e861bcd021fa10718c7ef9c047e3c1</"
                         "tns:spPassword><tns:timeStamp>20250102030405</tns:timeStamp>"));
  EXPECT_FALSE(sent.Body.contains("secret"));
  EXPECT_FALSE(sent.Body.contains('\n'));
  EXPECT_EQ(sent.Header("Content-Type"), "text/xml; charset=utf-8");
  EXPECT_TRUE(Subscribe("0", true).ResultString2.contains("<loc:unSubscribeProductReq>"));
}

TEST_F(SubscriptionsDb, OnlyExactlyOneReachesTheProductionPort) {
  peers.SubscriptionProduction.Reply(kPath, GatewayPeers::Answer("<result>P</result>"));
  peers.SubscriptionTest.Reply(kPath, GatewayPeers::Answer("<result>T</result>"));
  EXPECT_EQ(Subscribe("1").ResultString, "P");
  // Anything other than "1", an empty text included, goes to the test port. The differing replies
  // P and T and the request counts both prove the route.
  for (const char* value : {"0", "", "yes"}) EXPECT_EQ(Subscribe(value).ResultString, "T") << value;
  EXPECT_EQ(peers.SubscriptionProduction.Requests().size(), 1u);
  EXPECT_EQ(peers.SubscriptionTest.Requests().size(), 3u);
}

TEST_F(SubscriptionsDb, AGatewayErrorAnswersFalse) {
  peers.SubscriptionTest.Reply(kPath, GatewayPeers::Answer("<result>9</result>", 500));
  const TAllResultTypeExtended r = Subscribe("0");
  EXPECT_FALSE(r.ResultBoolean);
  // The body of a 500 is not read for a result, so its 9 does not come through.
  EXPECT_EQ(r.ResultString, "");
}

TEST_F(SubscriptionsDb, SwitchForwardsAndLogsEveryExchange) {
  peers.Switch.Reply("/sw", GatewayPeers::Answer("pong"));
  // The forwarded body is the request text, the fixed separator and then the target address; the
  // log stores this joined form, not the bare request.
  const QString body = "ping" + Acc() + "*#ZREOLPKTSPT#*https://d.example/api";
  const TAllResultTypeExtended r =
      Facade().ApiSwitchRequest("ping" + Acc(), "/sw?a=1", "https://d.example/api", "");
  EXPECT_TRUE(r.ResultBoolean);
  EXPECT_EQ(r.ResultString, "pong");
  EXPECT_EQ(r.TypeResult, "STRING");
  EXPECT_EQ(peers.Switch.Last().Target, "/sw?a=1");
  EXPECT_EQ(peers.Switch.Last().Body, body.toUtf8());
  EXPECT_EQ(SwitchRows(body), 1);
  EXPECT_EQ(One("SELECT ApiResponse FROM zrapisswithlogs WHERE ApiRequest='" + body + "'"), "pong");
  // An empty last argument used the configured switch; here the host and port are given
  // explicitly. The path "sw" has no leading slash, and one is added before sending.
  const QString other = QString::number(peers.Switch.Port());
  EXPECT_EQ(Facade().ApiSwitchRequest("via" + Acc(), "sw", "u", "127.0.0.1:" + other).ResultString,
            "pong");
  EXPECT_EQ(peers.Switch.Last().Target, "/sw");
}

TEST_F(SubscriptionsDb, AFailedOrRefusedSwitchCallStillLogsItsRow) {
  const QString dead = "dead" + Acc(), refused = "refused" + Acc();
  EXPECT_FALSE(Facade().ApiSwitchRequest(dead, "/sw", "u", "127.0.0.1:1").ResultBoolean);
  // In a URL, text before an @ is user information, so the suffix would make "evil" the host. The
  // call must fail without reaching the switch peer.
  const size_t before = peers.Switch.Requests().size();
  EXPECT_FALSE(Facade()
                   .ApiSwitchRequest(refused, "/sw", "u",
                                     "127.0.0.1:" + QString::number(peers.Switch.Port()) + "@evil")
                   .ResultBoolean);
  EXPECT_EQ(peers.Switch.Requests().size(), before);
  // Both the unreachable host and the refused one leave exactly one row. Its response is an empty
  // text, not NULL, which One would report as "<null>".
  for (const QString& request : {dead, refused}) {
    const QString body = request + "*#ZREOLPKTSPT#*u";
    EXPECT_EQ(SwitchRows(body), 1);
    EXPECT_EQ(One("SELECT ApiResponse FROM zrapisswithlogs WHERE ApiRequest='" + body + "'"), "");
  }
}

}  // namespace
}  // namespace zr::payments::test
