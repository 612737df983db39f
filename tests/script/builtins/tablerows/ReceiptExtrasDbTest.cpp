// Receipt extras on the test database: who may change which sale or bill, the states that
// refuse, the text stored exactly, and the refusal outside production.
#include <gtest/gtest.h>

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include "tests/db/TestDatabase.h"
#include "tests/script/builtins/tablerows/AccountFamiliesFixture.h"

namespace zr::builtins::test {
namespace {

// Calls the two receipt-extra built-ins on real sale and bill rows, then reads the column back to
// see what was stored. SetUp inserts one row for each state a call can meet: owned, another
// account's, processed, temporary, deleted, due and paid. The built-ins run through f, whose
// session owner decides which rows may be changed, and tests switch that owner between calls.
// Insert files each id under its table, and TearDown deletes from that record.
class ReceiptExtrasDb : public zr::test::TestDatabaseFixture {
 protected:
  void SetUp() override {
    TestDatabaseFixture::SetUp();
    // The base class may skip or fail without stopping this function, so the inserts must be held
    // back here.
    if (IsSkipped() || HasFatalFailure()) return;
    f.OnDatabase(db);
    mine = Insert("zraccountproductssales (SellerAccountID, Pending)", "57, '1'");
    theirs = Insert("zraccountproductssales (SellerAccountID, Pending)", "58, '1'");
    done = Insert("zraccountproductssales (SellerAccountID, Pending)", "57, '0'");
    temp = Insert("zraccountproductssales_temp (SellerAccountID, Pending)", "57, '1'");
    gone = Insert("zraccountproductssales_temp (SellerAccountID, Pending)", "57, '1'");
    // Inserting and then deleting yields an id that was really handed out but has no row. It stays
    // in ids, where the later delete simply matches nothing.
    Exec("DELETE FROM zraccountproductssales_temp WHERE NEng=" + gone);
    due = Insert("zraccountbills (AccountID, AmountBalance)", "57, 12.50");
    paid = Insert("zraccountbills (AccountID, AmountBalance)", "57, 0.00");
    other = Insert("zraccountbills (AccountID, AmountBalance)", "58, 3");
  }
  void TearDown() override {
    if (!IsSkipped()) {
      // Each table by its own ids: another test's sale can share a number with a bill here.
      for (auto it = ids.cbegin(); it != ids.cend(); ++it)
        Exec(QString("DELETE FROM %1 WHERE NEng IN (%2)").arg(it.key(), it.value().join(u',')));
    }
    // f is a member and is destroyed only after TearDown, so its service has to let go of the
    // database here, before the base class tears down.
    f.service.DropDataBase();
    TestDatabaseFixture::TearDown();
  }
  void Exec(const QString& sql) {
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
  }
  // The new row's id, read on the connection that inserted it.
  QString Insert(const QString& into, const QString& values) {
    QSqlQuery q(db);
    EXPECT_TRUE(q.exec("INSERT INTO " + into + " VALUES (" + values + ")"))
        << q.lastError().text().toStdString();
    EXPECT_TRUE(q.exec("SELECT LAST_INSERT_ID()") && q.next());
    const QString id = q.value(0).toString();
    // The key is the first word of into: "zraccountbills (AccountID, AmountBalance)" files the id
    // under zraccountbills.
    ids[into.section(u' ', 0, 0)].append(id);
    return id;
  }
  QString Extras(const QString& table, const QString& id) {
    QSqlQuery q(db);
    if (!q.exec("SELECT ReceiptExtras FROM " + table + " WHERE NEng=" + id) || !q.next())
      return QStringLiteral("<none>");
    return q.value(0).isNull() ? QStringLiteral("<null>") : q.value(0).toString();
  }

