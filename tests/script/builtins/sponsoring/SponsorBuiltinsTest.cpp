// The sponsoring family's flow on the recording account services: counts, session gates, the
// item's existence, who pays, the confirmation's go-back, and no row without a made transfer.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "script/builtins/sponsoring/SponsorBuiltins.h"
#include "tests/support/script/MoneyFixture.h"

namespace zr::builtins::test {
namespace {

// Drives the four CREDIT_TRANSFER_SPONSOR members against recorded account services and an in-test
// name database, so each test can see what was asked, what was transferred and which rows were
// written. SetUp supplies the item tables and a ready "transfer made" answer. A test adjusts the
// session, may queue a transfer answer, then calls a member through Sponsor(), which can also type
// a reply on the terminal. The recorded calls, screens, rows and transaction state then show how
// far the call went. A refusal must leave no trace beyond its text, and a transaction must be
// closed on success and failure alike.
const QString kTransfer = QStringLiteral("ACCOUNT_TRANSFER_FINAL_USSD(");

// The fixture takes one registering function, so this joins the sponsoring members to the money
// families they are tested with.
void RegisterSponsoring(interp::TBuiltinRegistry& registry) {
  RegisterMoneyFamilies(registry);
  RegisterSponsorBuiltins(registry);
}

class SponsorBuiltins : public ::testing::Test {
 protected:
  void SetUp() override {
    f.OnTerminalRoad();
    QSqlQuery q(f.names);
    // Only activity 40 and image 88 (owned by account 600) exist. ZRComments and ZRMessenger stay
    // empty, so asking for comment or message 40 reaches the "not found" answers.
    for (const char* statement :
         {"CREATE TABLE ZRActivities (NEng, Visibility, ImagesIDs, ItemID2, ItemType, AlbumID, "
          "ItemAccountID, ItemProdPubID, ItemProdID, GroupID)",
          "CREATE TABLE ZRComments (NEng TEXT)",
          "CREATE TABLE ZRImages (NEng TEXT, AccountID TEXT)",
          "CREATE TABLE ZRMessenger (NEng TEXT)", "INSERT INTO ZRActivities (NEng) VALUES ('40')",
          "INSERT INTO ZRImages (NEng, AccountID) VALUES ('88', '600')",
          "CREATE TABLE zrsponsoring (ItemAccountID, ItemID, ImageID, ItemType, ProdPubID, "
          "AlbumID, GroupID, Pending, OperatorID, OperatorName, ActivityID, Hidden, Visibility, "
          "Amount, Currency, Comment, UserID, UserLogin, UserAccountID, DateTime, IDDate, "
          "IDDateTime)"})
      ASSERT_TRUE(q.exec(QString::fromLatin1(statement))) << statement;
    // The answer of a successful transfer. It takes effect only in tests that hand it to
    // f.service.Answer.
    made.ResultBoolean = true;
    made.ResultString = QStringLiteral("1, Transfer done");
  }
  // Calls a member with text arguments. The call blocks while it waits for a reply, so a given
  // answer is typed from a second thread. The test is isNull(), not isEmpty(): leaving the
  // argument out means nobody answers.
  TAllResultTypeExtended Sponsor(const char* name, QStringList args, const QString& answer = {}) {
    std::thread terminal;
    if (!answer.isNull()) terminal = f.AnswerNext(answer);
    // One test may call several times on the same compiler, so each call starts its input count
    // from zero.
    f.run.compiler->InputsRequestCounter = 0;
    TAllResultTypeExtended r = f.CallTexts(name, args);
    // A std::thread destroyed while still joinable ends the whole process, so the join must come
    // before the return.
    if (terminal.joinable()) terminal.join();
    return r;
  }
  // Keeps the recorded calls that contain the transfer's name with its opening bracket. Each entry
  // still holds its arguments, joined by '|', so payer and code can be compared.
  QStringList Transfers() const { return f.service.Calls().filter(kTransfer); }

