// Phone-number users, row copies, connection definitions, activity posts and the database switch
// of the service object, on the test database.
#include <gtest/gtest.h>

#include "script/interpreter/Errors.h"
#include "script/services/ConnectionDefinitions.h"
#include "tests/script/payments/PaymentsDbFixture.h"
#include "tests/support/script/SocialTablesLock.h"

namespace zr::payments::test {
namespace {

// Adds row builders to the payments fixture: accounts under ids picked by the caller, users with
// generated ids, and phone rows linking the two. Tests take ids at and just above `account`, so
// their rows stay apart from those of other tests.
class AccountLookupsDb : public PaymentsDb {
 protected:
  void SetUp() override {
    PaymentsDb::SetUp();
    // A skip or fatal failure in the base SetUp only leaves that function, so it has to be checked
    // here before the connection is used for the locks.
    if (IsSkipped() || HasFatalFailure()) return;
    // Social and messaging tests empty these tables; take turns with them.
    ASSERT_TRUE(builtins::test::LockSocialTables(db));
    // The list views' tests count every group row under this lock.
    ASSERT_TRUE(zr::test::HoldTestLock(db, QStringLiteral("zr_groups_rows")));
  }
  // Inserts with named columns; the id read back on the same connection.
  qint64 Insert(const QString& text) {
    // LAST_INSERT_ID() is kept per connection, so the insert and the read must both go through
    // `db`. On another connection the id would be missing or belong to a different insert.
    QSqlQuery query(db);
    EXPECT_TRUE(query.exec(text)) << text.toStdString() << ": "
                                  << query.lastError().text().toStdString();
    EXPECT_TRUE(query.exec(QStringLiteral("SELECT LAST_INSERT_ID()")) && query.next());
    return query.value(0).toLongLong();
  }
  qint64 Account(qint64 id, int type) {
    Run(QStringLiteral("INSERT INTO zraccounts (NEng, AccountType) VALUES (%1, %2)")
            .arg(id)
            .arg(type));
    return id;
  }
  qint64 User(qint64 account, bool root) {
    return Insert(QStringLiteral("INSERT INTO zraccountsusers (AccessAccountID, RootUser) VALUES "
                                 "(%1, '%2')")
                      .arg(account)
                      .arg(root ? 1 : 0));
  }
  // The column name is pasted in as an identifier, so a test chooses which of the phone columns
  // holds the number.
  void Phone(qint64 account, qint64 user, const QString& column, const QString& number) {
    Run(QStringLiteral("INSERT INTO zrusersfullphonenumbers (AccountID, UserID, %1) VALUES (%2, "
                       "%3, '%4')")
            .arg(column)
            .arg(account)
            .arg(user)
            .arg(number));
  }
};

// The helper has the same number as the person's root user but must not be found. Types 0, 7 and
// -1 all give the person, 1 the business, 2 nobody, and 3 both, with the person's id first.
TEST_F(AccountLookupsDb, PhoneUsersAreRootUsersOfAccountsOfTheType) {
  const QString number = QStringLiteral("2376") + Acc();
  const qint64 person = Account(account, 0), business = Account(account + 1, 1);
  const qint64 root = User(person, true), helper = User(person, false);
  const qint64 businessRoot = User(business, true);
  for (qint64 user : {root, helper})
    Phone(person, user, QStringLiteral("FullPhoneNumber3"), number);
  Phone(business, businessRoot, QStringLiteral("FullPhoneNumber3"), number);
  const QString r = QString::number(root), b = QString::number(businessRoot);
  const struct {
    int type;
    QString ids;
  } cases[] = {{0, r}, {7, r}, {-1, r}, {1, b}, {2, ""}, {3, r + "," + b}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    interp::TAllResultTypeExtended found;
    Services().GetUsersFromPhoneNumber(number, c.type, QString(), found);
    EXPECT_EQ(found.ResultString, c.ids);
    QStringList quoted;
    // ResultString1 carries the same ids, individually quoted: ids 12 and 15 give "12","15". With
    // no ids both texts are empty, which is why empty parts are skipped.
    for (const QString& id : c.ids.split(u',', Qt::SkipEmptyParts)) quoted.append('"' + id + '"');
    EXPECT_EQ(found.ResultString1, quoted.join(u','));
  }
  // The count so far is thrown away, so the check after the loop covers the refused numbers alone.
  // They must be turned down before any statement reaches the database.
  StatementsSince();
  for (const char* refused : {"699", "0", ""}) {
    interp::TAllResultTypeExtended found;
    // Starts with an old value to show that a refusal clears the result and does not merely leave
    // it untouched.
    found.ResultString = QStringLiteral("stale");
    Services().GetUsersFromPhoneNumber(QString::fromLatin1(refused), 0, QString(), found);
    EXPECT_TRUE(found.ResultString.isEmpty());
  }
  EXPECT_EQ(StatementsSince(), 0);
}

TEST_F(AccountLookupsDb, RowCopyGetsANewIdAndTheSameValues) {
  // The doubled quote is SQL escaping, so the stored name is It's with a single quote, followed by
  // a word in backquotes. The copy must escape that quote again when it writes the row.
  const qint64 group = Insert("INSERT INTO zrgroups (AccountID, Name, Visibility) VALUES (" +
                              Acc() + ", 'It''s `ours`', 2)");
  const auto copy =
      Services().DuplicateTableLine(QStringLiteral("ZRGroups"), QString::number(group));
  ASSERT_TRUE(copy.ResultBoolean) << copy.ResultString.toStdString();
  // ResultInteger is the id of the copy, which the following reads use. The table name is given in
  // mixed case and is still found.
  EXPECT_NE(copy.ResultInteger, group);
  const QString id = QString::number(copy.ResultInteger);
  EXPECT_EQ(One("SELECT CONCAT(AccountID, '|', Visibility) FROM zrgroups WHERE NEng=" + id),
            Acc() + "|2");
  // The inserter drops backquotes from texts, as every posted row does.
  EXPECT_EQ(One("SELECT Name FROM zrgroups WHERE NEng=" + id), "It's ours");
}

TEST_F(AccountLookupsDb, RowCopyRefusals) {
  // The guard table is named in one of the refused inputs. If that text were ever run as SQL the
  // table would be gone, and the count at the end could not read 0.
  Run("CREATE TABLE IF NOT EXISTS zr_copy_guard (NEng BIGINT AUTO_INCREMENT PRIMARY KEY)");
  // The two account tables are refused with the same words as a name that does not exist, and
  // mixed case does not get round that. The last case has an accepted table, so it reaches the
  // check of the line.
  const struct {
    QString table, line, answer;
  } cases[] = {
      {"", "1", "Table not found."},
      {"zrnosuchtable", "1", "Table not found."},
      {"zraccounttransactions", "1", "Table not found."},
      {"ZRAccountBalances", "1", "Table not found."},
      {"zrgroups; DROP TABLE zr_copy_guard", "1", "Table not found."},
      {"zrgroups", "0", "Line not found."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table.toStdString() + " " + c.line.toStdString());
    const auto r = Services().DuplicateTableLine(c.table, c.line);
    EXPECT_FALSE(r.ResultBoolean);
    EXPECT_EQ(r.ResultString, c.answer);
  }
  EXPECT_EQ(One("SELECT COUNT(*) FROM zr_copy_guard"), "0");
}

// The DriverID line is taken out into its own field and the remaining lines are kept as
// parameters. The result text is the name under which the definition can be found again.
TEST_F(AccountLookupsDb, ConnectionDefinitionsAreAddedOnce) {
  const QStringList lines{QStringLiteral("DriverID = MySQL"), QStringLiteral("Server = db1")};
  const auto first = Services().GetDataBaseConnectionStr(lines);
  ASSERT_TRUE(first.ResultBoolean);
  const auto definition = builtins::FindConnectionDefinition(first.ResultString);
  ASSERT_TRUE(definition);
  EXPECT_EQ(definition->DriverID, "MySQL");
  EXPECT_EQ(definition->Params, QStringList{"Server = db1"});
  // Equal lines must give back the first name, so repeated calls in a script do not pile up
  // definitions.
  const auto again = Services().GetDataBaseConnectionStr(lines);
  EXPECT_EQ(again.ResultString, first.ResultString);
  const auto empty = Services().GetDataBaseConnectionStr({});
  EXPECT_FALSE(empty.ResultBoolean);
  EXPECT_EQ(empty.ResultString, "Parameters List empty.");
}

// With a terminal link present, that link replaces the web address and "Terminal Link: Promo"
// replaces the title. Two values are looked up, not passed in: the group's visibility, 2, and the
// root user of the item's account.
TEST_F(AccountLookupsDb, TerminalPostStoresTheLinkAsWebLink) {
  const qint64 item = Account(account + 2, 0);
  const qint64 itemRoot = User(item, true);
  const qint64 group =
      Insert("INSERT INTO zrgroups (AccountID, Visibility) VALUES (" + Acc() + ", 2)");
  const auto post = Services().ZR_ACTIVITIES_POST_PUBLISH_USSD(
      account, 5, 7, "Hello", "*141*7#", group, item, "Promo", 1, "https://x.example", "Title",
      "img.png", 3);
  ASSERT_TRUE(post.ResultBoolean);
  EXPECT_EQ(post.ResultString, QString::number(post.ResultInteger));
  // CONCAT_WS leaves out NULL values, so a column that was not filled shortens the text and the
  // comparison fails.
  EXPECT_EQ(One("SELECT CONCAT_WS('|', AccountID, UserID, AppID, ItemText, ItemUssdLink, GroupID, "
                "VisibilityGroup, Visibility, ItemAccountID, ItemUserID, ItemWebLink, "
                "ItemWebLinkTitle, ItemWebLinkImage, ItemType, MediaDevice, QRCodeID) FROM "
                "zractivities WHERE NEng=" +
                post.ResultString),
            QStringList({Acc(), "5", "7", "Hello", "*141*7#", QString::number(group), "2", "1",
                         QString::number(item), QString::number(itemRoot), "*141*7#",
                         "Terminal Link: Promo", "img.png", "4", "5", "3"})
                .join('|'));

  // Without a terminal link the web address and title are stored as given. Group 0 and item 0 mean
  // none, and both looked-up columns become 0.
  const auto plain = Services().ZR_ACTIVITIES_POST_PUBLISH_USSD(
      account, 5, 7, "Plain", "", 0, 0, "", 0, "https://x.example", "Title", "", 0);
  ASSERT_TRUE(plain.ResultBoolean);
  EXPECT_EQ(One("SELECT CONCAT_WS('|', VisibilityGroup, ItemUserID, ItemWebLink, ItemWebLinkTitle) "
                "FROM zractivities WHERE NEng=" +
                plain.ResultString),
            "0|0|https://x.example|Title");
}

TEST_F(AccountLookupsDb, PostsThatCannotBeCompletedWriteNothing) {
  // The first case has everything wrong and is answered for its text, so the text is checked
  // before the ids. The last two pass those checks and fail on a lookup, of an unknown group and
  // of a missing root user, which gives an empty answer.
  const struct {
    QString text;
    qint64 accountID, userID, group, item;
    QString answer;
  } cases[] = {
      {"", 0, 0, 0, 0, "Invalid publish text."},   {"Hi", 0, 5, 0, 0, "Invalid AccountID."},
      {"Hi", account, 0, 0, 0, "Invalid UserID."}, {"Hi", account, 5, 999999999999, 0, ""},
      {"Hi", account, 5, 0, account + 3, ""},  // an item account without a root user
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer.toStdString());
    const auto r = Services().ZR_ACTIVITIES_POST_PUBLISH_USSD(
        c.accountID, c.userID, 1, c.text, "", c.group, c.item, "", 0, "", "", "", 0);
    EXPECT_FALSE(r.ResultBoolean);
    EXPECT_EQ(r.ResultString, c.answer);
  }
  EXPECT_EQ(One("SELECT COUNT(*) FROM zractivities WHERE AccountID=" + Acc()), "0");
  // The service writes its failures to the message table under its own name. The check asks for at
  // least one row, since the exact number is not fixed here.
  EXPECT_NE(One("SELECT COUNT(*) FROM ServerDetailMessages WHERE StationMessage LIKE "
                "'ZR_ACTIVITIES_POST_PUBLISH_USSD :%'"),
            "0");
}

// The probe table is created in the second database and the guard in the configured one, so it
// shows which of them a statement reaches.
TEST_F(AccountLookupsDb, DatabaseSwitchLastsOneRun) {
  Run("CREATE DATABASE IF NOT EXISTS zr_second");
  Run("CREATE TABLE IF NOT EXISTS zr_second.zr_switch_probe (NEng BIGINT PRIMARY KEY)");
  Run("CREATE TABLE IF NOT EXISTS zr_switch_guard (NEng BIGINT PRIMARY KEY)");
  const QString configured = object->DataBase.databaseName();
  // Asks the server, because databaseName() only repeats the setting of the connection and would
  // not notice a switch made by a statement.
  const auto current = [this] {
    QSqlQuery query(object->DataBase);
    EXPECT_TRUE(query.exec(QStringLiteral("SELECT DATABASE()")) && query.next());
    return query.value(0).toString();
  };
  object->SetActiveDatabase(QStringLiteral("zr_second"));
  EXPECT_EQ(current(), "zr_second");
  QSqlQuery probe(object->DataBase);
  EXPECT_TRUE(probe.exec(QStringLiteral("SELECT COUNT(*) FROM zr_switch_probe")));
  // Release ends the run and must bring the connection back to the configured database, or the
  // next script would work on the wrong tables.
  object->Release(true);
  EXPECT_EQ(current(), configured);

  // The second name contains a backquote, which would close a quoted identifier early. The error
  // must show the whole text, in lower case and followed by the closing quote, as one database
  // name.
  for (const char* name : {"zr_no_such_database", "x`; DROP TABLE zr_switch_guard"}) {
    SCOPED_TRACE(name);
    try {
      object->SetActiveDatabase(QString::fromLatin1(name));
      ADD_FAILURE() << "switched";
    } catch (const interp::EDatabaseError& e) {
      // The server's own refusal, naming the whole text as one database.
      EXPECT_TRUE(e.Message().contains(QString::fromLatin1(name).toLower() + u'\''))
          << e.Message().toStdString();
    }
  }
  // The guard can still be counted, so the text after the backquote was not run.
  EXPECT_EQ(One("SELECT COUNT(*) FROM zr_switch_guard"), "0");
}

}  // namespace
}  // namespace zr::payments::test
