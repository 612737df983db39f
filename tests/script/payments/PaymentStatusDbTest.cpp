// Payment status checks and token settlement against loopback fakes: what each operator's answer
// records, and that only the check that moved a request to paid settles its token.
#include <gtest/gtest.h>

#include <future>
#include <limits>

#include "tests/script/payments/GatewaysDbFixture.h"

namespace zr::payments::test {
namespace {

// Exercises payment status checks and token settlement from both sides: the text a caller gets
// back, and what the request row and the fake peers hold afterwards. A test stores a request,
// usually adds a token, scripts the operator's reply and only then runs the check. The fixture
// gives the settlement path a standing success answer, so the number of requests the platform peer
// has recorded serves as the number of settlements. That number is a running total within a test,
// which matters wherever several cases share one.
inline constexpr auto kSettlePath = "/zr/apps/ZRSCRIPT";

class PaymentStatusDb : public GatewaysDb {
 protected:
  // A skip or fatal failure in the base SetUp only returns from that function, so it is tested
  // again here before the peers are touched.
  void SetUp() override {
    GatewaysDb::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    peers.Platform.Reply(
        kSettlePath, GatewayPeers::Answer(R"({"ResultString":"Settled","ResultBoolean":"true"})"));
  }
  // LAST_INSERT_ID() is kept per connection. It yields this token's id because Run and One both
  // use the fixture's db.
  qint64 Token(qint64 RequestID) {
    Run("INSERT INTO zraccounttransactions_tokens SET PaymentRequestID=" +
        QString::number(RequestID));
    return One("SELECT LAST_INSERT_ID()").toLongLong();
  }
  size_t Settlements() { return peers.Platform.Requests().size(); }
  void StatusAnswer(const QByteArray& Status, const QByteArray& TxnID = "T9") {
    peers.Status.Reply(
        "/mom/mt/gettransactionstatus",
        GatewayPeers::Answer("<ns2:r><transactionid>" + TxnID + "</transactionid><status>" +
                             Status + "</status></ns2:r>"));
  }
  // The wallet is asked twice, first for an access token and then for the payment. PT1 in the
  // second path must match the request's ExtTransactionID1.
  void WalletStatus(const QByteArray& Data) {
    peers.Wallet.Reply("/token", GatewayPeers::Answer(R"({"access_token":"AT1"})"));
    peers.Wallet.Reply("/omcoreapis/1.0.2/mp/paymentstatus/PT1",
                       GatewayPeers::Answer(R"({"data":)" + Data + "}"));
  }
};

TEST_F(PaymentStatusDb, SettlementSendsTheTokenAndReadsTheScriptsAnswer) {
  struct Case {
    qint64 token;
    QByteArray reply;
    int status;
    bool ok;
    const char* answer;
    const char* flag;
  };
  // A 200 whose body is not JSON leaves both texts empty, while a 500 discards even a readable
  // body and gives the fixed retry text. The flag comes back in the case it was sent, "False"
  // included.
  const Case cases[] = {
      {1, R"({"ResultString":"Settled","ResultBoolean":"true"})", 200, true, "Settled", "true"},
      {std::numeric_limits<qint64>::max(), R"({"ResultString":"No","ResultBoolean":"False"})", 200,
       false, "No", "False"},
      {2, "<html>OK</html>", 200, false, "", ""},
      {3, R"({"ResultString":"x"})", 500, false, "Unkwon error, retry later.", ""},
  };
  for (const Case& c : cases) {
    peers.Platform.Reply(kSettlePath, GatewayPeers::Answer(c.reply, c.status));
    const TAllResultTypeExtended r = Facade().SettleTransferToken(c.token);
    EXPECT_EQ(r.ResultBoolean, c.ok) << c.token;
    EXPECT_EQ(r.ResultString, c.answer);
    EXPECT_EQ(r.ResultString1, c.flag);
    // The id travels as a JSON string, so the largest qint64 arrives with all its digits,
    // 9223372036854775807, where a reader using doubles would round a number.
    EXPECT_EQ(peers.Platform.Last().Body, R"({"TokenID":")" + QByteArray::number(c.token) + "\"}");
    EXPECT_EQ(peers.Platform.Last().Target, "/zr/apps/ZRSCRIPT?scriptID=128805");
  }
  // The four cases above have already been sent, so the refusals are measured against a baseline:
  // zero and negative ids must not reach the platform.
  const size_t sent = Settlements();
  for (const qint64 token : {qint64(0), qint64(-1), std::numeric_limits<qint64>::min()})
    EXPECT_EQ(Facade().SettleTransferToken(token).ResultString, "Invalid TokenID");
  EXPECT_EQ(Settlements(), sent);
  // An endpoint that cannot be reached gives the same text as a 500. This comes last because later
  // calls would no longer arrive at the platform peer.
  settings::Settings::instance().SetDeployment(QStringLiteral("ScriptEndpointBase"),
                                               QStringLiteral("http://127.0.0.1:1"));
  EXPECT_EQ(Facade().SettleTransferToken(1).ResultString, "Unkwon error, retry later.");
}

// A request stored under 923069 fits none of the operator checks: the general check merely echoes
// its id and the two specific ones refuse it. A nonzero first argument narrows the lookup, so
// receiver + 5 does not find a request that 0 finds.
TEST_F(PaymentStatusDb, EntryAnswers) {
  const qint64 card = Request(923069);
  EXPECT_EQ(Facade().CheckPaymentStatus(0, 0).ResultString, "0:::Invalid Payment ID.");
  EXPECT_EQ(Facade().CheckPaymentStatus(0, card).ResultString,
            "ZRPaymentID " + QString::number(card));
  EXPECT_EQ(Facade().CheckPaymentStatus(receiver + 5, card).ResultString,
            "0:::Payment ID not found");
  EXPECT_EQ(Facade().CheckMTNPaymentStatus(0, 0).ResultString, "0:::Invalid Payment ID.:::Failed");
  EXPECT_EQ(Facade().CheckMTNPaymentStatus(0, card).ResultString,
            "0:::Payment is not from MTN Cameroon:::Failed");
  EXPECT_EQ(Facade().OrangeMoneyPaymentStatus(0).ResultString, "0:::Invalid RequestID.:::Failed");
  EXPECT_EQ(Facade().OrangeMoneyPaymentStatus(card).ResultString, "0:::Invalid OperatorID.");
  EXPECT_EQ(Settlements(), 0u);
}

TEST_F(PaymentStatusDb, MobileMoneyAsksWithItsSignedHeaders) {
  const QString spid = "SP" + Acc();
  // Two credential rows compete: the one for this exact SPID must win over the '*' row, which is
  // the fallback.
  Run("INSERT INTO zrparameters_mtnova (SPID, CheckStatusPwd) VALUES ('*', 'star'), ('" + spid +
      "', 'pw')");
  const qint64 id = Request(
      36, ", ReceiverOperatorIdentifier1='" + spid + "', PayerOperatorIdentifier='677000111'");
  Token(id);
  StatusAnswer("PENDING");
  const TAllResultTypeExtended pending = Facade().CheckPaymentStatus(0, id);
  EXPECT_EQ(pending.ResultString, "PENDING");
  EXPECT_FALSE(pending.ResultBoolean);
  const zr::test::FakeHttpRequest sent = peers.Status.Last();
  EXPECT_EQ(sent.Header("Authorization"), R"(WSSE realm="SDP", profile="UsernameToken)");
  EXPECT_EQ(
      sent.Header("X-WSSE"),
      R"(UsernameToken Username=")" + spid.toUtf8() +
          R"(", PasswordDigest="pw", Nonce="A76ADA056FC62FEE02F9F34C8EC873", Created="2018-08-13T174221Z")");
  EXPECT_EQ(sent.Header("Signature"), "9B71E04C26D3A");
  EXPECT_EQ(sent.Header("Msisdn"), "677000111");
  // The raw text is compared because order and exact spelling of the header lines count here,
  // which a lookup by name cannot show.
  EXPECT_TRUE(
      sent.Raw.contains("X-RequestHeader: request ServiceId=\"\", TransId=\"\", "
                        "LinkId=\"\", FA=\"\"\r\nMsisdn: 677000111\r\nSignature: "));
  EXPECT_TRUE(sent.Body.contains("<referenceid>" + QByteArray::number(id) + "</referenceid>"));
  EXPECT_TRUE(sent.Body.startsWith(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"));
  EXPECT_EQ(Settlements(), 0u);
  // A pending answer leaves the request open, so the same id can be asked again. With its own row
  // gone, the password now comes from '*'.
  Run("DELETE FROM zrparameters_mtnova WHERE SPID='" + spid + "'");
  Facade().CheckPaymentStatus(0, id);
  EXPECT_TRUE(peers.Status.Last().Header("X-WSSE").contains("PasswordDigest=\"star\""));
}

TEST_F(PaymentStatusDb, TwoChecksAtOnceSettleOnce) {
  Run("INSERT INTO zrparameters_mtnova (SPID, CheckStatusPwd) VALUES ('*', 'star')");
  const qint64 id = Request(36);
  Token(id);
  StatusAnswer("SUCCESSFUL");
  // Each thread builds its own service object, since a Qt database connection may only be used in
  // the thread that created it.
  auto check = [this, id] {
    runtime::TServerObjectLight other(zr::test::TestConnectionText(), nullptr, QString(), &host);
    return builtins::AccountServicesOf(&other).CheckPaymentStatus(0, id).ResultString;
  };
  // The async policy forces real threads; the default one may defer a call until get() and run the
  // two checks in turn.
  std::future<QString> first = std::async(std::launch::async, check),
                       second = std::async(std::launch::async, check);
  EXPECT_EQ(first.get(), "1:::T9:::SUCCESSFUL");
  EXPECT_EQ(second.get(), "1:::T9:::SUCCESSFUL");
  EXPECT_EQ(Row("Status", id), "1");
  EXPECT_EQ(Row("ExtTransactionID", id), "T9");
  EXPECT_EQ(Settlements(), 1u);
  // A later check of a paid request repeats the same answer without settling again.
  EXPECT_EQ(Facade().CheckPaymentStatus(0, id).ResultString, "1:::T9:::SUCCESSFUL");
  EXPECT_EQ(Settlements(), 1u);
}

TEST_F(PaymentStatusDb, WalletOutcomesAreRecorded) {
  struct Case {
    QByteArray data;
    const char* answer;
    const char* status;
    const char* information;
    size_t settlements;
  };
  // Pending leaves the row at 9 and does not store "m". FAILED takes its text from inittxnmessage,
  // CANCELLED from confirmtxnmessage. The spelling "successfull" counts as paid. Markup stays in
  // the returned answer but is stripped from what the row stores.
  const Case cases[] = {
      {R"({"txnid":"TX9","status":"PENDING","confirmtxnmessage":"m"})", "", "9", "Pending...", 0},
      {R"({"txnid":"TX9","status":"FAILED","confirmtxnmessage":"c","inittxnmessage":"<i>No</i>"})",
       "0:::TX9:::FAILED", "2", "No", 0},
      {R"({"txnid":"TX9","status":"CANCELLED","confirmtxnmessage":"Stop"})", "0:::TX9:::Stop", "2",
       "Stop", 0},
      {R"({"txnid":"<b>TX9</b>","status":"successfull","confirmtxnmessage":"<b>Paid</b>"})",
       "1:::<b>TX9</b>:::<b>Paid</b>", "1", "Paid", 1},
  };
  Membership();
  for (const Case& c : cases) {
    const qint64 id = Request(37, ", ExtTransactionID1='PT1', Information='Pending...'");
    Token(id);
    WalletStatus(c.data);
    EXPECT_EQ(Facade().CheckPaymentStatus(0, id).ResultString, c.answer) << c.data.constData();
    EXPECT_EQ(Row("Status", id), c.status);
    EXPECT_EQ(Row("Information", id), c.information);
    // The paid case has to stay last: the total is never reset, so a case after it would read 1
    // where it expects 0.
    EXPECT_EQ(Settlements(), c.settlements);
    if (c.settlements) {
      EXPECT_EQ(Row("ExtTransactionID", id), "TX9");
      // Already paid: not asked again, nothing settled again.
      EXPECT_EQ(Facade().CheckPaymentStatus(0, id).ResultString, "");
      EXPECT_EQ(Settlements(), c.settlements);
    }
  }
  EXPECT_EQ(peers.Wallet.Last().Method, "GET");
  EXPECT_TRUE(peers.Wallet.Last().Raw.contains("X-AUTH-TOKEN:XAUTH\r\n"));
}

}  // namespace
}  // namespace zr::payments::test
