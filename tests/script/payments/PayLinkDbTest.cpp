// External payment requests at the card portal and the wallet, against loopback fakes.
#include <gtest/gtest.h>

#include "tests/script/payments/GatewaysDbFixture.h"

namespace zr::payments::test {
namespace {

using zr::test::FakeHttpReply;

// Sends payment requests through the card portal and the wallet and checks the whole trail: the
// result, what the fake gateway received, the request row and the log. Card and Wallet give valid
// requests, which a test may then spoil in one place. The portal needs the payer's own rows from
// Payer, while the wallet needs the receiver's Membership and the three replies from
// WalletReplies. Replies must be set before the call, as the services contact the fakes during it.
class PayLinkDb : public GatewaysDb {
 protected:
  TPayLinkRequest Card() {
    TPayLinkRequest r;
    r.PayerAccountID = payer;
    r.ReceiverAccountID = receiver;
    r.Amount = 1000;
    r.AmountFee = 25.5;
    r.RequestType = 1;
    r.GateWay = kCardPortalGateway;
    return r;
  }
  // Starts from the card request, so payer and receiver are the same; the amount has a fraction to
  // show how it is rounded.
  TPayLinkRequest Wallet() {
    TPayLinkRequest r = Card();
    r.Amount = 100.2;
    r.AmountFee = 0;
    r.RequestType = 3;
    r.PayerOperatorIdentifier = "677000111";
    r.Currency = "XAF";
    r.GateWay = kWalletGateway;
    return r;
  }
  // The payer, whose default currency is a code of this test's own (other tests reset the
  // currency table).
  void Payer() {
    Run("INSERT INTO ZRCurrencies (AlphabeticCode, Currency, NumericCode) VALUES ('" + Currency() +
        "', 'Test', '950')");
    Run("INSERT INTO zraccounts (NEng, HolderName, DefaultCurrency) VALUES (" + Acc() +
        ", 'Ann', '" + Currency() + "')");
    Run("INSERT INTO zraccountsusers (AccessAccountID, AccountHolderName, EMail, SMSAlertNumber) "
        "VALUES (" +
        Acc() + ", 'Ann & Co', 'a@b.cm', '699000111')");
  }
  // The remainder keeps the code to at most seven characters: account 12345678 gives T345678.
  QString Currency() const { return "T" + QString::number(account % 1000000); }
  // Token and init always succeed here, so the outcome of a test depends on the pay reply alone.
  void WalletReplies(const FakeHttpReply& Pay) {
    peers.Wallet.Reply("/token", GatewayPeers::Answer(R"({"access_token":"AT1"})"));
    peers.Wallet.Reply("/omcoreapis/1.0.2/mp/init",
                       GatewayPeers::Answer(R"({"message":"Init","data":{"payToken":"PT1"}})"));
    peers.Wallet.Reply("/omcoreapis/1.0.2/mp/pay", Pay);
  }
};

TEST_F(PayLinkDb, CardPortalRegistersThePendingRequestAndGivesThePayLink) {
  Payer();
  peers.Card.Reply("/cipg-payportal/regptran", GatewayPeers::Answer("TX1"));
  const TAllResultTypeExtended r = Facade().GetExternalPayLink(Card());
  ASSERT_TRUE(r.ResultBoolean) << r.ResultString.toStdString();
  const qint64 id = r.ResultInteger;
  EXPECT_EQ(r.ResultString, "TX1");
  EXPECT_EQ(r.ResultString1, "https://127.0.0.1:" + QString::number(peers.Card.Port()) +
                                 "/cipg-payportal/paytran?id=TX1");
  const zr::test::FakeHttpRequest sent = peers.Card.Last();
  EXPECT_EQ(sent.Method, "POST");
  EXPECT_EQ(sent.Header("Content-Type"), "application/x-www-form-urlencoded; charset=utf-8");
  // The total is amount plus fee, 1025.5, sent as 1026. The date is the pinned clock in
  // day/month/year, and 950 is the numeric code of the payer's default currency. The request row's
  // number is the reference, so the row has to be written before the portal is called. Names are
  // form-encoded: "Ann & Co" becomes Ann+%26+Co.
  EXPECT_EQ(sent.Body,
            "merchantId=QXZTR58206&description=Recharge&total=1026&date=02%2F01%2F2025+10%3A00%3A00"
            "&countryCurrencyCode=950&noOfItems=1&customerFirstName=Ann+%26+Co&customerLastname="
            "Ann+%26+Co&customerEmail=a%40b.cm&customerPhoneNumber=699000111&referenceNumber=" +
                QByteArray::number(id) + "&serviceKey=7f3e2a10-9c4b-4d8e-b1a6-52c0e9f4a8d3");
  // Getting the link is not a payment, so the request stays pending with the portal's number
  // beside it.
  EXPECT_EQ(Row("Status", id), "9");
  EXPECT_EQ(Row("ExtTransactionID", id), "TX1");
  EXPECT_EQ(Row("Currency", id), Currency());
  EXPECT_EQ(Row("OperatorID", id), "923069");
  EXPECT_EQ(Row("PayerAccountID", id), Acc());
  EXPECT_EQ(Row("DateTime", id), "02/01/2025 10:00:00");
}

// Each case spoils one field of a valid request. The checks come before the row is written and
// before the portal is called, so neither leaves a trace.
TEST_F(PayLinkDb, RefusalsWriteNothing) {
  struct Case {
    std::function<void(TPayLinkRequest&)> change;
    const char* answer;
  };
  const Case cases[] = {
      {[](TPayLinkRequest& r) { r.PayerAccountID = 0; }, "2, Invalid Payer AccountID."},
      {[](TPayLinkRequest& r) { r.Amount = 0; }, "2, Invalid Amount."},
      {[](TPayLinkRequest& r) { r.GateWay = 3; }, "System Gateway not found."},
  };
  for (const Case& c : cases) {
    TPayLinkRequest r = Card();
    c.change(r);
    const TAllResultTypeExtended result = Facade().GetExternalPayLink(r);
    EXPECT_FALSE(result.ResultBoolean);
    EXPECT_EQ(result.ResultString, c.answer);
  }
  EXPECT_EQ(RequestsOf(receiver), 0);
  EXPECT_TRUE(peers.Card.Requests().empty());
}

TEST_F(PayLinkDb, APortalFailureKeepsTheRequestPendingAndLogsNoServiceKey) {
  Payer();
  peers.Card.Reply("/cipg-payportal/regptran", GatewayPeers::Answer("down", 500));
  TPayLinkRequest r = Card();
  // For this type the description is the receiver's holder name, "Shop B", where the type 1
  // request of the earlier test sent "Recharge".
  r.RequestType = 6;
  Run("INSERT INTO zraccounts (NEng, HolderName) VALUES (" + QString::number(receiver) +
      ", 'Shop B')");
  const TAllResultTypeExtended result = Facade().GetExternalPayLink(r);
  EXPECT_FALSE(result.ResultBoolean);
  EXPECT_EQ(result.ResultString, "None");
  EXPECT_TRUE(peers.Card.Last().Body.contains("description=Shop+B&"));
  // The row is written before the portal answers and is kept when it fails, so a failed call still
  // leaves one request.
  EXPECT_EQ(RequestsOf(receiver), 1);
  EXPECT_EQ(LogLinesHolding("7f3e2a10-9c4b-4d8e-b1a6-52c0e9f4a8d3"), 0);
  // The masked form must be there too; otherwise the zero above could simply mean that nothing was
  // logged.
  EXPECT_GE(LogLinesHolding("serviceKey=***"), 1);
}

TEST_F(PayLinkDb, WalletPaysThroughTheReceiversChannel) {
  Membership();
  WalletReplies(GatewayPeers::Answer(R"({"data":{"txnid":"TX7"}})"));
  const TAllResultTypeExtended r = Facade().GetExternalPayLink(Wallet());
  ASSERT_TRUE(r.ResultBoolean) << r.ResultString.toStdString();
  EXPECT_EQ(r.ResultString, "PT1");
  const qint64 id = r.ResultInteger;
  const std::vector<zr::test::FakeHttpRequest> sent = peers.Wallet.Requests();
  // The order is fixed: the token is needed for init, and the pay token from init is needed for
  // pay.
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].Target, "/token");
  EXPECT_EQ(sent[0].Header("Authorization"), "Basic CRED");
  EXPECT_EQ(sent[0].Body, "grant_type=client_credentials");
  // Compared with the raw request because the exact spacing and order count, such as no space
  // after "Authorization:". AT1 comes from the token reply and XAUTH from the membership's third
  // identifier.
  const QByteArray lines =
      "Authorization:Bearer AT1\r\nContent-Type: application/json\r\naccept: application/json\r\n"
      "User-Agent: User-Agent\r\nX-AUTH-TOKEN:XAUTH\r\n";
  EXPECT_TRUE(sent[1].Raw.contains(lines)) << sent[1].Raw.toStdString();
  EXPECT_TRUE(sent[2].Raw.contains(lines));
  // 100.2 is rounded up to 101, so the receiver never gets less than was asked. The channel number
  // and the PIN come from the membership, PT1 from the init reply, and the order number is the
  // request row's.
  EXPECT_EQ(sent[2].Body,
            R"({"subscriberMsisdn":"677000111","channelUserMsisdn":"699111222","amount":"101",)"
            R"("description":"Sales collect","orderId":")" +
                QByteArray::number(id) + R"(","pin":"W4321PIN","payToken":"PT1","notifUrl":")" +
                peers.Platform.Url("/zr/apps/ZRDEVSCRIPT?scriptID=121610").toUtf8() + R"("})");
  // The two numbers go to different columns: the pay token from init to ExtTransactionID1, the
  // wallet's transaction number to ExtTransactionID.
  EXPECT_EQ(Row("ExtTransactionID1", id), "PT1");
  EXPECT_EQ(Row("ExtTransactionID", id), "TX7");
  EXPECT_EQ(Row("ResultMessage", id), R"({"data":{"txnid":"TX7"}})");
  EXPECT_EQ(Row("OperatorID", id), "37");
  EXPECT_EQ(Row("Status", id), "9");
  EXPECT_EQ(LogLinesHolding("W4321PIN"), 0);
}

