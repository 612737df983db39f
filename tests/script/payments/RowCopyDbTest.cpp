// Row copies on the test database: every column but NEng copied with its type and NULLs, the id
// of this connection's new row, and names that are no real table refused before any statement.
#include <gtest/gtest.h>

#include "tests/script/payments/PaymentsDbFixture.h"

namespace zr::payments::test {
namespace {

using interp::TAllResultTypeExtended;

// Copies rows of zraccountbills through DuplicateTableLine and reads the results back from the
// table. Ids inserted by Bill or returned by a successful copy are gathered in one list, and
// TearDown deletes those rows before the base fixture shuts down.
class RowCopyDb : public PaymentsDb {
 protected:
  void TearDown() override {
    if (!IsSkipped() && !ids.isEmpty())
      Run("DELETE FROM zraccountbills WHERE NEng IN (" + ids.join(',') + ")");
    PaymentsDb::TearDown();
  }
  // The argument is pasted in as SQL, so it must supply the three column values in order, with
  // text already quoted.
  QString Bill(const QString& values) {
    QSqlQuery q(db);
    EXPECT_TRUE(
        q.exec("INSERT INTO zraccountbills (AccountID, AmountBalance, ReceiptExtras) "
               "VALUES (" +
               values + ")"));
    EXPECT_TRUE(q.exec("SELECT LAST_INSERT_ID()") && q.next());
    ids.append(q.value(0).toString());
    return ids.back();
  }
  QStringList ids;
};

TEST_F(RowCopyDb, CopiesTheRowUnderTheIdTheDatabaseGaveIt) {
  const QString source = Bill(Acc() + ", 12.50, NULL");
  TAllResultTypeExtended r = Services().DuplicateTableLine("zraccountbills", source);
  ASSERT_TRUE(r.ResultBoolean) << r.ResultString.toStdString();
  const QString copy = QString::number(r.ResultInteger);
  ids.append(copy);
  EXPECT_NE(copy, source);
  // CONCAT returns NULL if any part is NULL, so the empty column is tested with ISNULL and shows
  // as the final 1.
  EXPECT_EQ(One("SELECT CONCAT(AccountID, '/', AmountBalance, '/', ISNULL(ReceiptExtras)) FROM "
                "zraccountbills WHERE NEng=" +
                copy),
            Acc() + "/12.50/1");
  // The old quoting dropped backquotes from the id.
  r = Services().DuplicateTableLine("ZRACCOUNTBILLS", "`" + source + "`");
  // The table name is accepted in upper case as well.
  ASSERT_TRUE(r.ResultBoolean);
  ids.append(QString::number(r.ResultInteger));
}

TEST_F(RowCopyDb, NamesAndLinesThatAreNotThereAreRefused) {
  const QString source = Bill(Acc() + ", 1, 'x'");
  // "0 OR 1=1" would match every row if it were read as a condition; it must count as a line that
  // does not exist.
  const struct {
    QString table, line, answer;
  } cases[] = {
      {"", source, "Table not found."},
      {"zraccountbills WHERE 1=1 --", source, "Table not found."},
      {"zraccountbills`; DROP TABLE zraccountbills; --", source, "Table not found."},
      {"zrnosuchtable", source, "Table not found."},
      {"zraccountbills", "0 OR 1=1", "Line not found."},
      {"zraccountbills", "-1", "Line not found."},
  };
  for (const auto& k : cases) {
    const TAllResultTypeExtended r = Services().DuplicateTableLine(k.table, k.line);
    EXPECT_FALSE(r.ResultBoolean) << k.table.toStdString();
    EXPECT_EQ(r.ResultString, k.answer) << k.table.toStdString();
  }
  // Only the source row is left, so none of the refused calls made a copy.
  EXPECT_EQ(One("SELECT COUNT(*) FROM zraccountbills WHERE AccountID=" + Acc()), "1");
}

}  // namespace
}  // namespace zr::payments::test
