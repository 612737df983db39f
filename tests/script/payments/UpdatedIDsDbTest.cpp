// Changed rows against the test database: the comparison, and names or identifiers that never
// reach a statement.
#include <gtest/gtest.h>

#include "tests/script/payments/PaymentsDbFixture.h"

namespace zr::payments::test {
namespace {

// Inserts two accounts with the holder names A and C, then asks GetUpdatedIDs which rows differ
// from a list of known values. The tests go through Ask and check both the flag and the text,
// since the text holds either the changed identifiers or the reason there are none. Bad arguments
// are checked by counting statements as well, so that a refusal that comes too late also fails.
class UpdatedIDsDb : public PaymentsDb {
 protected:
  void SetUp() override {
    PaymentsDb::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    first = Acc();
    second = QString::number(account + 1);
    ids = first + u',' + second;
    Run(QStringLiteral("INSERT INTO zraccounts (NEng, HolderName) VALUES (%1, 'A'), (%2, 'C')")
            .arg(first, second));
  }
  void TearDown() override {
    // first stays empty when SetUp left early; without this check the list would be empty and the
    // statement malformed.
    if (!first.isEmpty()) Run("DELETE FROM zraccounts WHERE NEng IN (" + ids + ")");
    PaymentsDb::TearDown();
  }
  interp::TAllResultTypeExtended Ask(const QString& table, const QString& nengs,
                                     const QString& field, const QString& values,
                                     const QString& separator) {
    return Services().GetUpdatedIDs(table, nengs, field, values, separator);
  }

  QString first, second, ids;
};

TEST_F(UpdatedIDsDb, OnlyRowsWhoseValueChangedComeBack) {
  // Known values pair with identifiers by position: A matches the first row, B differs from the
  // stored C, so only the second identifier comes back.
  const auto changed = Ask("zraccounts", ids, "HolderName", "A;B", ";");
  EXPECT_TRUE(changed.ResultBoolean);
  EXPECT_EQ(changed.ResultString, second);

  // Table and field names match whatever their case, and the answer repeats the table name as the
  // caller wrote it.
  const auto same = Ask("ZRAccounts", ids, "holdername", "A;C", ";");
  EXPECT_FALSE(same.ResultBoolean);
  EXPECT_EQ(same.ResultString, "No update in table ZRAccounts for ids " + ids);

  // Rows that do not exist get their own answer, distinct from rows that did not change. This
  // relies on accounts 1 and 2 being absent from the table.
  const auto none = Ask("zraccounts", "1,2", "HolderName", "A;C", ";");
  EXPECT_FALSE(none.ResultBoolean);
  EXPECT_EQ(none.ResultString, "No IDs found for (1,2) in table zraccounts");
}

TEST_F(UpdatedIDsDb, FewerKnownValuesThanRowsIsAnErrorAnswer) {
  const auto r = Ask("zraccounts", ids, "HolderName", "A", ";");
  EXPECT_FALSE(r.ResultBoolean);
  EXPECT_FALSE(r.ResultString.isEmpty());
  // Keeps the error apart from the "No update" and "No IDs found" answers, which also come with a
  // false flag.
  EXPECT_FALSE(r.ResultString.startsWith("No "));
}

TEST_F(UpdatedIDsDb, UnsafeOrUnknownNamesNeverReachAStatement) {
  const struct {
    const char* table;
    const char* nengs;
    const char* field;
    const char* answer;
    int statements;  // the catalogue look-ups a plain name needs
  } cases[] = {
      {"zraccounts;DROP TABLE x", "1", "HolderName", "Invalid TableName zraccounts;DROP TABLE x",
       0},
      {"zraccounts", "1", "HolderName FROM zraccounts #",
       "Invalid UpdateField HolderName FROM zraccounts #", 0},
      {"zraccounts", "1) OR (1=1", "HolderName", "Invalid NEngs 1) OR (1=1", 0},
      {"zraccounts", "", "HolderName", "Invalid NEngs ", 0},
      {"zraccounts", "4,,7", "HolderName", "Invalid NEngs 4,,7", 0},
      {"", "1", "HolderName", "Invalid TableName ", 0},
      {"zraccounts", "1", "", "Invalid UpdateField ", 0},
      {"nosuchtable", "1", "HolderName", "Invalid TableName nosuchtable", 1},
      {"zraccounts", "1", "Nope", "Invalid UpdateField Nope", 2},
  };
  for (const auto& c : cases) {
    // The result is dropped on purpose: this call sets the point from which the one after Ask
    // counts.
    StatementsSince();
    const auto r = Ask(c.table, c.nengs, c.field, "A", ";");
    EXPECT_FALSE(r.ResultBoolean) << c.answer;
    EXPECT_EQ(r.ResultString, c.answer);
    EXPECT_EQ(StatementsSince(), c.statements) << c.answer;
  }
  // Names and identifiers are valid here, so the refusal comes from the empty values and, below,
  // from the empty separator.
  EXPECT_EQ(Ask("zraccounts", ids, "HolderName", "", ";").ResultString,
            "Invalid UpdateFieldValues ");
  EXPECT_EQ(Ask("zraccounts", ids, "HolderName", "A", "").ResultString,
            "Invalid UpdateFieldValuesSeperator ");
}

}  // namespace
}  // namespace zr::payments::test
