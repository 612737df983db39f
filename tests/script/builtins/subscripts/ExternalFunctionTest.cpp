// EXTERNALFUNCTION on the desktop's stand-alone road (cache, script server with the pass key of
// the settings, named connections) and on the kiosk's request road (the endpoint's header, the
// caller as API consumer, refusals); argument checks and hostile function numbers.
#include <gtest/gtest.h>

#include "script/builtins/frame/SubroutineReply.h"
#include "tests/script/builtins/subscripts/SubscriptFixture.h"
#include "tools/platform-sim/BusinessListener.h"

namespace zr::builtins::test {
namespace {

// Calls EXTERNALFUNCTION on two roads, chosen by the executable name given to the fixture. This
// script is the usual child: it returns the owner, function, consumer and parameters it was given,
// so one string shows under which identity it ran. The local tests serve it from a fake script
// server and cache, the request tests from a real HTTP listener whose reply carries a header in
// front of the code. Both also check refusals and that borrowed objects come back.
const QString kTellCode = QStringLiteral(
    "VAR RESULT : STRING; RESULT := CURRENTCODEOWNERACCOUNTID + '|' + CURRENTFUNCTIONID + '|' + "
    "APICONSUMERACCOUNTID + '|' + EXTERNALFUNCTIONPARAMETERS;");

TEST(ExternalFunctionLocal, CachedOnceDownloadedWithTheSettingsKey) {
  SubscriptFixture f;
  // The server knows function 60 and the cache starts empty, so the first call has to download and
  // the second must find the cached text.
  f.scripts.server.insert(QStringLiteral("60"), kTellCode);
  for (int call = 0; call < 2; ++call) {
    const TAllResultTypeExtended r = f.Call("EXTERNALFUNCTION", {S("60"), S("q")});
    // On this road the child keeps the caller's identity: owner 20 and function 81 from the
    // session, not 60, and an empty consumer.
    EXPECT_EQ(r.ResultString, "20|81||q");
    EXPECT_TRUE(r.ResultBoolean1);
    EXPECT_TRUE(r.Errors.isEmpty());
  }
  // A single entry after two calls proves that the cache was used; the counter below still counts
  // both calls.
  EXPECT_EQ(f.scripts.downloads, QStringList{"60|KQ-Tombelu-Varnik"});
  EXPECT_EQ(f.layer.counters.ExternalFunction.load(), 2);
  EXPECT_EQ(f.layer.Outstanding(), 0);
}

TEST(ExternalFunctionLocal, AnswersThatEndTheCall) {
  // resultStart must open the result and errorsHold may stand anywhere in Errors. Function 61 is
  // unknown to the server, "sales" is looked up in upper case, and I("60") has the right value but
  // the wrong type.
  const struct {
    std::vector<Arg> args;
    const char* resultStart;
    const char* errorsHold;
  } cases[] = {
      {{S("61"), S("")},
       "0,. Error : Unexpected error in function EXTERNALFUNCTION. [",
       "[PF_COUNTER_DESK] cannot access ScriptID (61) for function call "
       "[EXTERNALFUNCTION(FunctionID : String, Parameters : String)]]"},
      {{S("60"), S(""), S("sales")},
       "0. Database connection name \"SALES\" not found. Error : ",
       " 0. Database connection name \"SALES\" not found]"},
      {{I("60"), S("")},
       ". Error : ",
       "Invalid parameters type for function call [EXTERNALFUNCTION(FunctionID : String, "
       "Parameters : String, InheritedDB : String = \"0\")]"},
      {{S("60")},
       ". Error : ",
       "Invalid parameters count for function call [EXTERNALFUNCTION(FunctionID : String, "
       "Parameters : String, InheritedDB : String = \"0\"); //Return String]"},
      // Not a number: asked of nobody.
      {{S("60 OR 1=1"), S("")}, "0,", "cannot access ScriptID (60 OR 1=1)"},
  };
  for (const auto& c : cases) {
    // A new fixture for each case keeps the counter and the download list free of earlier calls.
    SubscriptFixture f;
    f.scripts.server.insert(QStringLiteral("60"), kTellCode);
    const TAllResultTypeExtended r = f.Call("EXTERNALFUNCTION", c.args);
    SCOPED_TRACE(r.ResultString.toStdString());
    EXPECT_TRUE(r.ResultString.startsWith(QString::fromUtf8(c.resultStart)));
    EXPECT_TRUE(r.Errors.contains(QString::fromUtf8(c.errorsHold))) << r.Errors.toStdString();
    EXPECT_FALSE(r.ResultBoolean1);
    EXPECT_EQ(f.layer.Outstanding(), 0);
    // Calls that end this way are not counted as external functions run.
    EXPECT_EQ(f.layer.counters.ExternalFunction.load(), 0);
    EXPECT_TRUE(f.scripts.downloads.filter(QStringLiteral("OR")).isEmpty());
  }
}

class ExternalFunctionRequest : public ::testing::Test {
 protected:
  // Starts a listener that gives the reply for exactly this request body. The session's address is
  // set after Start(), when the listener is up. A second call in the same test replaces the
  // earlier listener.
  void Serve(const QString& body, const QString& reply) {
    sim::BusinessReply entry{404, QStringLiteral("NA"), {}, {{body, reply}}};
    listener = std::make_unique<sim::BusinessListener>(
        sim::BusinessTable{{QStringLiteral("/ZR/BUSINESS/COMPILER/SUBROUTINE/CODE"), entry}});
    ASSERT_TRUE(listener->Start());
    f.service.session.ServerAdress = listener->HostPort();
  }
  SubscriptFixture f{"kioskapp"};
  std::unique_ptr<sim::BusinessListener> listener;
};

TEST_F(ExternalFunctionRequest, TheHeaderNamesTheOwnerAndTheCallerBecomesConsumer) {
  // The header reads owner::function, followed by the marker and the code. The owner 4294967296 is
  // 2^32, so an identifier cut to 32 bits would come out as 0.
  Serve(QStringLiteral("60&q"), QStringLiteral("4294967296::60") + kSubroutineMarker + kTellCode);
  const TAllResultTypeExtended r = f.Call("EXTERNALFUNCTION", {S("60"), S("q")});
  // Unlike on the local road, the child runs as the header's owner and function 60, and the
  // caller's account 20 becomes the consumer.
  EXPECT_EQ(r.ResultString, "4294967296|60|20|q");
  EXPECT_TRUE(r.ResultBoolean1);
  const auto seen = listener->Requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].target, QStringLiteral("/ZR/BUSINESS/COMPILER/SUBROUTINE/CODE?MyAccountID=20&"
                                           "Password=***&UserID=5"));
  EXPECT_EQ(seen[0].body, "60&q");
  EXPECT_EQ(f.layer.Outstanding(), 0);
}

