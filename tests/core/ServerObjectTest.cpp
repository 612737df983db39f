// The request object against the simulator on loopback: round trips, offline,
// restore mode, faults and the failure log line.
#include <gtest/gtest.h>

#include <QMutex>
#include <thread>

#include "core/login/Login.h"
#include "core/login/SessionRequestContext.h"
#include "core/request/RequestFailureWatch.h"
#include "core/request/ServerObject.h"
#include "tests/tools/SimTestSupport.h"

namespace zr::core {
namespace {

using sim::Fault;
using test::SimTest;

// Remembers what the exchange asked of the caches.
class RecordingCache final : public IResponseCache {
 public:
  // Left empty, the cache reports a miss.
  std::optional<DeepCacheHit> hit;
  QStringList calls;

  std::optional<DeepCacheHit> FindDeep(const QString& command, const QStringList&) override {
    calls << "find " + command;
    return hit;
  }
  int AddDeep(const QString& command, const QStringList& slotList) override {
    calls << "add " + command + " " + slotList.join('|');
    // A fixed index that the tests can recognise later, in CachedIndexDeep and in the "store 7"
    // call.
    return 7;
  }
  void StoreDeepAnswer(int index, const QString& answer) override {
    calls << QStringLiteral("store %1 %2").arg(index).arg(answer);
  }
  void MarkUsed(int index) override { calls << QStringLiteral("used %1").arg(index); }
  void RecordOrdinary(const QString& command, int, int, const QStringList&,
                      const QStringList& received) override {
    calls << "ordinary " + command + " " + received.join('|');
  }
};

// The list goes out as the request and comes back as the reply. WriteReadBuffer also returns true
// when the exchange fails on a fault, so callers recognise failure by an empty result, not by the
// check in here.
QStringList Exchange(const QString& command, QStringList slotList, bool filter = true) {
  TServerObject request{SessionRequestContext()};
  request.ZRDataHeader = command;
  EXPECT_TRUE(request.WriteReadBuffer(slotList, 0, filter, true));
  return slotList;
}

class ServerObjectTest : public SimTest {};

TEST_F(ServerObjectTest, RoundTripCarriesFilteredSlotsBothWays) {
  Sim().SetReply("USER_LOGIN", {"OK", "a\nb", ""});
  // Above zero, so that the reset by a decoded reply can be seen.
  Login().NetworkFailCount = 3;
  EXPECT_EQ(Exchange("USER_LOGIN", {"a\r\nb", "", "x`y"}), (QStringList{"OK", "a\nb", ""}));
  const auto seen = Sim().Requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].path, "/ZR/PROTOCOLFINAL");
  EXPECT_EQ(seen[0].command, "USER_LOGIN");
  // Filtering removes the field separator, "x`y" becoming "xy", but line breaks and empty slots
  // arrive intact.
  EXPECT_EQ(seen[0].slotList, (QStringList{"a\r\nb", "", "xy"}));
  EXPECT_EQ(Login().NetworkFailCount, 0);
}

TEST_F(ServerObjectTest, BodyTravelsInsideTheOuterEnvelopeAsPlainText) {
  QByteArray body;
  QByteArray contentType;
  // Takes over the platform's path to capture the raw body before it is decoded.
  Sim().AddRoute("/ZR/PROTOCOLFINAL", [&](const sim::RouteRequest& request, sim::RecordedRequest&) {
    body = request.body;
    // HTTP header names do not depend on case, so they are compared that way.
    for (const auto& [name, value] : request.headers)
      if (name.compare("Content-Type", Qt::CaseInsensitive) == 0) contentType = value.toUtf8();
    // The reply does not matter here; status 500 simply ends the exchange, which leaves the list
    // empty.
    return sim::RouteReply{500, {}, {}, {}};
  });
  EXPECT_TRUE(Exchange("USER_LOGIN", {"secret-user"}).isEmpty());
  EXPECT_TRUE(body.startsWith("{\"ID1\":\"")) << body.constData();
  EXPECT_FALSE(body.contains("USER_LOGIN"));
  EXPECT_EQ(contentType, "text/plain; charset=utf-8");
}