// A 503 at the pay step still counts as success and gives the pay token, with the status line kept
// as the message. A 417 is a refusal, and the row keeps the "Init" message from the step before.
// Both leave the request pending.
TEST_F(PayLinkDb, WalletPayAnswers) {
  struct Case {
    int status;
    bool ok;
    const char* answer;
    const char* resultMessage;
  };
  const Case cases[] = {
      {503, true, "PT1", "HTTP/1.1 503 Service Unavailable"},
      {417, false, "Somethig when wrong. Retry later please (HTTP/1.1 417 Expectation Failed)",
       "Init"},
  };
  Membership();
  for (const Case& c : cases) {
    WalletReplies(GatewayPeers::Answer("{}", c.status));
    const TAllResultTypeExtended r = Facade().GetExternalPayLink(Wallet());
    EXPECT_EQ(r.ResultBoolean, c.ok) << c.status;
    EXPECT_EQ(r.ResultString, c.answer);
    // The newest row of the receiver is looked up, which works for the refused call as well as for
    // the accepted one.
    const qint64 id = One("SELECT MAX(NEng) FROM zrpaymentsrequests WHERE ReceiverAccountID=" +
                          QString::number(receiver))
                          .toLongLong();
    EXPECT_EQ(Row("Status", id), "9");
    EXPECT_EQ(Row("ResultMessage", id), c.resultMessage);
  }
  EXPECT_GE(LogLinesHolding("GetExternalPayLink2 Buttom Response: Inssuficient balance"), 1);
  EXPECT_GE(LogLinesHolding(R"("pin":"***")"), 1);
  EXPECT_EQ(LogLinesHolding("W4321PIN"), 0);
}