  AccountFamiliesFixture f{57};
  QHash<QString, QStringList> ids;  // by table
  QString mine, theirs, done, temp, gone, due, paid, other;
};

TEST_F(ReceiptExtrasDb, TheTextIsStoredExactlyOnTheOwnersPendingRows) {
  // Both kinds of quote, a backslash and a semicolon: the text comes back equal only if nothing on
  // the way to the column interprets or escapes it for good.
  const QString text = QStringLiteral("a'b\"c\\d; DROP TABLE zraccountbills");
  TAllResultTypeExtended r = f.CallTexts("SALE_RECEIPT_EXTRA_UPDATE", {mine, text});
  EXPECT_EQ(r.ResultString, "1 Row updated.");
  EXPECT_EQ(r.TypeResult, "STRING");
  EXPECT_EQ(Extras("zraccountproductssales", mine), text);
  // The third argument "1" sends the update to the temporary sales table; without it the id is
  // looked up among the ordinary sales.
  EXPECT_EQ(f.CallTexts("SALE_RECEIPT_EXTRA_UPDATE", {temp, "t", "1"}).ResultString,
            "1 Row updated.");
  EXPECT_EQ(Extras("zraccountproductssales_temp", temp), "t");
  EXPECT_EQ(f.CallTexts("BILL_RECEIPT_EXTRA_UPDATE", {due, text}).ResultString, "1 Row updated.");
  EXPECT_EQ(Extras("zraccountbills", due), text);
  // The same text again changes nothing.
  EXPECT_EQ(f.CallTexts("BILL_RECEIPT_EXTRA_UPDATE", {due, text}).ResultString, "0 Row updated.");
}

TEST_F(ReceiptExtrasDb, OtherOwnersAndFinishedRowsAreRefusedUnchanged) {
  // The owner is part of each case because the same row can be refused to one account and open to
  // another. The answers are built from the ids SetUp received, which differ from run to run.
  const struct {
    const char* name;
    qint64 owner;
    QStringList args;
    QString answer;
  } cases[] = {
      {"SALE_RECEIPT_EXTRA_UPDATE",
       57,
       {theirs, "x"},
       "SaleID \"" + theirs + "\" access violation."},
      {"SALE_RECEIPT_EXTRA_UPDATE", 57, {done, "x"}, "SaleID \"" + done + "\" processed already."},
      // A temporary sale id no test can hold any more: ids are never handed out twice.
      {"SALE_RECEIPT_EXTRA_UPDATE",
       57,
       {gone, "x", "1"},
       "Temp SaleID \"" + gone + "\" not found."},
      // Identifiers that are no whole number name no row, whatever the database makes of them.
      {"SALE_RECEIPT_EXTRA_UPDATE", 57, {"0 OR 1=1", "x"}, "SaleID \"0 OR 1=1\" not found."},
      {"SALE_RECEIPT_EXTRA_UPDATE",
       57,
       {mine + " OR 1=1", "x"},
       "SaleID \"" + mine + " OR 1=1\" not found."},
      {"BILL_RECEIPT_EXTRA_UPDATE", 57, {due + "x", "x"}, "BillID \"" + due + "x\" not found."},
      {"BILL_RECEIPT_EXTRA_UPDATE", 57, {paid, "x"}, "BillID \"" + paid + "\" paid already."},
      {"BILL_RECEIPT_EXTRA_UPDATE", 57, {other, "x"}, "BillID \"" + other + "\" access violation."},
      // The head office may annotate any sale, never another account's bill.
      {"BILL_RECEIPT_EXTRA_UPDATE", 9, {other, "x"}, "BillID \"" + other + "\" access violation."},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.answer.toStdString());
    f.service.session.OwnerAccountID = k.owner;
    const TAllResultTypeExtended r = f.CallTexts(k.name, k.args);
    EXPECT_EQ(Head(r), k.answer);
    EXPECT_FALSE(r.ResultBoolean1);
  }
  // Reading the rows back shows that a refusal wrote nothing, which the answer text alone would
  // not prove.
  EXPECT_EQ(Extras("zraccountproductssales", theirs), "<null>");
  EXPECT_EQ(Extras("zraccountbills", other), "<null>");
  // Set again so that this check does not depend on which owner the last case left behind. Account
  // 9 may change the sale of account 58 that account 57 was refused above.
  f.service.session.OwnerAccountID = 9;
  EXPECT_EQ(f.CallTexts("SALE_RECEIPT_EXTRA_UPDATE", {theirs, "hq"}).ResultString,
            "1 Row updated.");
}

TEST_F(ReceiptExtrasDb, OnlyProductionRunsAndTwoArgumentBillsAreServed) {
  // Undoes what OnDatabase set in SetUp; the database stays enabled, so the refusal comes from the
  // missing production mode.
  f.run.compiler->InProduction = false;
  f.run.compiler->ZRPlatform = QStringLiteral("PF_STAND_ALONE");
  f.run.compiler->DatabaseEnabled = true;
  TAllResultTypeExtended r = f.CallTexts("BILL_RECEIPT_EXTRA_UPDATE", {due, "x"});
  EXPECT_EQ(Head(r),
            "Alerte : BILL_RECEIPT_EXTRA_UPDATE works only on production With real user "
            "session... Simulation can not work due to lack of user authorization.");
  EXPECT_FALSE(r.ResultBoolean1);
  // Production is back on so that the call gets past that gate and is refused for its third
  // argument instead. This refusal is read from Errors, not from the result text.
  f.run.compiler->InProduction = true;
  r = f.CallTexts("BILL_RECEIPT_EXTRA_UPDATE", {due, "x", "1"});
  EXPECT_EQ(r.Errors,
            "Unexpected error in function BILL_RECEIPT_EXTRA_UPDATE. [Invalid parameters count for "
            "function call [BILL_RECEIPT_EXTRA_UPDATE(BillID, Receipt_Extra : String)]]");
  // Covers both calls above: neither the gate nor the wrong argument count let "x" reach the bill.
  EXPECT_EQ(Extras("zraccountbills", due), "<null>");
}

}  // namespace
}  // namespace zr::builtins::test