TEST_F(ServerObjectTest, UnfilteredSlotsKeepTheFieldSeparator) {
  Sim().SetReply("ACCOUNT_APFOLDER_SAVE", {"OK"});
  // With the filter off "1`2`" arrives whole; filtered, it would lose its separators.
  EXPECT_EQ(Exchange("ACCOUNT_APFOLDER_SAVE", {"1`2`"}, false), QStringList{"OK"});
  EXPECT_EQ(Sim().Requests().at(0).slotList, QStringList{"1`2`"});
}

TEST_F(ServerObjectTest, RulesPickRepliesAndUnknownCommandsGiveNoSlot) {
  // The first rule answers only when slot 0 is "1001". The second has no condition and catches the
  // rest, so it has to come last.
  Sim().SetRules("ACCOUNT_BALANCE", {{{{0, "1001"}}, {"2", "XAF`EUR`", "10`20`"}}, {{}, {"0"}}});
  const QStringList reply = Exchange("ACCOUNT_BALANCE", {"1001", "", "", "", ""});
  ASSERT_EQ(reply.size(), 3);
  QStringList currencies;
  // The first slot gives the row count, here 2, and the following slots are columns with that many
  // items.
  TServerObject::GetStringFieldsAsList(reply[1], reply[0].toInt(), currencies);
  EXPECT_EQ(currencies, (QStringList{"XAF", "EUR"}));
  EXPECT_EQ(Exchange("ACCOUNT_BALANCE", {"2002"}), QStringList{"0"});
  EXPECT_TRUE(Exchange("NO_SUCH_COMMAND", {"x"}).isEmpty());
}

TEST_F(ServerObjectTest, OfflineSendsNothingAndTouchesNoCache) {
  auto cache = std::make_shared<RecordingCache>();
  Login().SetResponseCache(cache);
  Login().InternetConnection = false;
  TServerObject request{SessionRequestContext()};
  EXPECT_FALSE(request.ServerConnect());
  request.ZRDataHeader = "USER_LOGIN";
  QStringList slotList{"a", "b"};
  EXPECT_FALSE(request.WriteReadBuffer(slotList, 0, true, true));
  // The sent slots are cleared, so a caller cannot take them for a reply.
  EXPECT_TRUE(slotList.isEmpty());
  EXPECT_TRUE(Sim().Requests().empty());
  EXPECT_TRUE(cache->calls.isEmpty());
}

TEST_F(ServerObjectTest, DeepCacheRegistersAndStoresTheEscapedAnswer) {
  auto cache = std::make_shared<RecordingCache>();
  Login().SetResponseCache(cache);
  Sim().SetReply("ACCOUNT_BALANCE", {"OK", "x\ny"});
  TServerObject request{SessionRequestContext()};
  request.ZRDataHeader = "ACCOUNT_BALANCE";
  QStringList slotList{"1"};
  ASSERT_TRUE(request.WriteReadBuffer(slotList, 0, true, true));
  EXPECT_EQ(request.CachedIndexDeep, 7);
  // The order shows the steps: the request is registered, its answer is stored under the index
  // received, then the ordinary record is made. The deep cache gets the wire form, with the line
  // feed written as a marker and each slot ended by the record separator; the ordinary record gets
  // decoded slots.
  EXPECT_EQ(cache->calls, (QStringList{"add ACCOUNT_BALANCE 1",
                                       "store 7 OK**1ZREOLZR1**x**ZREOL10**y**1ZREOLZR1**",
                                       "ordinary ACCOUNT_BALANCE OK|x\ny"}));
}

