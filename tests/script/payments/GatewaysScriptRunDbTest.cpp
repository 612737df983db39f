// The gateway built-ins as zr-script-run runs them in a real session: a payment status check
// whose paid answer settles the request's token at the simulator, and an API-switch call.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/script/payments/GatewaysDbFixture.h"

namespace zr::payments::test {
namespace {

// Runs the gateway built-ins across process borders. A test first prepares rows and the fake
// gateways' replies, then starts the simulator, whose address comes from its first output line,
// and last starts the script runner with that address and the fakes' addresses in its environment.
// The runner's variables come back as JSON on standard output. What the script caused outside
// itself is read from the database, the simulator's log and the last request at the switch fake.
class GatewaysScriptRunDb : public GatewaysDb {
 protected:
  void SetUp() override {
    GatewaysDb::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(dir.isValid());
  }
  void TearDown() override {
    // A test that failed half-way leaves the simulator running too, so it is stopped here and not
    // at the end of a test.
    if (sim.state() != QProcess::NotRunning) {
      sim.kill();
      sim.waitForFinished();
    }
    GatewaysDb::TearDown();
  }
  // The simulator program with a data file of settlements; its "http://HOST:PORT".
  QString StartSim(const QByteArray& Data) {
    QFile data(dir.filePath("data.json"));
    EXPECT_TRUE(data.open(QIODevice::WriteOnly));
    data.write(Data);
    data.close();
    // Port 0 lets the system pick a free port, so the real one is known only from the line the
    // simulator prints. The prefix "listening on " is 13 characters long, and what follows is
    // HOST:PORT.
    sim.start(ZR_PLATFORM_SIM,
              {"--port", "0", "--data", data.fileName(), "--log", dir.filePath("sim.log")});
    EXPECT_TRUE(sim.waitForReadyRead(20000)) << sim.readAllStandardError().toStdString();
    const QString line = QString::fromUtf8(sim.readLine()).trimmed();
    EXPECT_TRUE(line.startsWith("listening on ")) << line.toStdString();
    return "http://" + line.mid(13);
  }
  QJsonObject Run(const QString& Script, const QString& Platform) {
    QFile file(dir.filePath("s.zrs"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Script.toUtf8());
    file.close();
    QProcess run;
    // The child keeps the whole parent environment; just the gateway addresses are set on top of
    // it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZR_OPERATOR36STATUSURL", peers.Status.Url(QString()));
    env.insert("ZR_APISWITCHHOST", "127.0.0.1");
    env.insert("ZR_APISWITCHPORT", QString::number(peers.Switch.Port()));
    run.setProcessEnvironment(env);
    run.start(ZR_SCRIPT_RUN,
              {file.fileName(), "--production", "--db", zr::test::TestConnectionText(), "--owner",
               "9", "--platform", Platform, "--timeout", "120"});
    // QProcess waits 30 seconds by default, too short for a runner that is given a timeout of 120.
    EXPECT_TRUE(run.waitForFinished(180000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(run.readAllStandardOutput()).object();
  }
  QByteArray SimLog() {
    QFile log(dir.filePath("sim.log"));
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
  }

  QTemporaryDir dir;
  QProcess sim;
};

TEST_F(GatewaysScriptRunDb, APaidStatusSettlesTheTokenAtThePlatform) {
  // The base class must be named because the script-running Run of this class hides the SQL one.
  PaymentsDb::Run("INSERT INTO zrparameters_mtnova (SPID, CheckStatusPwd) VALUES ('*', 'star')");
  const qint64 id = Request(36);
  PaymentsDb::Run("INSERT INTO zraccounttransactions_tokens SET PaymentRequestID=" +
                  QString::number(id));
  const QString token = One("SELECT LAST_INSERT_ID()");
  peers.Status.Reply("/mom/mt/gettransactionstatus",
                     GatewayPeers::Answer("<transactionid>T9</transactionid><status>SUCCESSFUL"
                                          "</status>"));
  peers.Switch.Reply("/sw", GatewayPeers::Answer("pong"));
  // The token is the key of its settlement: token 12 gives {"settlements": {"12": {...}}}.
  const QString platform = StartSim(R"({"settlements": {")" + token.toUtf8() +
                                    R"(": {"ResultString": "Settled", "ResultBoolean": "true"}}})");
  // The status is asked twice on purpose: both answers must be the same, while the simulator may
  // see one settlement only.
  const QJsonObject out =
      Run("VAR S, T, A : STRING;\nS := CheckPaymentStatus('" + QString::number(id) +
              "');\nT := CheckPaymentStatus('" + QString::number(id) +
              "');\nA := ApiSwitchRequest('ping', '/sw?a=1', 'https://d.example/api');\n",
          platform);
  const QJsonObject vars = out.value("variables").toObject();
  EXPECT_EQ(vars.value("S").toString(), "1:::T9:::SUCCESSFUL")
      << out.value("Errors").toString().toStdString();
  EXPECT_EQ(vars.value("T").toString(), "1:::T9:::SUCCESSFUL");
  EXPECT_EQ(vars.value("A").toString(), "pong");
  EXPECT_EQ(Row("Status", id), "1");
  const QByteArray log = SimLog();
  EXPECT_EQ(log.count("SETTLE_TOKEN"), 1) << log.toStdString();
  // The log keeps the body as a string inside JSON, so its quotes are escaped: token 12 appears as
  // {\"TokenID\":\"12\"}.
  EXPECT_TRUE(log.contains(R"("body":"{\"TokenID\":\")" + token.toUtf8() + R"(\"}")"))
      << log.toStdString();
  // The body holds the first and third arguments around the separator; the second is the path that
  // the fake answers.
  EXPECT_EQ(peers.Switch.Last().Body, "ping*#ZREOLPKTSPT#*https://d.example/api");
}

}  // namespace
}  // namespace zr::payments::test
