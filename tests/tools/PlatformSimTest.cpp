// The platform simulator: data rules, endpoints, the request log and the program.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "apps/activation/ActivationRequests.h"
#include "core/login/SessionRequestContext.h"
#include "core/request/ServerObject.h"
#include "platform/http/HttpPost.h"
#include "tests/tools/RequestSlots.h"
#include "tests/tools/SimTestSupport.h"
#include "tools/platform-sim/model/DemoModel.h"
#include "tools/platform-sim/model/MoneyBooking.h"

namespace zr::sim {
namespace {

// Exercises the simulator from the rule parser up to the started program. The rule tests call the
// parser and the matcher directly, the fixture tests send requests to the simulator behind Sim()
// and then read what it recorded, and the program tests start the executable and point the client
// session at the address it prints. Send goes through the client library: the same list carries
// the request slots out and is replaced by the reply, so it is taken by value and returned. Post
// sends a raw body instead, for plain endpoints and for bodies the client would not produce.
QStringList Send(const QString& command, QStringList slotList) {
  core::TServerObject request{core::SessionRequestContext()};
  request.ZRDataHeader = command;
  request.WriteReadBuffer(slotList, 0, true, true);
  return slotList;
}

zr::http::HttpPostResult Post(const QString& hostPort, const char* path, const QByteArray& body) {
  zr::http::HttpPostRequest request;
  request.Url = ("http://" + hostPort).toUtf8() + path;
  request.Body = body;
  return zr::http::HttpPost(request);
}

TEST(CommandRules, FirstMatchingRuleWinsAndMissingSlotsNeverMatch) {
  QString error;
  const auto table = ParseCommandTable(R"({"commands": {"CMD": [
      {"match": {"0": "57", "2": "x"}, "reply": ["A"]},
      {"match": {"0": "57"}, "reply": ["B", "b"]},
      {"reply": []}]}})",
                                       &error);
  ASSERT_TRUE(table) << qPrintable(error);
  const auto& rules = table->value("CMD");
  // Slot 2 decides between the first two rules: {"57", "", "x"} satisfies both conditions of the
  // first, while {"57"} has no slot 2 and drops to the second. "58" reaches the last rule, which
  // has no match and takes anything.
  EXPECT_EQ(FindReply(rules, {"57", "", "x"}), QStringList{"A"});
  EXPECT_EQ(FindReply(rules, {"57"}), (QStringList{"B", "b"}));
  EXPECT_EQ(FindReply(rules, {"58"}), QStringList{});
  // No rule at all gives no reply, which is different from the empty reply that the third rule
  // gave just above.
  EXPECT_FALSE(FindReply({}, {"57"}));
}

TEST(CommandRules, MalformedDataIsRefusedWithAReason) {
  // In turn: text that is not JSON, a match key that is not a slot number, a rule without a reply,
  // and a reply slot that is a number instead of a text.
  for (const char* json :
       {"not json", R"({"commands": {"C": [{"match": {"a": "1"}, "reply": []}]}})",
        R"({"commands": {"C": [{"match": {}}]}})", R"({"commands": {"C": [{"reply": [1]}]}})"}) {
    QString error;
    EXPECT_FALSE(ParseCommandTable(json, &error)) << json;
    EXPECT_FALSE(error.isEmpty()) << json;
  }
  EXPECT_FALSE(LoadCommandTable("/nonexistent/demo.json"));
}

// Each refusal names the real problem and where it is.
TEST(CommandRules, RefusalsNameTheProblemAndItsPlace) {
  const struct {
    const char* json;
    const char* error;
  } cases[] = {
      {"[1, 2]", "expected an object at the top level"},
      {"{\n  \"commands\": [\n", "line 3, column 1: "},
      {R"({"commands": {}, "bogus": {}})", "unknown section \"bogus\""},
      {R"({"commands": "x"})", "\"commands\" is not an object"},
      {R"({"commands": {"C": {}}})", "\"commands.C\" is not an array of rules"},
      {R"({"commands": {"C": [{"reply": []}, {"reply": [1]}]}})",
       "commands.C[1]: a reply slot is not a text"},
  };
  for (const auto& c : cases) {
    QString error;
    EXPECT_FALSE(ParseCommandTable(c.json, &error)) << c.json;
    // Only the beginning is compared, so the JSON parser's own wording after the line and column
    // may change.
    EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.error)))
        << c.json << " gave " << error.toStdString();
  }
}