TEST_F(ServerObjectTest, RestoreModeAnswersFromTheDeepCacheWithoutTraffic) {
  auto cache = std::make_shared<RecordingCache>();
  // The stored answer is in wire form: the markers for characters 13 and 10 must decode to "\r\n"
  // just as in a live reply.
  cache->hit = DeepCacheHit{3, "OK**1ZREOLZR1**a**ZREOL13****ZREOL10**b**1ZREOLZR1**"};
  Login().SetResponseCache(cache);
  Login().AutoRestoreMode = true;
  EXPECT_EQ(Exchange("ACCOUNT_BALANCE", {"1"}), (QStringList{"OK", "a\r\nb"}));
  EXPECT_TRUE(Sim().Requests().empty());
  EXPECT_TRUE(cache->calls.contains("used 3"));
  // A hit leaves restore mode on, so the next command may be answered from the cache as well.
  EXPECT_TRUE(Login().AutoRestoreMode);

  cache->hit.reset();  // the first miss ends restore mode and goes to the platform
  Sim().SetReply("ACCOUNT_BALANCE", {"LIVE"});
  EXPECT_EQ(Exchange("ACCOUNT_BALANCE", {"1"}), QStringList{"LIVE"});
  EXPECT_FALSE(Login().AutoRestoreMode);
  EXPECT_EQ(Sim().Requests().size(), 1u);
}

TEST_F(ServerObjectTest, FaultsLeaveAnEmptyListAndOneLogLine) {
  auto cache = std::make_shared<RecordingCache>();
  Login().SetResponseCache(cache);
  QStringList lines;
  // Guards the list in case a line is logged from another thread.
  QMutex linesMutex;
  Login().SetCommandServerLog([&](const QString& line) {
    QMutexLocker lock(&linesMutex);
    lines << line;
  });
  Login().CommandServerDebug = true;
  Sim().SetReply("USER_LOGIN", {"OK"});
  for (Fault fault : {Fault::Http500, Fault::CloseConnection, Fault::WrongReplyKey}) {
    Sim().SetFault(fault);
    // Cleared for each fault, so the count of one applies to that fault alone.
    lines.clear();
    cache->calls.clear();
    EXPECT_TRUE(Exchange("USER_LOGIN", {"u"}).isEmpty()) << int(fault);
    ASSERT_EQ(lines.size(), 1) << int(fault);
    EXPECT_TRUE(lines[0].startsWith("HttpRequest Response PROTOCOLFINAL: "))
        << qPrintable(lines[0]);
    // A refused reply is never stored as an answer.
    for (const QString& call : cache->calls) EXPECT_FALSE(call.startsWith("store")) << int(fault);
  }
  // The list now holds the line of the last fault in the loop, WrongReplyKey.
  EXPECT_EQ(lines[0], "HttpRequest Response PROTOCOLFINAL: Invalid version. Update please.");
  Sim().SetFault(Fault::None);
  Login().CommandServerDebug = false;
  EXPECT_EQ(Exchange("USER_LOGIN", {"u"}), QStringList{"OK"});
  EXPECT_EQ(lines.size(), 1);
}

TEST_F(ServerObjectTest, SlotHoldingTheRecordSeparatorIsNeverSent) {
  QStringList lines;
  Login().SetCommandServerLog([&](const QString& line) { lines << line; });
  Login().CommandServerDebug = true;
  Sim().SetReply("ITEM_NAME_SAVE", {"OK"});
  // The first text holds the separator outright and would split into two slots. The second forms
  // it only once escaped: the line feed becomes "**ZREOL10**", whose final "**" joins
  // "1ZREOLZR1**" to complete the separator. The check therefore has to look at the escaped text.
  for (const QString typed : {"name**1ZREOLZR1**1", "name\n1ZREOLZR1**"}) {
    lines.clear();
    EXPECT_TRUE(Exchange("ITEM_NAME_SAVE", {typed, "2"}).isEmpty());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains("record separator")) << qPrintable(lines[0]);
  }
  EXPECT_TRUE(Sim().Requests().empty());
  Login().CommandServerDebug = false;
}

TEST_F(ServerObjectTest, HungRequestEndsAtTheReadBoundOrWhenReleased) {
  Sim().SetFault(Fault::NoAnswer);
  // The first request ends by this bound alone, as nobody releases it.
  Login().RequestTimeOutRead = 300;
  EXPECT_TRUE(Exchange("USER_LOGIN", {"u"}).isEmpty());

  Login().RequestTimeOutRead = 0;
  // Started before the exchange, which blocks this thread. The first request is already on record,
  // so a count of 2 means the second has arrived and can be released.
  std::thread release([&] {
    while (Sim().Requests().size() < 2) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Sim().ReleaseHung();
  });
  EXPECT_TRUE(Exchange("USER_LOGIN", {"u"}).isEmpty());
  // A std::thread destroyed without being joined would end the program.
  release.join();
}

