// 5,000 SMS rows through WriteSMS against a bare bound INSERT of the same columns, one prepared
// statement, in the same run on the same database. Each side writes its rows in one transaction
// (a commit per row would measure the disk's flushes) and runs three times, alternating; the best
// times and their ratio are printed. Needs the test database: tests/db/test-db start DIR, then
// source DIR/env.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>

#include "script/payments/PaymentServices.h"
#include "script/runtime/service/ServerObjectLight.h"
#include "script/services/AccountServices.h"

namespace {

constexpr int kRows = 5000;
// Both sides write under this one account, which lets a single DELETE at the end remove the rows
// of all rounds.
constexpr qint64 kBenchAccount = 990000001;

QString Env(const char* name) {
  return qEnvironmentVariable(name);
}

QString ConnectionText() {
  // A socket takes precedence: when it is set, the host and port variables are not used and the
  // server is given as localhost.
  const QString socket = Env("ZR_TEST_DB_SOCKET");
  const QString where =
      socket.isEmpty()
          ? QStringLiteral("Server=%1;Port=%2").arg(Env("ZR_TEST_DB_HOST"), Env("ZR_TEST_DB_PORT"))
          : QStringLiteral("Server=localhost;Socket=") + socket;
  return where +
         QStringLiteral(";User ID=%1;Password=%2;Database=%3")
             .arg(Env("ZR_TEST_DB_USER"), Env("ZR_TEST_DB_PASSWORD"), Env("ZR_TEST_DB_NAME"));
}

// The row number makes each text different, and both sides call this function, so they store the
// same bodies.
QString Body(int i) {
  return QStringLiteral("Your balance was credited with %1 XAF. Merci!").arg(i);
}

double WriteSmsMilliseconds(zr::runtime::TServerObjectLight& object) {
  // Looked up before the timer starts, so finding the services is not counted against the rows.
  zr::builtins::IAccountServices& services = zr::builtins::AccountServicesOf(&object);
  QElapsedTimer timer;
  timer.start();
  // Begin and commit both lie inside the timed span, as they do in BareInsertMilliseconds. A
  // return of -1 stands for failure, which no real time can equal.
  const int transaction = object.DataBaseBeginTransZR();
  for (int i = 0; i < kRows; ++i)
    if (!services.WriteSMS(kBenchAccount, QStringLiteral("237699000000"), Body(i), "ZR", 4, 1, 1,
                           0))
      return -1;
  if (object.DataBaseCommitTranZR(transaction) < 0) return -1;
  return double(timer.nsecsElapsed()) / 1e6;
}

double BareInsertMilliseconds(zr::runtime::TServerObjectLight& object) {
  QSqlQuery query(object.DataBase);
  // Prepared once, ahead of the timer, so the bare side pays only for binding, running and
  // committing.
  if (!query.prepare(QStringLiteral(
          "INSERT INTO zrsms (AccountID, Recipient, SMSBody, Sender, MsgType, SkeepBilling, "
          "GateWay, SupportAds, MsgLength, NBSMS, DateTime, IDDate, IDDateTime) VALUES "
          "(?,?,?,?,?,?,?,?,?,?,?,?,?)")))
    return -1;
  QElapsedTimer timer;
  timer.start();
  if (!object.DataBase.transaction()) return -1;
  for (int i = 0; i < kRows; ++i) {
    // The values must follow the order of the column list above, since they are bound by position.
    // The length text and the dates are constants, so this side spends nothing on working them
    // out.
    const QVariantList values{
        kBenchAccount,         "237699000000", Body(i),      "ZR", 4, 1, 1, 0, "45[1 SMS]", 1,
        "13/12/2026 10:00:00", 739597,         63903664800LL};
    // After each exec, binding starts again at the first placeholder, which is why one query can
    // be reused for all rows.
    for (const QVariant& value : values) query.addBindValue(value);
    if (!query.exec()) return -1;
  }
  if (!object.DataBase.commit()) return -1;
  return double(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (Env("ZR_TEST_DB_NAME").isEmpty()) {
    std::fprintf(stderr, "no test database: tests/db/test-db start DIR; source DIR/env\n");
    return 1;
  }
  // Comes before WriteSmsMilliseconds, which asks for the account services.
  zr::payments::RegisterPaymentServices();
  // Declared before the object that receives its address, so it is destroyed after it.
  zr::runtime::TPlainServiceHost host;
  zr::runtime::TServerObjectLight object(ConnectionText(), nullptr, QString(), &host);
  if (!object.DataBase.isOpen()) {
    std::fprintf(stderr, "the test database did not open\n");
    return 1;
  }
  // The large start value gives way to the first result. A failure is -1, below every time, so it
  // survives the minimum: rounds of 900, -1 and 850 leave -1 for the check below.
  double ours = 1e300, bare = 1e300;
  for (int round = 0; round < 3; ++round) {
    ours = std::min(ours, WriteSmsMilliseconds(object));
    bare = std::min(bare, BareInsertMilliseconds(object));
  }
  // Runs before the failure check, so the clean-up is attempted whether or not the inserts worked.
  QSqlQuery(object.DataBase)
      .exec(QStringLiteral("DELETE FROM zrsms WHERE AccountID=%1").arg(kBenchAccount));
  if (ours < 0 || bare < 0) {
    std::fprintf(stderr, "an insert failed\n");
    return 1;
  }
  std::printf("rows                  %d\n", kRows);
  // Milliseconds for all rows become microseconds per row: 1000 ms over 5000 rows is 200 us.
  std::printf("WriteSMS              %10.1f ms  (%6.1f us/row)\n", ours, ours * 1000 / kRows);
  std::printf("bare bound INSERT     %10.1f ms  (%6.1f us/row)\n", bare, bare * 1000 / kRows);
  std::printf("ratio (ours / bare)   %10.3f\n", ours / bare);
  return 0;
}