// The cases are no membership, a disabled one, one without credentials, one that points to a
// disabled shared row and one that points to a shared row that does not exist. In the last two the
// member's own credentials are present but are not used in place of the shared ones.
TEST_F(PayLinkDb, WalletWithoutTokenOrChannelWritesNoRow) {
  struct Case {
    const char* membership;  // null: none
    const char* shared;      // a shared identifier row, null: none
    const char* answer;
  };
  const Case cases[] = {
      {nullptr, nullptr,
       "Account have not added Orange Money financial Operator identifier(Phone number)"},
      {", Disabled=1", nullptr, "Account associated Orange Channel is disabled"},
      {", IdentifierID2=''", nullptr,
       "Account is associated to no Orange Channel Service Identifier"},
      {", ExtIdenfiersID=%1", "Disabled=1, IdentifierID2='SHARED'",
       "Account is associated to no Orange Channel Service Identifier"},
      {", ExtIdenfiersID=999999999", nullptr,
       "Account is associated to no Orange Channel Service Identifier"},
  };
  peers.Wallet.Reply("/token", GatewayPeers::Answer(R"({"token":"AT1"})"));
  for (const Case& c : cases) {
    // Each case must start without the membership of the one before.
    Run("DELETE FROM zrfinancialoperatorsmembers WHERE AccountID=" + QString::number(receiver));
    QString shared;
    if (c.shared) {
      Run(QStringLiteral("INSERT INTO zrfinancialoperatorsmembers_globals_identifiers SET ") +
          c.shared);
      shared = One("SELECT LAST_INSERT_ID()");
    }
    QString membership = QString::fromLatin1(c.membership ? c.membership : "");
    // The shared row's number is known only after its insert, so it replaces the %1 here; cases
    // without a shared row have nothing to replace.
    if (!shared.isEmpty()) membership = membership.arg(shared);
    if (c.membership) Membership(membership);
    EXPECT_EQ(Facade().GetExternalPayLink(Wallet()).ResultString, c.answer) << c.answer;
  }
  // All five were refused before the first request to the wallet.
  EXPECT_TRUE(peers.Wallet.Requests().empty());
  Run("DELETE FROM zrfinancialoperatorsmembers WHERE AccountID=" + QString::number(receiver));
  Membership();
  // Now the membership is valid, but the token reply has "token" where "access_token" is expected.
  // The call fails at its first step, and as the count below shows, no row is written before a
  // token has been obtained.
  EXPECT_EQ(Facade().GetExternalPayLink(Wallet()).ResultString,
            "Somethig when wrong (1). Retry later please");
  EXPECT_EQ(RequestsOf(receiver), 0);
}