TEST_F(ServerObjectTest, SslHostTakesPrecedenceOverThePlainHost) {
  Sim().SetReply("USER_LOGIN", {"OK"});
  Login().SetActiveHost("127.0.0.1:1");
  Login().SetActiveHostSSL(Sim().HostPort());  // a plain server: the TLS handshake must fail
  EXPECT_TRUE(Exchange("USER_LOGIN", {"u"}).isEmpty());
  // The failed handshake must not lead to a second try over plain HTTP, so the command may not
  // appear in the record.
  for (const auto& seen : Sim().Requests()) EXPECT_NE(seen.command, "USER_LOGIN");
}

TEST_F(ServerObjectTest, DeadHostFailsWithinTheConnectTimeOut) {
  Login().SetActiveHost("127.0.0.1:1");
  Login().NetworkFailCount = 2;
  EXPECT_TRUE(Exchange("USER_LOGIN", {"u"}).isEmpty());
  EXPECT_EQ(Login().NetworkFailCount, 2);  // no reply decoded: the count stays
}

TEST_F(ServerObjectTest, ObjectCountersFollowLifetimes) {
  // The counters run on across tests, so only the differences are compared.
  const int created = Login().NBServerOnjectCreated;
  const int destroyed = Login().NBServerOnjectDestroyed;
  { TServerObject a{SessionRequestContext()}, b{SessionRequestContext()}; }
  EXPECT_EQ(Login().NBServerOnjectCreated - created, 2);
  EXPECT_EQ(Login().NBServerOnjectDestroyed - destroyed, 2);
}

TEST_F(ServerObjectTest, TypedRequestNamesEveryFailure) {
  Sim().SetReply("USER_LOGIN", {"OK"});
  const struct {
    Fault fault;
    RequestFailure kind;
  } cases[] = {{Fault::Http500, RequestFailure::Transport},
               {Fault::CloseConnection, RequestFailure::Transport},
               {Fault::WrongReplyKey, RequestFailure::InvalidVersion}};
  for (const auto& c : cases) {
    Sim().SetFault(c.fault);
    TServerObject request{SessionRequestContext()};
    const RequestResult result = request.Request("USER_LOGIN", {"u"});
    // Asserted because Error() is read next and needs a failed result.
    ASSERT_FALSE(result) << int(c.fault);
    EXPECT_EQ(result.Error().kind, c.kind) << int(c.fault);
    EXPECT_FALSE(result.Error().message.isEmpty());
  }
  // With the fault gone, the failure below can only come from the session's flag.
  Sim().SetFault(Fault::None);
  Login().InternetConnection = false;
  TServerObject offline{SessionRequestContext()};
  EXPECT_EQ(offline.Request("USER_LOGIN", {"u"}).Error().kind, RequestFailure::Offline);
}

TEST_F(ServerObjectTest, AContextOfItsOwnNeedsNoSession) {
  Sim().SetReply("ACCOUNT_BALANCE", {"OK", "12", "x"});
  Login().SetActiveHost("127.0.0.1:1");  // the global session points nowhere
  std::atomic<bool> online{true};
  std::atomic<int> created{0}, destroyed{0}, fails{5};
  RequestContext context;
  context.url = ("http://" + Sim().HostPort() + "/ZR/PROTOCOLFINAL").toUtf8();
  // The key must match the simulator's, so it is taken from the session's context; the address is
  // the context's own.
  context.keyConstant = SessionRequestContext().keyConstant;
  // These are pointers to the locals above, which therefore have to outlive each request made with
  // the context. The second one is left null, and the request works without it.
  context.shared = {&online, nullptr, &fails, &created, &destroyed};
  {
    TServerObject request{context};
    const RequestResult result = request.Request("ACCOUNT_BALANCE", {"1"});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Text(0), "OK");
    EXPECT_EQ(result->Int(1), 12);
    // A slot that is not a number gives no value rather than 0, and an index past the last slot
    // gives an empty text.
    EXPECT_EQ(result->Int(2), std::nullopt);
    EXPECT_EQ(result->Text(9), "");
  }
  // Checked after the inner block because the request counts itself as destroyed only when it goes
  // out of scope.
  EXPECT_EQ(created, 1);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(fails, 0);
  // The context points to this flag, so the change takes effect without rebuilding the context.
  online = false;
  TServerObject request{context};
  EXPECT_EQ(request.Request("ACCOUNT_BALANCE", {"1"}).Error().kind, RequestFailure::Offline);
}