  MoneyFixture f{&RegisterSponsoring};
  TAllResultTypeExtended made;
};

TEST_F(SponsorBuiltins, CountsGatesAndMissingItemsEndBeforeAnyQuestion) {
  // Seven arguments are one short for CREDIT_TRANSFER_SPONSOR, which accepts eight in a later
  // test. Nine are enough for it but one short for the image member, whose ActivityID makes ten.
  const QStringList seven{"314", "", "500", "1", "XAF", "40", "Bravo"};
  const QStringList nine = seven + QStringList{"1", ""};
  // The result column is the part of ResultString before ". Error : ". Count errors and the
  // inactive session leave it empty, while the simulation gate and a missing item repeat their
  // text there. A missing comment thus gives "Comment not found. Error : Unexpected error in
  // function CREDIT_TRANSFER_SPONSOR_COMMENT. [Comment not found]".
  const struct {
    const char* name;
    QStringList args;
    std::function<void(MoneyFixture&)> set;
    QString errors;
    QString result;
  } cases[] = {
      {"CREDIT_TRANSFER_SPONSOR", seven, [](MoneyFixture&) {},
       "Invalid parameter count for function call [CREDIT_TRANSFER_SPONSOR(AccountIDTo : String, "
       "FinancialCode : String, Amount : Integer, CreditType : Integer, Currency : String, "
       "ActivityID, Comment, Discrete, AccountIDFrom : String)); //Return String]",
       ""},
      {"CREDIT_TRANSFER_SPONSOR_IMAGE", nine, [](MoneyFixture&) {},
       "Invalid parameter count for function call [CREDIT_TRANSFER_SPONSOR_IMAGE(AccountIDTo : "
       "String, FinancialCode : String, Amount : Integer, CreditType : Integer, Currency : "
       "String, ImageNEng, Comment, Discrete, AccountIDFrom, ActivityID : String)); //Return "
       "String]",
       ""},
      {"CREDIT_TRANSFER_SPONSOR", nine,
       [](MoneyFixture& m) { m.service.session.IsActiveSession = 0; },
       "Function \"CREDIT_TRANSFER_SPONSOR\" execute on real user session only", ""},
      {"CREDIT_TRANSFER_SPONSOR_MESSAGE", nine,
       [](MoneyFixture& m) { m.service.session.IsSimulationSession = 1; },
       "Function \"CREDIT_TRANSFER_SPONSOR_MESSAGE\" execute on real user session only (Not in "
       "simulation)",
       "Function \"CREDIT_TRANSFER_SPONSOR_MESSAGE\" execute on real user session only (Not in "
       "simulation)"},
      {"CREDIT_TRANSFER_SPONSOR_COMMENT", nine, [](MoneyFixture&) {}, "Comment not found",
       "Comment not found"},
      {"CREDIT_TRANSFER_SPONSOR_MESSAGE", nine, [](MoneyFixture&) {}, "Message not found",
       "Message not found"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.errors.toStdString());
    // The cases share one fixture, so both gates are put back to open before set() closes one of
    // them.
    f.service.session.IsActiveSession = 1;
    f.service.session.IsSimulationSession = 0;
    c.set(f);
    const TAllResultTypeExtended r = Sponsor(c.name, c.args);
    const QString errors =
        "Unexpected error in function " + QString::fromLatin1(c.name) + ". [" + c.errors + "]";
    EXPECT_EQ(r.Errors, errors);
    EXPECT_EQ(r.ResultString, c.result + ". Error : " + errors);
    EXPECT_FALSE(r.ResultBoolean1);
  }
  // Checked once after the loop because the recordings add up: none of the six cases may have
  // reached the account services or shown a screen.
  EXPECT_TRUE(f.service.Calls().isEmpty());
  EXPECT_TRUE(f.service.screenProtocol.screens.isEmpty());
}

TEST_F(SponsorBuiltins, AnotherOwnerPaysWithoutAScreenAndTheRowKeepsTheSession) {
  // Account 41 now owns the session while its user still belongs to account 77, so the payer and
  // the user's account can be told apart.
  f.service.session.OwnerAccountID = 41;
  f.service.Answer("ACCOUNT_TRANSFER_FINAL_USSD", made);
  const TAllResultTypeExtended r =
      Sponsor("CREDIT_TRANSFER_SPONSOR_IMAGE",
              {"314", "4321", "500", "1", "XAF", "88", "Nice", "0", "", ""});
  EXPECT_EQ(r.ResultString, "1, Transfer done");
  EXPECT_TRUE(f.service.screenProtocol.screens.isEmpty());
  // With AccountIDFrom empty the session's owner 41 pays. 5 is the session's user, 314 the
  // beneficiary, and 4321 comes straight from the FinancialCode argument.
  EXPECT_EQ(Transfers(), QStringList{kTransfer + "41|5|314|4321|500|1|XAF|false|-1)"});
  ASSERT_EQ(f.service.rows.size(), 1);
  const interp::TFieldValues& row = f.service.rows[0].second;
  QStringList values;
  for (const auto& [name, value] : row) values << name + '=' + value.toString();
  // mid(0, 4) also fixes the order of the first fields. 600 is the image's owner from ZRImages, 88
  // the item asked for and 7 the image member's item type; with no ActivityID given, ImageID is 0.
  EXPECT_EQ(values.mid(0, 4),
            (QStringList{"ItemAccountID=600", "ItemID=88", "ImageID=0", "ItemType=7"}));
  // The row records who acted, not who paid: user 5 of account 77, although account 41 was
  // charged.
  EXPECT_TRUE(values.contains("UserID=5"));
  EXPECT_TRUE(values.contains("UserAccountID=77"));
  EXPECT_TRUE(values.contains("OperatorID=9"));
  EXPECT_EQ(f.service.transaction, 0);  // committed
}

TEST_F(SponsorBuiltins, TheHoldingAccountsUserMayGoBackAndARefusedTransferWritesNothing) {
  // No code is passed, so the confirmation screen asks for it. The reply "00" goes back: the
  // answer is "2" and no transfer is asked for.
  TAllResultTypeExtended r =
      Sponsor("CREDIT_TRANSFER_SPONSOR", {"314", "", "500", "1", "XAF", "40", "Bravo", "1"}, "00");
  EXPECT_EQ(r.ResultString, "2");
  EXPECT_TRUE(Transfers().isEmpty());
  EXPECT_TRUE(f.service.screenProtocol.screens.last().contains("(500 XAF)"));

  // ResultBoolean is left unset here, unlike in made, so the service answers with a refusal and
  // its text.
  TAllResultTypeExtended refused;
  refused.ResultString = QStringLiteral("Invalid Pin...");
  f.service.Answer("ACCOUNT_TRANSFER_FINAL_USSD", refused);
  r = Sponsor("CREDIT_TRANSFER_SPONSOR", {"314", "", "500", "1", "XAF", "40", "Bravo", "1"},
              "4321");
  EXPECT_EQ(r.ResultString, "Invalid Pin...");
  EXPECT_FALSE(r.ResultBoolean1);  // the activity member always clears it
  // The code 4321 was typed on the screen this time, and the payer is 77. The list has one entry,
  // since the go-back above added none.
  EXPECT_EQ(Transfers(), QStringList{kTransfer + "77|5|314|4321|500|1|XAF|false|-1)"});
  EXPECT_TRUE(f.service.rows.isEmpty());
  EXPECT_EQ(f.service.transaction, 0);

  // A beneficiary that is not a number: the conversion's text, nothing moved.
  r = Sponsor("CREDIT_TRANSFER_SPONSOR", {"x1", "", "500", "1", "XAF", "40", "Bravo", "1"}, "4321");
  EXPECT_EQ(r.ResultString, "0,'x1' is not a valid integer value");
  // Still the one transfer of the refused call, so the bad beneficiary was stopped before the
  // account services.
  EXPECT_EQ(Transfers().size(), 1);
}

TEST_F(SponsorBuiltins, AFailingRowAnswersTheErrorAndEndsTheTransaction) {
  f.service.Answer("ACCOUNT_TRANSFER_FINAL_USSD", made);
  // The table goes only after SetUp filled the others, so image 88 is still found and the transfer
  // is answered as made. Only writing the row can fail.
  QSqlQuery(f.names).exec(QStringLiteral("DROP TABLE zrsponsoring"));
  const TAllResultTypeExtended r =
      Sponsor("CREDIT_TRANSFER_SPONSOR_IMAGE",
              {"314", "", "500", "1", "XAF", "88", "Nice", "0", "", "40"}, "4321");
  EXPECT_TRUE(r.ResultString.startsWith("0,The zrsponsoring row could not be written"))
      << r.ResultString.toStdString();
  // The transfer itself answered true, so the failed row has to override that result.
  EXPECT_FALSE(r.ResultBoolean);
  EXPECT_EQ(f.service.transaction, 0);
}

}  // namespace
}  // namespace zr::builtins::test
