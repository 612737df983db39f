// The sponsoring family in production on the test database with the real ledger: who pays, the
// rows and marks each member writes, the insert's own identifier, and a refused row taking the
// credit back.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QVariant>

#include "tests/support/script/MoneyScriptDb.h"
#include "tests/support/script/SocialTablesLock.h"

namespace zr::builtins::test {
namespace {

// Runs the sponsoring members as real scripts against the test database, so balances and rows are
// checked after the true ledger has moved the money. SetUp takes the social tables' lock and
// inserts one activity owned by head; each test builds a script with Call(), runs it with the
// typed replies, then reads back what was written. The credit goes to bern and alice's balance
// pays for it. Sponsoring() reads the payer's newest row, so it must be called before another
// sponsoring follows. TearDown deletes by account, and rows outside its reach are removed by the
// test that made them.
class SponsorDb : public MoneyScriptDb {
 protected:
  void SetUp() override {
    MoneyScriptDb::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that method, so without this
    // check the code below would go on without a usable database.
    if (IsSkipped() || HasFatalFailure()) return;
    // Social and messaging tests empty these tables; take turns with them.
    ASSERT_TRUE(LockSocialTables(db));
    // The numbers differ from column to column (image 88, album 6, type 3, then 70, 71, 72), so a
    // value copied into the wrong field of a later row shows up.
    activity = Insert(
        "INSERT INTO zractivities (AccountID, ItemID2, ImagesIDs, AlbumID, ItemType, "
        "ItemAccountID, ItemProdPubID, ItemProdID, GroupID, Visibility) "
        "VALUES (?, '1', '88', 6, 3, ?, 70, 71, 72, 1)",
        {head, head});
  }
  void TearDown() override {
    // TearDown also runs after a skipped SetUp, when there is nothing to delete. The deletes come
    // before the base's TearDown because they still need its connection and accounts.
    if (!IsSkipped()) {
      for (const char* table : {"zrsponsoring", "zrcomments", "zrfans"})
        Run(QStringLiteral("DELETE FROM %1 WHERE UserAccountID IN (%2, %3)")
                .arg(QLatin1String(table))
                .arg(alice)
                .arg(bern));
      Run(QStringLiteral("DELETE FROM zractivities WHERE AccountID=%1").arg(head));
    }
    MoneyScriptDb::TearDown();
  }
  // Inserts on the test's own connection; the new row's identifier.
  QString Insert(const char* statement, const QVariantList& values) {
    // The values are bound in the order of the question marks. A failure is recorded with EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    QSqlQuery query(db);
    query.prepare(QString::fromLatin1(statement));
    for (const QVariant& value : values) query.addBindValue(value);
    EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
    // LAST_INSERT_ID() belongs to the connection, so it has to be asked on the one that made the
    // insert.
    query.exec(QStringLiteral("SELECT LAST_INSERT_ID()"));
    return query.next() ? query.value(0).toString() : QString();
  }
  // Joins the chosen columns of the newest row with '|'. CONCAT_WS leaves NULL values out, so a
  // NULL column shortens the text and the comparison fails.
  QString Sponsoring(const QString& columns) {
    return One(QStringLiteral("SELECT CONCAT_WS('|', %1) FROM zrsponsoring WHERE UserAccountID=%2 "
                              "ORDER BY NEng DESC LIMIT 1")
                   .arg(columns)
                   .arg(payer));
  }
  // Builds a script that sponsors the item with 500 XAF for bern, with no code and no paying
  // account. The extra text lands right after the ninth argument, so it must start with its own
  // comma, as in ", '12'".
  QString Call(const char* name, const QString& item, const QString& extra = {}) {
    return QStringLiteral(
               "VAR S : STRING; B : BOOLEAN;\nS := %1('%2', '', '500', '0', 'XAF', '%3', "
               "'Bravo', '1', ''%4);\n")
        .arg(QLatin1String(name))
        .arg(bern)
        .arg(item, extra);
  }