TEST(CommandRules, DemoDataLoads) {
  QString error;
  const auto table = LoadCommandTable(ZR_SIM_DEMO_DATA, &error);
  ASSERT_TRUE(table) << qPrintable(error);
  // Its model signs the demo's user in with the demo's password only.
  const auto model = OpenDemoModel(ZR_SIM_DEMO_DATA, {}, &error);
  ASSERT_TRUE(model) << qPrintable(error);
  // Both the table and the model are passed, as a request may be answered by either. Value(0)
  // gives an empty text for an empty reply, which then fails the comparison without an
  // out-of-range access.
  const auto signIn = [&](const QString& password) {
    return AnswerRequest(*table, "USER_LOGIN", {"demo", password}, model.get())->reply.value(0);
  };
  EXPECT_EQ(signIn("demo-pass"), "OK");
  EXPECT_EQ(signIn("wrong"), "NO");
}

// The demo platform takes the financial code that the client's prompts hint
// at ("(default 95273)"), on every command that checks one.
TEST(CommandRules, DemoDataTakesTheHintedFinancialCode) {
  const QString hinted = QString::fromLatin1(apps::kFinancialCodeHintDefault);
  // The code check, activations, services, transfers, withdrawals and recharges check
  // it in the model: it is the demo users' code and the demo's recharge code.
  const auto model = OpenDemoModel(ZR_SIM_DEMO_DATA, {});
  ASSERT_TRUE(model);
  // The users table keeps a hash of the code while recharge_codes keeps the code itself, so the
  // two queries bind different values. If the hint changes, both places in the demo data must
  // change with it.
  EXPECT_GT(model->Count("SELECT COUNT(*) FROM users WHERE id = 2001 AND code_hash = ?",
                         {SecretHash(hinted)}),
            0);
  EXPECT_GT(model->Count("SELECT COUNT(*) FROM recharge_codes WHERE code = ?", {hinted}), 0);
}

// The market search reports the platform's processing time: the demo data
// holds no fixed delay, the simulator writes the time it really spent.
TEST(CommandRules, DemoMarketSearchReportsTheRealProcessingTime) {
  const auto table = LoadCommandTable(ZR_SIM_DEMO_DATA);
  ASSERT_TRUE(table);
  for (const CommandRule& rule : table->value("ZR_MARKET_PRODUCTS"))
    EXPECT_EQ(rule.reply.value(1).section(u'`', 2, 2), QString::fromLatin1(kElapsedMsToken));
  QStringList reply{"1", "3`120`{elapsed-ms}`", "x{elapsed-ms}"};
  // The list is changed in place, and the token is replaced wherever it stands in a slot: alone
  // between backquotes or after other text, as in "x{elapsed-ms}" becoming "x7".
  FillElapsedMs(reply, 7);
  EXPECT_EQ(reply, (QStringList{"1", "3`120`7`", "x7"}));
}

class PlatformSimTest : public test::SimTest {};

TEST_F(PlatformSimTest, ElapsedTimeIsWithinTheRoundTrip) {
  Sim().SetReply("ZR_MARKET_PRODUCTS", {"0", "3`120`{elapsed-ms}`"});
  QElapsedTimer roundTrip;
  // The clock starts before the request leaves and is read after the reply is in, so the
  // simulator's own time lies inside this span and cannot be larger than it.
  roundTrip.start();
  const QStringList reply = Send("ZR_MARKET_PRODUCTS", QStringList(33));
  const qint64 total = roundTrip.elapsed();
  ASSERT_EQ(reply.size(), 2);
  bool number = false;
  // The flag is needed because a text that is not a number converts to 0, and 0 would pass both
  // range checks below.
  const qint64 spent = reply[1].section(u'`', 2, 2).toLongLong(&number);
  ASSERT_TRUE(number) << qPrintable(reply[1]);
  EXPECT_GE(spent, 0);
  EXPECT_LE(spent, total);
}

TEST_F(PlatformSimTest, CheckConnectionAnswersOkAndUnknownPathsAreRefused) {
  const auto ok = Post(Sim().HostPort(), "/ZR/CheckConnection", "");
  EXPECT_TRUE(ok.Ok);
  EXPECT_EQ(ok.Body, "OK");
  EXPECT_EQ(Post(Sim().HostPort(), "/ZR/Nothing", "").Status, 404);
  const auto seen = Sim().Requests();
  // The refused path is recorded as well, so the log shows what a client asked for even when
  // nothing answers there.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].path, "/ZR/CheckConnection");
}