TEST_F(ExternalFunctionRequest, RefusalsAndUnreadableHeaders) {
  // A refusal may come alone or after the marker, where "---1 no" is the marker's two dashes
  // followed by "-1 no". A reply without a marker runs whole as code. The owner "x" is not a
  // number and gives a "0," answer with ResultBoolean still true.
  const struct {
    const char* reply;
    const char* result;
    bool boolean;
  } cases[] = {
      {"-1 denied", "-1 denied", false},
      {"7::60--###**::**ZRAPIRoutine**::**###---1 no", "-1 no", false},
      {"VAR RESULT : STRING; RESULT := 'plain';", "plain", true},
      {"x::60--###**::**ZRAPIRoutine**::**###--code", "0,*", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    Serve(QStringLiteral("60&q"), QString::fromUtf8(c.reply));
    const TAllResultTypeExtended r = f.Call("EXTERNALFUNCTION", {S("60"), S("q")});
    const QString result = QString::fromUtf8(c.result);
    // A trailing '*' in the table means that only the start of the result is compared.
    if (result.endsWith(u'*'))
      EXPECT_TRUE(r.ResultString.startsWith(result.chopped(1))) << r.ResultString.toStdString();
    else
      EXPECT_EQ(r.ResultString, result);
    EXPECT_EQ(r.ResultBoolean, c.boolean);
    // Even a refusal counts as a completed call here, while the local road's failures leave
    // ResultBoolean1 false.
    EXPECT_TRUE(r.ResultBoolean1);
    EXPECT_EQ(f.layer.Outstanding(), 0);
  }
}

}  // namespace
}  // namespace zr::builtins::test