  QString activity;
};

TEST_F(SponsorDb, TheHoldingAccountsUserConfirmsAndTheActivityGetsItsComment) {
  // "00" on the confirmation goes back: the answer is "2" and alice keeps her 1000.
  QHash<QString, QString> v = RunScript(Call("CREDIT_TRANSFER_SPONSOR", activity), 9, {"00"});
  EXPECT_EQ(v.value("S"), "2");
  EXPECT_EQ(BalanceOf(alice), "1000");

  v = RunScript(Call("CREDIT_TRANSFER_SPONSOR", activity), 9, {"1234"});
  EXPECT_TRUE(v.value("S").startsWith("1, Transfer success of 500 XAF"))
      << v.value("S").toStdString();
  EXPECT_EQ(BalanceOf(alice), "500");
  // The item is the activity itself, so ItemID and ActivityID hold the same identifier (%2 is used
  // twice). Image 88, type 3, 70, album 6 and group 72 are copied from the activity inserted in
  // SetUp.
  EXPECT_EQ(Sponsoring("ItemAccountID, ItemID, ImageID, ItemType, ProdPubID, AlbumID, GroupID, "
                       "OperatorID, OperatorName, ActivityID, Hidden, Visibility, Amount, Comment, "
                       "UserID"),
            QStringLiteral("%1|%2|88|3|70|6|72|9|ZR|%2|1|1|500|Bravo|%3")
                .arg(head)
                .arg(activity)
                .arg(aliceUser));
  const QString sponsorID = Sponsoring("NEng");
  // SponsorID must equal the NEng of the sponsoring row just written, which shows the insert's own
  // identifier was passed on. PubID takes the album 6, not the activity's ItemProdPubID 70.
  EXPECT_EQ(One(QStringLiteral("SELECT CONCAT_WS('|', SponsorID, ImageID, PubID, ImageType, "
                               "ProdID, ActivityID, Comment) FROM zrcomments WHERE "
                               "UserAccountID=%1")
                    .arg(alice)),
            sponsorID + QStringLiteral("|88|6|3|71|%1|Bravo").arg(activity));
}

TEST_F(SponsorDb, CommentPhotoAndMessageMembersWriteTheirRows) {
  // The comment was written by head on an item of bern, so the checks below can tell its author
  // from the item's owner.
  const QString comment = Insert(
      "INSERT INTO zrcomments (ItemAccountID, ImageType, UserAccountID, ActivityID, GroupID) "
      "VALUES (?, 4, ?, ?, 12)",
      {bern, head, activity});
  const QString image = Insert("INSERT INTO zrimages (AccountID) VALUES (?)", {head});
  const QString message =
      Insert("INSERT INTO zrmessenger (UserIDSender, GroupID) VALUES (?, 13)", {bernUser});
  // Three sponsorings of 500 follow, more than the usual 1000 would cover.
  SetBalance(alice, "5000");
  guiType = 1;
  QHash<QString, QString> v =
      RunScript(Call("CREDIT_TRANSFER_SPONSOR_COMMENT", comment), 9, {"1234"});
  // A fatal check, because screens[0] is read next and must exist.
  ASSERT_EQ(screens.size(), 1);
  EXPECT_TRUE(screens[0].contains("1:1:1::5:center::Send:::0:0:2")) << screens[0].toStdString();
  // The sponsored item is the comment, so ItemAccountID is its author head and not bern; its item
  // type is 5.
  EXPECT_EQ(Sponsoring("ItemAccountID, ItemID, ItemType, ActivityID"),
            QStringLiteral("%1|%2|5|%3").arg(head).arg(comment, activity));
  // The mark on the comment mixes two sources: bern, type 4 and group 12 come from the comment,
  // image 88 and album 6 from its activity.
  EXPECT_EQ(One(QStringLiteral("SELECT CONCAT_WS('|', ItemAccountID, ImageType, ImageID, PubID, "
                               "GroupID, EmotionID, CommentID, ActivityID) FROM zrfans WHERE "
                               "UserAccountID=%1")
                    .arg(alice)),
            QStringLiteral("%1|4|88|6|12|7|%2|%3").arg(bern).arg(comment, activity));

  // The image member needs the activity as a tenth argument. ImageID 88 comes from that activity,
  // while ItemID is the new image.
  v = RunScript(Call("CREDIT_TRANSFER_SPONSOR_IMAGE", image, ", '" + activity + "'"), 9, {"1234"});
  EXPECT_EQ(Sponsoring("ItemAccountID, ItemID, ImageID, ItemType, ActivityID"),
            QStringLiteral("%1|%2|88|7|%3").arg(head).arg(image, activity));

  v = RunScript(Call("CREDIT_TRANSFER_SPONSOR_MESSAGE", message), 9, {"1234"});
  // A message has no activity, so ProdPubID, AlbumID and ActivityID are 0. The owner bern is found
  // from the sending user bernUser.
  EXPECT_EQ(Sponsoring("ItemAccountID, ItemID, ItemType, ProdPubID, AlbumID, GroupID, ActivityID"),
            QStringLiteral("%1|%2|6|0|0|13|0").arg(bern).arg(message));
  EXPECT_EQ(One(QStringLiteral("SELECT CONCAT_WS('|', MsgID, SenderID, GroupID, SponsorID, "
                               "EmotionID) FROM zrmessenger_details_emotions WHERE UserID=%1")
                    .arg(aliceUser)),
            QStringLiteral("%1|%2|13|%3|7").arg(message).arg(bernUser).arg(Sponsoring("NEng")));
  // 5000 less three times 500: each member charged exactly once.
  EXPECT_EQ(BalanceOf(alice), "3500");
  // TearDown does not reach these rows: it leaves the messenger and image tables alone, and the
  // comment carries head's account, not alice's or bern's.
  Run(QStringLiteral("DELETE FROM zrmessenger_details_emotions WHERE UserID=%1").arg(aliceUser));
  Run("DELETE FROM zrmessenger WHERE NEng=" + message);
  Run("DELETE FROM zrimages WHERE NEng=" + image);
  Run("DELETE FROM zrcomments WHERE NEng=" + comment);
}

TEST_F(SponsorDb, ARefusedRowTakesTheCreditBack) {
  // zrcomments keeps 255 characters of a comment; the sponsoring row takes more.
  const QString tooLong = QString(300, u'x');
  // The text given as before runs ahead of the sponsoring. M then reads whether a transaction is
  // still open once the call has returned.
  const auto call = [&](const QString& before) {
    return "VAR S : STRING; N, M : INTEGER;\n" + before + "S := CREDIT_TRANSFER_SPONSOR('" +
           QString::number(bern) + "', '', '500', '0', 'XAF', '" + activity + "', '" + tooLong +
           "', '1', '');\nM := DataBaseInTransaction;\n";
  };
  // The comment is refused after the credit has moved, so the call must undo both the transfer and
  // the sponsoring row and leave no transaction open (M is 0).
  QHash<QString, QString> v = RunScript(call(QString()), 9, {"1234"});
  EXPECT_TRUE(v.value("S").startsWith("0,")) << v.value("S").toStdString();
  EXPECT_EQ(v.value("M"), "0");
  EXPECT_EQ(BalanceOf(alice), "1000");
  EXPECT_EQ(Count("zrsponsoring", "UserAccountID"), "0");

  // Inside the script's own transaction: only the sponsoring's part is undone.
  v = RunScript(call("N := DataBaseBeginTransaction;\n"), 9, {"1234"});
  EXPECT_TRUE(v.value("S").startsWith("0,")) << v.value("S").toStdString();
  // The script's own transaction must survive the refusal; closing it here would also end work the
  // script did before the call.
  EXPECT_EQ(v.value("M"), "1");
  EXPECT_EQ(BalanceOf(alice), "1000");
  EXPECT_EQ(Count("zrsponsoring", "UserAccountID"), "0");
}

}  // namespace
}  // namespace zr::builtins::test