TEST_F(PlatformSimTest, UndecodableProtocolBodyIsRecordedAsAnError) {
  const auto reply = Post(Sim().HostPort(), "/ZR/PROTOCOLFINAL", "USER_LOGIN garbage");
  EXPECT_EQ(reply.Status, 400);
  const auto seen = Sim().Requests();
  ASSERT_EQ(seen.size(), 1u);
  // The command stays empty although the body starts with a readable name: it is filled from a
  // decoded request only, and the reason for the failure goes into the error field.
  EXPECT_TRUE(seen[0].command.isEmpty());
  EXPECT_FALSE(seen[0].error.isEmpty());
}

TEST_F(PlatformSimTest, RoutesCanBeAdded) {
  Sim().AddRoute("/zr/apps/zrscript", [](const RouteRequest& request, RecordedRequest& record) {
    // The handler fills the log record itself. What it stores here, the scriptID from the query,
    // is what Requests() later shows as the command.
    record.command = request.query.value("scriptID");
    RouteReply reply;
    reply.body = "{\"Status\":\"OK\"}";
    return reply;
  });
  const auto reply = Post(Sim().HostPort(), "/zr/apps/zrscript?scriptID=195124", "{}");
  EXPECT_EQ(reply.Body, "{\"Status\":\"OK\"}");
  EXPECT_EQ(Sim().Requests().at(0).command, "195124");
}

// The program, started as a user would, answers the client library and logs the request.
TEST(PlatformSimProgram, AnswersTheClientAndLogsTheRequest) {
  // The deployment and the process configuration have to be in place before the first Send, since
  // this test does without the fixture and talks to a separate process.
  test::EnsureDevDeployment();
  js::SetProcessConfig(*test::JsConfig(true));
  QTemporaryDir dir;
  const QString logPath = dir.filePath("requests.jsonl");
  QProcess program;
  program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  program.start(QCoreApplication::applicationDirPath() + "/zr-platform-sim",
                {"--port", "0", "--data", ZR_SIM_DEMO_DATA, "--log", logPath});
  ASSERT_TRUE(program.waitForStarted(10000));
  // The address line is printed once the program listens, so waiting for it also keeps the client
  // from connecting too early.
  ASSERT_TRUE(program.waitForReadyRead(10000));
  const QString first = QString::fromUtf8(program.readLine()).trimmed();
  ASSERT_TRUE(first.startsWith("listening on 127.0.0.1:")) << qPrintable(first);

  // Points the client session at the chosen port. The reset with an empty address at the end
  // clears this again, so that later tests do not inherit a stopped server.
  test::ResetSession(first.mid(first.indexOf("127.0.0.1:")));
  const QStringList reply = Send("USER_LOGIN", {"demo", "demo-pass", "", "33"});
  ASSERT_FALSE(reply.isEmpty());
  EXPECT_EQ(reply[0], "OK");
  EXPECT_EQ(Send("USER_LOGIN", {"demo", "nope"}).value(0), "NO");

  // The program is stopped before its log is opened, so the file is no longer being written while
  // it is read.
  program.terminate();
  program.waitForFinished(5000);
  test::ResetSession({});
  QFile log(logPath);
  const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                      QFileDevice::WriteOther;
  // The log holds the request slots as sent, including the password checked below, and neither the
  // group nor others may have access to it.
  EXPECT_FALSE(log.permissions() & others);
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  // Each line is one JSON object, so the first line belongs to the first sign-in, the one with the
  // right password.
  const QJsonObject line = QJsonDocument::fromJson(log.readLine()).object();
  EXPECT_EQ(line.value("path").toString(), "/ZR/PROTOCOLFINAL");
  EXPECT_EQ(line.value("command").toString(), "USER_LOGIN");
  EXPECT_EQ(line.value("slots").toArray().toVariantList(),
            QVariantList({"demo", "demo-pass", "", "33"}));
  // The prefix shows that the model answered, not a rule from the command table; a table rule
  // would be logged by its own name or as command and index.
  EXPECT_EQ(line.value("rule").toString(), "model:USER_LOGIN")
      << qPrintable(line.value("rule").toString());
}

