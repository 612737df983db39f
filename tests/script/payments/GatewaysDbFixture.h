// The payment services on the test database with every outside gateway faked on loopback, a
// pinned clock, and the rows and log lines they leave.
#pragma once

#include <QDateTime>

#include "script/payments/AccountServicesDispatch.h"
#include "tests/script/payments/PaymentsDbFixture.h"
#include "tests/support/payments/GatewayPeers.h"
#include "tests/support/script/SocialTablesLock.h"

namespace zr::payments::test {

class GatewaysDb : public PaymentsDb {
 protected:
  void SetUp() override {
    PaymentsDb::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Social and messaging tests empty these tables; take turns with them.
    ASSERT_TRUE(builtins::test::LockSocialTables(db));
    ASSERT_TRUE(peers.Start()) << peers.Ca.Error().toStdString();
    At(QDateTime(QDate(2025, 1, 2), QTime(10, 0, 0)));
    payer = account;
    receiver = account + 1;
  }

  void At(const QDateTime& Now) {
    object->ProtocolObject.Clock = [Now] { return Now; };
  }
  TAccountServices& Facade() { return dynamic_cast<TAccountServices&>(Services()); }

  // Every station log line written since the test began that holds Text.
  int LogLinesHolding(const QString& Text) {
    return One("SELECT (SELECT COUNT(*) FROM ServerDetailMessages WHERE LOCATE('" + Text +
               "', StationMessage) > 0) + (SELECT COUNT(*) FROM ServerDetailMessagesSec WHERE "
               "LOCATE('" +
               Text + "', StationMessage) > 0)")
        .toInt();
  }
  QString Row(const QString& Column, qint64 ID) {
    return One("SELECT " + Column + " FROM zrpaymentsrequests WHERE NEng=" + QString::number(ID));
  }
  int RequestsOf(qint64 Receiver) {
    return One("SELECT COUNT(*) FROM zrpaymentsrequests WHERE ReceiverAccountID=" +
               QString::number(Receiver))
        .toInt();
  }
  // A request row of the operator, pending unless told.
  qint64 Request(int OperatorID, const QString& Extra = {}) {
    Run("INSERT INTO zrpaymentsrequests SET AccountID=" + QString::number(receiver) +
        ", ReceiverAccountID=" + QString::number(receiver) +
        ", PayerAccountID=" + QString::number(payer) +
        ", OperatorID=" + QString::number(OperatorID) + ", Status=9" + Extra);
    return One("SELECT LAST_INSERT_ID()").toLongLong();
  }
  // The receiver's wallet membership with its own identifiers; Extra (", Column=value...")
  // changes them.
  void Membership(const QString& Extra = {}) {
    Run("INSERT INTO zrfinancialoperatorsmembers SET AccountID=" + QString::number(receiver) +
        ", OperatorID='37', IdentifierID='699111222', IdentifierID2='CRED', "
        "IdentifierID3='XAUTH', IdentifierID4='W4321PIN'");
    if (!Extra.isEmpty())
      Run("UPDATE zrfinancialoperatorsmembers SET " + Extra.mid(2) +
          " WHERE AccountID=" + QString::number(receiver));
  }

  GatewayPeers peers;
  qint64 payer = 0, receiver = 0;
};

}  // namespace zr::payments::test
