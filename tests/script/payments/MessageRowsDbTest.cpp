// The message writers against the test database: the rows they write and the calls they refuse.
#include <gtest/gtest.h>

#include "tests/script/payments/PaymentsDbFixture.h"
#include "tests/support/script/SocialTablesLock.h"

namespace zr::payments::test {
namespace {

// Calls the message writers and reads back the rows they leave for the test's own account. The
// one-argument Sms reads a column of the newest text message and the two-argument one writes a
// message, so a check has to follow its write before another write is made. Messenger tests find
// their rows by the sender's user number, which User hands out after clearing what an earlier user
// of that number had sent. Refused calls are checked by their result and by the number of rows.
class MessageRowsDb : public PaymentsDb {
 protected:
  void SetUp() override {
    PaymentsDb::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Social and messaging tests empty these tables; take turns with them.
    ASSERT_TRUE(builtins::test::LockSocialTables(db));
    // The built-in families' database tests empty the users table under this lock; held until
    // the fixture's connection closes.
    ASSERT_EQ(One("SELECT GET_LOCK('zr_social_builtin_tables', 300)"), "1");
  }
  // A user of the account; the NEng the database gave it. Emptying the table starts the numbers
  // again, so messenger rows of an earlier user of that number go first.
  qint64 User(qint64 accountId, bool root) {
    // The query object is kept because lastInsertId is asked of the query that did the insert.
    QSqlQuery query(db);
    EXPECT_TRUE(query.exec(QStringLiteral("INSERT INTO zraccountsusers (AccessAccountID, "
                                          "RootUser) VALUES (%1, '%2')")
                               .arg(accountId)
                               .arg(root ? 1 : 0)));
    const qint64 user = query.lastInsertId().toLongLong();
    Run(QStringLiteral("DELETE FROM zrmessenger WHERE UserIDSender=%1").arg(user));
    return user;
  }
  QString Sms(const char* column) {
    return One(QStringLiteral("SELECT %1 FROM zrsms WHERE AccountID=%2 ORDER BY NEng DESC")
                   .arg(QLatin1String(column), Acc()));
  }
  // The condition's own %1 is replaced by the account first, and the finished text then goes in as
  // %2.
  QString Count(const char* table, const char* where) {
    return One(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2")
                   .arg(QLatin1String(table), QString::fromLatin1(where).arg(account)));
  }
  bool Sms(const QString& recipient, const QString& body) {
    return Services().WriteSMS(account, recipient, body, "ZR", 4, 1, 1, 0);
  }
};

// The length text is the remainder by 160 and then the whole parts plus one: 200 gives "40[2 SMS]"
// and 159 gives "159[1 SMS]". Exactly 160 gives "0[2 SMS]", a second part although nothing is left
// for it. The first case also shows each accented letter stored as its plain one, without a change
// in length.
TEST_F(MessageRowsDb, SmsBodyIsFilteredAndMeasuredInParts) {
  const struct {
    QString body;
    QString stored;
    const char* length;
  } cases[] = {{QString(160, u'\u00e9'), QString(160, u'e'), "0[2 SMS]"},
               {QString(159, u'a'), QString(159, u'a'), "159[1 SMS]"},
               {QString(200, u'b'), QString(200, u'b'), "40[2 SMS]"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(Sms("699", c.body)) << c.length;
    EXPECT_EQ(Sms("SMSBody"), c.stored) << c.length;
    EXPECT_EQ(Sms("MsgLength"), c.length);
  }
  EXPECT_EQ(Sms("Sender"), "ZR");
  EXPECT_EQ(Sms("GateWay"), "1");
  EXPECT_NE(Sms("IDDateTime"), "0");
}

// The count is the number of commas plus one, whether or not a number stands between them: "699,"
// gives 2 and ",," gives 3. The single recipient "0" is the exception and counts as none. The text
// itself is stored unchanged.
TEST_F(MessageRowsDb, RecipientsAreCountedByTheirCommas) {
  const struct {
    const char* recipient;
    const char* count;
  } cases[] = {{"699,677", "2"}, {"699,", "2"}, {"0", "0"}, {",,", "3"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(Sms(c.recipient, "hello"));
    EXPECT_EQ(Sms("NBSMS"), c.count) << c.recipient;
    EXPECT_EQ(Sms("Recipient"), c.recipient);
  }
}

// Both the plain and the paid writers refuse before any row exists, so the count for the account
// stays 0.
TEST_F(MessageRowsDb, EmptyRecipientOrBodyWritesNothing) {
  EXPECT_FALSE(Sms("", "hello"));
  EXPECT_FALSE(Sms("699", ""));
  EXPECT_FALSE(Services().WriteZRSPaid(account, "699", "", 0, "", 0, 0));
  EXPECT_FALSE(Services().WriteZRSPaidRoot(account, "", "x", 0, "", 0, 0));
  EXPECT_EQ(Count("zrsms", "AccountID=%1"), "0");
}

TEST_F(MessageRowsDb, PaidMessagesCarryCategoryTypeAndForRootTheLogin) {
  ASSERT_TRUE(Services().WriteZRSPaid(account, "699,677", "caf\u00e9", 1, "IMG", 3, 4));
  // The plain paid writer leaves the login NULL; the root variant further down fills it with the
  // recipient.
  EXPECT_EQ(Sms("UserLogin"), "<null>");
  EXPECT_EQ(Sms("SMSBody"), "cafe");
  EXPECT_EQ(Sms("Category") + Sms("MsgType") + Sms("SkeepBilling"), "111");
  // Different values for the two third-party fields would show up if they were swapped.
  EXPECT_EQ(Sms("ThirdPartyID") + Sms("ThirdPartyIDType") + Sms("ImageID"), "34IMG");
  EXPECT_EQ(Sms("NBSMS"), "2");
  ASSERT_TRUE(Services().WriteZRSPaidRoot(account, "699", "x", 0, "", 0, 0));
  EXPECT_EQ(Sms("UserLogin"), "699");
  EXPECT_EQ(Sms("Recipient"), "699");
}

// No user is named in the call, so the writer has to find one for each side. The receiving account
// gets an ordinary user first, which means that taking its first user would give the wrong
// receiver.
TEST_F(MessageRowsDb, MessengerRowGoesBetweenTheRootUsers) {
  const qint64 head = account + 1;
  User(account, false);
  const qint64 receiver = User(account, true);
  const qint64 sender = User(head, true);
  ASSERT_TRUE(Services().WriteZRS(head, account, 0, 0, "hi", "", "", "", 0, "0", 0, "0", 0));
  const QString where = QStringLiteral(" FROM zrmessenger WHERE UserIDSender=%1").arg(sender);
  EXPECT_EQ(One("SELECT UserIDReceiver" + where), QString::number(receiver));
  // The sender is entered at once as having seen the message.
  EXPECT_EQ(One("SELECT ConferenceMembersSeenID" + where), QString::number(sender));
  EXPECT_EQ(One("SELECT CONCAT(ThirdPartyID, '|', ThirdPartyIDType)" + where), "0|0");
  // CONCAT gives NULL as soon as one part is NULL, so this also shows that all four columns were
  // filled.
  EXPECT_EQ(One("SELECT CONCAT(MediaDevice, MediaID, MediaIDSub, Pending)" + where), "5500");
  EXPECT_EQ(One("SELECT MsgText" + where), "hi");
  // The "0" passed as the self-destruction time means none, and both of its columns stay NULL.
  EXPECT_EQ(One("SELECT AutoDestroyIDDateTime" + where), "<null>");
  EXPECT_EQ(One("SELECT AutoDestroyDateTime" + where), "<null>");
}

// A message needs a sender, a target and some content. The target may be an account, a user or a
// group. The content may be a text or a third-party number, but "0" does not count as one: the
// empty body with "12" is written and the one with "0" is refused.
TEST_F(MessageRowsDb, MessengerGuardsAndSelfDestruction) {
  const qint64 from = User(account, true);
  const struct {
    qint64 fromAccount, toAccount, fromUser, toUser, group;
    const char* body;
    const char* thirdParty;
    bool written;
  } cases[] = {
      {0, 5, 0, 0, 0, "hi", "", false},       {account, 0, 0, 0, 0, "hi", "", false},
      {account, 5, 0, 0, 0, "", "0", false},  {account, 5, 0, 0, 0, "", "", false},
      {account, 0, 0, 0, 77, "", "12", true}, {account, 0, 0, 31, 0, "x", "", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Services().WriteZRS(c.fromAccount, c.toAccount, c.fromUser, c.toUser, c.body, "",
                                  c.thirdParty, "", c.group, "", 0, "", 0),
              c.written)
        << c.body << "|" << c.thirdParty;
  const QString where = QStringLiteral(" FROM zrmessenger WHERE UserIDSender=%1").arg(from);
  // Two of the six cases are expected to be written, so a row left by a refused call would show
  // here.
  EXPECT_EQ(One("SELECT COUNT(*)" + where), "2");
  // A group message has no single receiver, so that column holds 0.
  EXPECT_EQ(One("SELECT UserIDReceiver" + where + " AND GroupID=77"), "0");
  EXPECT_EQ(One("SELECT ThirdPartyID" + where + " AND GroupID=77"), "12");

  // The body repeats the time so that each row can be found by its text. A time that cannot be
  // read does not stop the message; it is just written without self-destruction. The readable form
  // is day/month/year.
  for (const char* when : {"not a date", "31/12/2030 23:59:00"})
    ASSERT_TRUE(Services().WriteZRS(account, 0, 0, 0, when, "", "", "", 77, "", 0, when, 0));
  EXPECT_EQ(One("SELECT AutoDestroyDateTime" + where + " AND MsgText='not a date'"), "<null>");
  EXPECT_EQ(One("SELECT AutoDestroyDateTime" + where + " AND MsgText LIKE '31%'"),
            "31/12/2030 23:59:00");
  EXPECT_EQ(One("SELECT AutoDestroyIDDateTime > IDDateTime" + where + " AND MsgText LIKE '31%'"),
            "1");
}

// The plain user has the lower number, so the expected root user cannot come from simply taking
// the first. One call with relevance 2 writes both a message and a notification.
TEST_F(MessageRowsDb, DirectMessageFindsTheRootUserAndNotifiesWhenRelevant) {
  const qint64 plain = User(account, false);
  const qint64 root = User(account, true);
  ASSERT_LT(plain, root);
  Services().ZRInsertUserDirectMessage(account, 0, "x", 2);
  EXPECT_EQ(One("SELECT CONCAT(UserID, '|', Relavance, '|', Alerted, '|', UserMessage) FROM "
                "zrusersmessages WHERE AccountID=" +
                Acc()),
            QStringLiteral("%1|2|0|x").arg(root));
  EXPECT_EQ(One("SELECT CONCAT(UserID, '|', AlertType, '|', Relevance, '|', Pushed, '|', "
                "NotificationText, '|', IDDateTimeBuild > 0) FROM zrnotifications WHERE "
                "AccountID=" +
                Acc()),
            QStringLiteral("%1|11|3|1|x|1").arg(root));

  // Here the user is given and the account is not. The row still counts for the account, so the
  // writer looked it up from the user. Relevance 0 leaves the notifications at 1.
  Services().ZRInsertUserDirectMessage(0, plain, "y", 0);
  EXPECT_EQ(Count("zrusersmessages", "AccountID=%1"), "2");
  EXPECT_EQ(Count("zrnotifications", "AccountID=%1"), "1");
  // An empty text, or neither account nor user, writes nothing and reports nothing, as the
  // function returns no result.
  Services().ZRInsertUserDirectMessage(account, 0, "", 2);
  Services().ZRInsertUserDirectMessage(0, 0, "z", 2);
  EXPECT_EQ(Count("zrusersmessages", "AccountID=%1"), "2");
}

}  // namespace
}  // namespace zr::payments::test