// Started with a fixed time, the program dates a transfer made now at it, in the
// platform's form; a time it cannot read stops it before it listens.
TEST(PlatformSimProgram, AFixedTimeDatesEveryWrite) {
  test::EnsureDevDeployment();
  js::SetProcessConfig(*test::JsConfig(true));
  QProcess program;
  program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  program.start(QCoreApplication::applicationDirPath() + "/zr-platform-sim",
                {"--port", "0", "--data", ZR_SIM_DEMO_DATA, "--now", "2027-01-05T19:40:07"});
  ASSERT_TRUE(program.waitForStarted(10000));
  ASSERT_TRUE(program.waitForReadyRead(10000));
  const QString first = QString::fromUtf8(program.readLine()).trimmed();
  ASSERT_TRUE(first.startsWith("listening on 127.0.0.1:")) << qPrintable(first);
  test::ResetSession(first.mid(first.indexOf("127.0.0.1:")));
  // SlotsWith builds a list of the given length and sets only the numbered slots. Slot 24 carries
  // the financial code that the demo data accepts; the transfer has to succeed before the list can
  // show it.
  const QStringList transfer = test::SlotsWith(
      32,
      {{0, "1001"}, {4, "500"}, {5, "XAF"}, {7, "1104"}, {8, "2001"}, {24, "95273"}, {27, "3"}});
  EXPECT_EQ(Send("ACCOUNT_TRANSFER_FINAL", transfer).value(0), "OK");
  const QString listed =
      Send("ACCOUNT_TRANSFERS_LIST", test::SlotsWith(22, {{0, "1001"}, {10, "-1"}})).join(u'|');
  // The platform writes day, month and year without leading zeros, so 2027-01-05 is listed as
  // 5/1/2027.
  EXPECT_TRUE(listed.contains("5/1/2027 19:40:07")) << qPrintable(listed);
  program.terminate();
  program.waitForFinished(5000);
  test::ResetSession({});

  QProcess refused;
  refused.start(QCoreApplication::applicationDirPath() + "/zr-platform-sim",
                {"--port", "0", "--data", ZR_SIM_DEMO_DATA, "--now", "yesterday"});
  // Waiting for the end is itself a check: a program that ignored the bad time would go on
  // listening, and the wait would run out. Standard error is not forwarded here because the test
  // reads it.
  ASSERT_TRUE(refused.waitForFinished(10000));
  EXPECT_EQ(refused.exitCode(), 2);
  EXPECT_TRUE(refused.readAllStandardError().startsWith("--now wants a local time"));
}

TEST_F(PlatformSimTest, TheLogTellsWhichRuleAnsweredOrThatNoneDid) {
  // The first rule has no name, so the log calls it by command and index, CMD[0]. The second has
  // no condition and a name, so it takes what the first leaves and is logged as "any".
  Sim().SetRules("CMD", {CommandRule{{{0, "57"}}, {"A"}},
                         CommandRule{.match = {}, .reply = {"B"}, .name = "any"}});
  Send("CMD", {"57"});
  Send("CMD", {"58"});
  Send("OTHER", {"57"});
  const auto seen = Sim().Requests();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].rule, "CMD[0]");
  // The keys are the slots that the winning rule compared: slot 0 for the first request, none for
  // the rule without conditions.
  EXPECT_EQ(seen[0].ruleKeys, QVector<int>{0});
  EXPECT_EQ(seen[1].rule, "any");
  EXPECT_TRUE(seen[1].ruleKeys.isEmpty());
  // No rules were set for OTHER, so the log says "catch-all" and does not leave the field empty.
  EXPECT_EQ(seen[2].rule, "catch-all");
}

TEST(PlatformSimProgram, AnUnwritableLogIsNamedAsSuch) {
  QProcess program;
  program.start(QCoreApplication::applicationDirPath() + "/zr-platform-sim",
                {"--port", "0", "--data", ZR_SIM_DEMO_DATA, "--log", "/nonexistent/dir/log"});
  // The program must give up by itself at start; running on without the requested log would end in
  // a timeout here.
  ASSERT_TRUE(program.waitForFinished(10000));
  EXPECT_NE(program.exitCode(), 0);
  const QString error = QString::fromUtf8(program.readAllStandardError());
  EXPECT_TRUE(error.startsWith("cannot write the log /nonexistent/dir/log")) << qPrintable(error);
}

}  // namespace
}  // namespace zr::sim
