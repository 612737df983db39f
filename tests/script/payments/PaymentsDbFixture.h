// A service object on the private test database with the payment services registered, a fresh
// account, and plain reads of what the services wrote.
#pragma once

#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>

#include "script/payments/PaymentServices.h"
#include "script/runtime/service/ServerObjectLight.h"
#include "script/services/AccountServices.h"
#include "tests/db/TestDatabase.h"

namespace zr::payments::test {

// A plain host whose head-office account a test chooses (0: none).
class PaymentsHost : public runtime::TPlainServiceHost {
 public:
  qint64 ZRHO() const override { return head; }
  qint64 head = 0;
};

class PaymentsDb : public zr::test::TestDatabaseFixture {
 protected:
  void SetUp() override {
    TestDatabaseFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    RegisterPaymentServices();
    object = std::make_unique<runtime::TServerObjectLight>(zr::test::TestConnectionText(), nullptr,
                                                           QString(), &host);
    ASSERT_TRUE(object->DataBase.isOpen());
    // Dates as dd/MM/yyyy HH:mm:ss whatever the machine's locale.
    object->ProtocolObject.Formats = [] { return settings::FormatSettings::Invariant(); };
    account = QRandomGenerator::global()->bounded(1000000, 2000000000);
  }
  void TearDown() override {
    object.reset();
    TestDatabaseFixture::TearDown();
  }

  builtins::IAccountServices& Services() { return builtins::AccountServicesOf(object.get()); }

  void Run(const QString& text) {
    QSqlQuery query(db);
    ASSERT_TRUE(query.exec(text)) << text.toStdString() << ": "
                                  << query.lastError().text().toStdString();
  }
  // The first column of the first row, "<none>" without a row, "<null>" for NULL.
  QString One(const QString& text) {
    QSqlQuery query(db);
    EXPECT_TRUE(query.exec(text)) << query.lastError().text().toStdString();
    if (!query.next()) return QStringLiteral("<none>");
    return query.value(0).isNull() ? QStringLiteral("<null>") : query.value(0).toString();
  }
  // Statements the object's own connection sent since the last call (the count itself excluded).
  qint64 StatementsSince() {
    QSqlQuery query(object->DataBase);
    query.exec(QStringLiteral("SHOW SESSION STATUS LIKE 'Questions'"));
    const qint64 now = query.next() ? query.value(1).toLongLong() : -1;
    const qint64 sent = lastQuestions_ < 0 ? 0 : now - lastQuestions_ - 1;
    lastQuestions_ = now;
    return sent;
  }
  QString Acc() const { return QString::number(account); }

  PaymentsHost host;
  std::unique_ptr<runtime::TServerObjectLight> object;
  qint64 account = 0;

 private:
  qint64 lastQuestions_ = -1;
};

}  // namespace zr::payments::test