TEST_F(PayLinkDb, AnEnabledSharedIdentifierRowReplacesTheMembersOwn) {
  Run("INSERT INTO zrfinancialoperatorsmembers_globals_identifiers SET Disabled=0, "
      "IdentifierID='655000000', IdentifierID2='SHARED', IdentifierID3='SX', IdentifierID4='1111'");
  // The number is read while the argument is built, before Membership makes its own insert. The
  // member's own identifiers are still stored, so the checks below show which set is used.
  Membership(", ExtIdenfiersID=" + One("SELECT LAST_INSERT_ID()"));
  WalletReplies(GatewayPeers::Answer(R"({"data":{"txnid":"TX8"}})"));
  ASSERT_TRUE(Facade().GetExternalPayLink(Wallet()).ResultBoolean);
  const std::vector<zr::test::FakeHttpRequest> sent = peers.Wallet.Requests();
  // Credentials, channel number and PIN all come from the shared row; mixing the two sets would
  // pair one channel with another's PIN.
  EXPECT_EQ(sent[0].Header("Authorization"), "Basic SHARED");
  EXPECT_TRUE(sent[2].Body.contains(R"("channelUserMsisdn":"655000000")"));
  EXPECT_TRUE(sent[2].Body.contains(R"("pin":"1111")"));
}

}  // namespace
}  // namespace zr::payments::test