// A wrong request key: the platform answers 400 to everything. Nothing reaches
// either cache, and the likely cause is told once, after a few repeats.
TEST_F(ServerObjectTest, WrongRequestKeyIsToldOnceAndNeverCached) {
  auto cache = std::make_shared<RecordingCache>();
  Login().SetResponseCache(cache);
  Sim().SetReply("ACCOUNT_BALANCE", {"OK"});
  RequestFailureWatch watch;
  QStringList notices;
  watch.SetHandler([&](const QString& message) { notices << message; });
  RequestContext context = SessionRequestContext();
  context.keyConstant = "99999999999999999";
  context.failureWatch = &watch;
  // A new request object each round: the repeats are counted by the watch, which is the only thing
  // that lasts through the loop.
  for (int i = 0; i < 5; ++i) {
    TServerObject request{context};
    const RequestResult result = request.Request("ACCOUNT_BALANCE", {"1"});
    ASSERT_FALSE(result);
    EXPECT_EQ(result.Error().kind, RequestFailure::Refused);
    EXPECT_EQ(result.Error().httpStatus, 400);
    // Rounds 0 and 1 stay quiet, round 2 brings the third failure and the notice, and rounds 3 and
    // 4 add no other.
    EXPECT_EQ(notices.size(), i < 2 ? 0 : 1) << i;
  }
  EXPECT_TRUE(cache->calls.isEmpty()) << qPrintable(cache->calls.join('\n'));
  EXPECT_TRUE(notices[0].contains("RequestKeyConstant"));
}

TEST(RequestFailureWatchTest, OnlyUnbrokenRepeatsOfOneCauseCount) {
  RequestFailureWatch watch;
  int notices = 0;
  watch.SetHandler([&](const QString&) { ++notices; });
  const RequestError refused{RequestFailure::Refused, "HTTP status 400", 400};
  const RequestError undecodable{RequestFailure::Undecodable, "bad"};
  const RequestError transport{RequestFailure::Transport, "refused"};
  watch.Failed(refused);
  watch.Failed(refused);
  // A success ends the run of two refusals, so the next refusal counts as the first again.
  watch.Succeeded();
  watch.Failed(refused);
  watch.Failed(undecodable);
  // This also breaks the run. If it were merely skipped, the undecodable reply before it and the
  // two after it would make three and give a notice too early.
  watch.Failed(transport);  // a network failure says nothing about the deployment
  watch.Failed(undecodable);
  watch.Failed(undecodable);
  EXPECT_EQ(notices, 0);
  // The third undecodable reply in a row gives the notice; the fourth stays silent.
  watch.Failed(undecodable);
  watch.Failed(undecodable);
  EXPECT_EQ(notices, 1);
}

class ServerObjectNoOuterLayerTest : public SimTest {
 protected:
  // Replaces the base set-up, so the simulator is started here, with the outer layer off.
  void SetUp() override { StartSim(false); }
};

TEST_F(ServerObjectNoOuterLayerTest, WithoutASeedBothSidesSkipTheOuterLayer) {
  Sim().SetReply("USER_LOGIN", {"OK", "plain"});
  // The exchange succeeds only if both sides agree to leave the layer out; with one side using it
  // the reply would not decode.
  EXPECT_EQ(Exchange("USER_LOGIN", {"u"}), (QStringList{"OK", "plain"}));
}

}  // namespace
}  // namespace zr::core
