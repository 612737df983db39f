// The simulator's model over the demo data: refused inputs change nothing,
// accepted ones show in the next answer, and a new model starts afresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "core/login/SessionRequestContext.h"
#include "core/request/ServerObject.h"
#include "tests/tools/SimTestSupport.h"
#include "tools/platform-sim/PlatformSim.h"
#include "tools/platform-sim/model/InputChecks.h"

namespace zr::sim {
namespace {

// Slots are written as index and value pairs, so a case names just the slots that matter to it.
// The count is the length of the request list and differs by command, such as 32 for a bill
// payment and 3 for one bill's details.
QStringList Make(int count, std::initializer_list<std::pair<int, QString>> given) {
  return test::SlotsWith(count, given);
}

// The signed-in demo account sponsoring a post of Mama Ngo Foods from its credit.
QStringList SponsoringSlots(const QString& amount, const QString& currency) {
  // Amount and currency are the only parts that vary. The refused case (90 EUR) and the accepted
  // one (999.5 XAF) are thus the same request otherwise, and the difference in the answer comes
  // from the money alone.
  return Make(32, {{0, "1001"},
                   {4, amount},
                   {5, currency},
                   {7, "5005"},
                   {8, "2001"},
                   {15, "8013"},
                   {24, "95273"},
                   {26, "71"},
                   {27, "1"},
                   {28, "3"}});
}

// The signed-in demo account sending money to Ada Shop (1101) in XAF.
QStringList TransferSlots(const QString& amount, const QString& receiver = "1101",
                          const QString& code = "95273") {
  // The defaults for receiver and code let a caller spoil one input at a time: passing just "-500"
  // leaves the amount as the thing to refuse.
  return Make(32, {{0, "1001"},
                   {2, "demo"},
                   {3, "Ada Shop"},
                   {4, amount},
                   {5, "XAF"},
                   {7, receiver},
                   {24, code},
                   {27, "3"}});
}

// GoogleTest builds a new fixture for each test, so every test starts with its own table and model
// and cannot see what another one booked. Within a test the model is shared: each Ask works on
// what the earlier ones changed, so the order of the calls matters.
class DemoModelAnswersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QString error;
    auto table = LoadCommandTable(ZR_SIM_DEMO_DATA, &error);
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test asks with a
    // model that did not open.
    ASSERT_TRUE(table) << qPrintable(error);
    demo_ = std::move(*table);
    model_ = OpenDemoModel(ZR_SIM_DEMO_DATA, {}, &error);
    ASSERT_TRUE(model_) << qPrintable(error);
  }

  // The model's answer, else the demo rules'.
  QStringList Ask(const QString& command, const QStringList& slotList) {
    // No answer turns into an empty list. Reading a slot of it with value() gives an empty string
    // instead of going out of range, so a comparison with expected text fails normally and the
    // test goes on.
    const auto found = AnswerRequest(demo_, command, slotList, model_.get());
    return found ? found->reply : QStringList();
  }
  // What the money and account answers are before anything happens.
  std::vector<QStringList> Snapshot() {
    // Two snapshots are compared whole, so the requests and their order must stay fixed. A change
    // is noticed just where it shows in one of these answers; a new refused command that could
    // touch something else needs its list added here.
    return {Ask("ACCOUNT_TRANSFERS_LIST", Make(22, {{0, "1001"}, {10, "-1"}})),
            Ask("ACCOUNT_RECHARGES", Make(32, {{0, "1001"}, {10, "-1"}})),
            Ask("ACCOUNT_BILLS_PAYMENTS_LIST", Make(16, {{0, "1001"}, {12, "-1"}, {13, "100"}})),
            Ask("ACCOUNT_WITHDRAW", Make(22, {{0, "1001"}, {10, "-1"}})),
            Ask("ACCOUNT_BILL_INFOS", Make(3, {{0, "5000000001"}})),
            Ask("ACCOUNT_BALANCE", Make(2, {{0, "1001"}})),
            Ask("ACCOUNT_BASIC_INFOS_ADDITIONNAL", Make(1, {{0, "1001"}}))};
  }
  // A reply slot is a column whose rows each end in a backtick. For "a`b`" row 0 is "a", row 1 is
  // "b" and row 2 is empty, as is a row or slot that does not exist.
  static QString Cell(const QStringList& reply, int slot, int row = 0) {
    return reply.value(slot).split(u'`').value(row);
  }

  CommandTable demo_;
  std::shared_ptr<DemoModel> model_;
};

TEST_F(DemoModelAnswersTest, RefusedInputsGetThePlatformsAnswerAndNothingIsRecorded) {
  // Taken once before all the cases, which run one after another on the same model. The comparison
  // at the end therefore tells that some refused input left a trace, but not which one.
  const std::vector<QStringList> before = Snapshot();
  const struct {
    const char* what;
    const char* command;
    QStringList slotList;
    QStringList reply;
  } cases[] = {
      {"bill amount letters",
       "ZR_BILL_PAYMENT_FINAL",
       Make(32, {{0, "1001"}, {1, "5000000001"}, {2, "abc"}, {5, "95273"}}),
       {"NO", "Invalid Amount"}},
      {"unknown bill",
       "ZR_BILL_PAYMENT_FINAL",
       Make(32, {{0, "1001"}, {1, "42"}, {2, "100"}, {5, "95273"}}),
       {"NO", "Bill not found."}},
      {"bill wrong code",
       "ZR_BILL_PAYMENT_FINAL",
       Make(32, {{0, "1001"}, {1, "5000000001"}, {2, "100"}, {5, "1"}}),
       {"NO", "Wrong code"}},
      {"direct payment negative",
       "OPERATOR_BILL_DIRECT_PAYMENT",
       Make(22, {{0, "1001"}, {5, "-1"}}),
       {"NO", "Invalid Amount"}},
      {"details e-mail",
       "UPDATE_ACCOUNT_BASIC_INFOS_ADDITIONNAL",
       Make(25, {{0, "not-an-email"}, {17, "1001"}}),
       {"NO", "Invalid email address..."}},
      {"basics e-mail",
       "UPDATE_ACCOUNT_BASIC_INFOS",
       Make(24, {{8, "a@b"}, {17, "1001"}}),
       {"NO", "Invalid email address..."}},
      {"sponsoring letters",
       "ACCOUNT_TRANSFER_SPONSORING_FINAL",
       Make(32, {{0, "1001"}, {4, "ten"}, {5, "XAF"}}),
       {"NO", "Invalid Amount"}},
      {"sponsoring over the balance",
       "ACCOUNT_TRANSFER_SPONSORING_FINAL",
       SponsoringSlots("90", "EUR"),
       {"NO", "Insufficient balance for 90 EUR"}},
      {"bill already paid",
       "ZR_BILL_PAYMENT_FINAL",
       Make(32, {{0, "1001"}, {1, "7"}, {2, "100"}}),
       {"NO", "This bill is already paid."}},
      {"more than the bill's balance",
       "ZR_BILL_PAYMENT_FINAL",
       Make(32, {{0, "1001"}, {1, "5000000001"}, {2, "12600"}}),
       {"NO", "The bill's balance is 12500.5."}},
  };
  // The whole reply is compared, so the wording and the number of slots count too. The amount
  // 12600 is refused because it is above the 12500.5 still due, and the refusal names that
  // balance.
  for (const auto& c : cases) EXPECT_EQ(Ask(c.command, c.slotList), c.reply) << c.what;
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(DemoModelAnswersTest, AcceptedMoneyShowsInItsListAndTheBalance) {
  const struct {
    const char* what;
    const char* command;
    QStringList slotList;
    const char* list;
    QStringList listSlots;
    int column;
    QString cell;
  } cases[] = {
      // Bills are the model's: their lists are asked on one page of 100 rows.
      {"bill payment", "ZR_BILL_PAYMENT_FINAL",
       Make(32,
            {{0, "1001"}, {1, "5000000001"}, {2, "500.5"}, {4, "2001"}, {5, "95273"}, {7, "XAF"}}),
       "ACCOUNT_BILLS_PAYMENTS_LIST", Make(16, {{0, "1001"}, {12, "1"}, {13, "100"}}), 14,
       "5000000001"},
      {"direct payment", "OPERATOR_BILL_DIRECT_PAYMENT",
       Make(22, {{0, "1001"}, {2, "Ali"}, {4, "INV-99"}, {5, "1999.5"}, {12, "ENEO-1"}}),
       "ACCOUNT_BILLS_PAYMENTS_LIST", Make(16, {{0, "1001"}, {12, "-1"}, {13, "100"}}), 1, "Ali"},
      {"sponsoring", "ACCOUNT_TRANSFER_SPONSORING_FINAL", SponsoringSlots("999.5", "XAF"),
       "ACCOUNT_PURCHASES_LIST", Make(15, {{0, "1001"}, {12, "-1"}}), 1, "Sponsoring"},
      // Bill details send no code.
      {"bill paid from its details", "ZR_BILL_PAYMENT_FINAL",
       Make(32, {{0, "1001"}, {1, "5000000020"}, {2, "9500"}, {3, "demo"}, {4, "2001"}}),
       "ACCOUNT_BILLS_PAYMENTS_LIST", Make(16, {{0, "1001"}, {12, "-1"}, {13, "100"}}), 14,
       "5000000020"},
  };
  for (const auto& c : cases) {
    // Asked before the change, so that the count after it can be held against this one. An
    // unanswered list counts as 0 rows.
    const int rows = Ask(c.list, c.listSlots).value(0).toInt();
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Ask(c.command, c.slotList).value(0), "OK") << c.what;
    const QStringList list = Ask(c.list, c.listSlots);
    // On top of the first page, which keeps its size once full.
    EXPECT_GE(list.value(0).toInt(), std::max(rows, 1)) << c.what;
    // Row 0 is read because the newest entry comes first. A new case must use a list that puts it
    // there.
    EXPECT_EQ(Cell(list, c.column), c.cell) << c.what;
  }
  // A bill shows what is still due.
  EXPECT_EQ(Ask("ACCOUNT_BILL_INFOS", Make(3, {{0, "5000000001"}})).value(12), "12000");
  // The loop paid 9500 on this bill and nothing is left. The bill above had 12500.5 due and was
  // paid 500.5, which leaves 12000.
  EXPECT_EQ(Ask("ACCOUNT_BILL_INFOS", Make(3, {{0, "5000000020"}})).value(12), "0");
  EXPECT_EQ(
      Ask("ACCOUNT_BILLS_REFERENCE", Make(15, {{0, "INV-12"}, {9, "1"}, {12, "-1"}})).value(5),
      "0`");
  // Still the newest row from the last case of the loop, since the requests in between only read.
  // The loop checked its bill number in column 14; this checks the name in column 13 of the same
  // row.
  EXPECT_EQ(
      Cell(Ask("ACCOUNT_BILLS_PAYMENTS_LIST", Make(16, {{0, "1001"}, {12, "-1"}, {13, "100"}})),
           13),
      "Camwater");
  // Direct payments each get a reference of their own.
  const QStringList paid = Make(22, {{0, "1001"}, {5, "1"}, {12, "ENEO-1"}});
  // The two requests are identical, so slot 2 can differ only if each payment is given a new
  // reference. Two missing answers would both be empty and fail the check as well.
  EXPECT_NE(Ask("OPERATOR_BILL_DIRECT_PAYMENT", paid).value(2),
            Ask("OPERATOR_BILL_DIRECT_PAYMENT", paid).value(2));
}

TEST_F(DemoModelAnswersTest, PostsCommentsAndRepliesShowWhereTheClientLooksNext) {
  const QStringList feed = Make(15, {{0, "1001"}, {3, "0"}, {6, "0"}});
  // Remembered before posting, to prove later that the new post went in above the old first one
  // and did not replace it.
  const QString firstBefore = Cell(Ask("ZR_SOCIAL_ACTIVITIES_LIST", feed), 2);
  const QStringList post = Ask("ZR_ACTIVITIES_POST_PUBLISH",
                               Make(20, {{0, "1001"}, {1, "2001"}, {2, "Fresh bread today"}}));
  // Fatal, because the id in slot 1 of this reply is what the following checks search for.
  ASSERT_EQ(post.value(0), "OK");
  const QString postID = post.value(1);
  QStringList page = Ask("ZR_SOCIAL_ACTIVITIES_LIST", feed);
  EXPECT_EQ(Cell(page, 2), postID);
  EXPECT_TRUE(page.value(2).startsWith(postID + "`" + firstBefore + "`"));
  EXPECT_EQ(Cell(page, 11), "Fresh bread today");
  EXPECT_EQ(Cell(page, 25), "Demo Shop");
  EXPECT_EQ(page.size(), 61);
  // Asked by itself, and as news since the demo's latest.
  EXPECT_EQ(Ask("ZR_SOCIAL_ACTIVITIES_LIST", Make(15, {{0, "1001"}, {6, postID}})).value(2),
            postID + "`");
  EXPECT_EQ(Cell(Ask("ZR_SOCIAL_ACTIVITIES_LIST", Make(15, {{0, "1001"}, {5, "8013"}})), 2),
            postID);
  // News since a post leaves out the post itself: asking from the newest id gives a count of "0",
  // while asking from 8013 gave the new post first.
  EXPECT_EQ(Ask("ZR_SOCIAL_ACTIVITIES_LIST", Make(15, {{0, "1001"}, {5, postID}})).value(0), "0");
  // Someone else's feed does not get it: Awa's newest is still her share of her tea link.
  EXPECT_EQ(Cell(Ask("ZR_SOCIAL_ACTIVITIES_LIST", Make(15, {{0, "5005"}, {3, "0"}})), 2), "8409");
}

// Every change is followed by the lists that show it, and again after a Reload
// has asked the page afresh once the other changes were made.
TEST_F(DemoModelAnswersTest, WhatTheUserChangedShowsInItsListsAndStaysAfterAReload) {
  using Cells = std::vector<std::pair<int, QString>>;
  struct Shown {
    const char* list;
    QStringList ask;
    Cells row;  // one row holds all of these
  };
  // Looks for one row holding every given cell, so values spread over different rows do not pass
  // as a match. The backticks in the first cell's column give the number of rows; a plain value
  // such as a bill's "14900" has none and is tried as row 0. The cells must not be empty, since
  // front() is read.
  const auto holds = [](const QStringList& reply, const Cells& row) {
    const int rows = int(reply.value(row.front().first).count(u'`'));
    for (int at = 0; at < std::max(rows, 1); ++at)
      if (std::all_of(row.begin(), row.end(),
                      [&](const auto& cell) { return Cell(reply, cell.first, at) == cell.second; }))
        return true;
    return false;
  };
  const QStringList feed = Make(15, {{0, "1001"}, {3, "0"}, {6, "0"}});
  const struct {
    const char* what;
    std::vector<std::pair<const char*, QStringList>> change;
    std::vector<Shown> shown;
  } cases[] = {
      {"post",
       {{"ZR_ACTIVITIES_POST_PUBLISH",
         Make(20, {{0, "1001"}, {1, "2001"}, {2, "Fresh bread today"}})}},
       {{"ZR_SOCIAL_ACTIVITIES_LIST", feed, {{11, "Fresh bread today"}}}}},
      // A direct payment naming a bill the operator issued on the platform pays that bill.
      {"direct payment of a platform bill",
       {{"OPERATOR_BILL_DIRECT_PAYMENT", Make(22, {{0, "1001"},
                                                   {1, "Demo Shop"},
                                                   {2, "Demo Shop"},
                                                   {3, "CT-2026-12"},
                                                   {4, "INV-13"},
                                                   {5, "100"},
                                                   {8, "100"},
                                                   {9, "ENEO"},
                                                   {10, "1"},
                                                   {12, "ENEO-1"}})}},
       {{"ACCOUNT_BILLS_PAYMENTS_LIST",
         Make(16, {{0, "1001"}, {12, "-1"}, {13, "100"}}),
         {{3, "INV-13"}, {4, "100"}, {5, "14900"}, {13, "Eneo Power"}, {14, "5000000030"}}},
        {"ACCOUNT_BILLS_REFERENCE",
         Make(15, {{0, "INV-13"}, {9, "1"}, {12, "-1"}}),
         {{3, "INV-13"}, {5, "14900"}}},
        {"ACCOUNT_BILL_INFOS", Make(3, {{0, "5000000030"}}), {{4, "INV-13"}, {12, "14900"}}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows must be absent first, else finding them afterwards would prove nothing about the
    // change. A new case therefore needs values that neither the demo data nor an earlier case
    // already shows.
    for (const Shown& shown : c.shown)
      EXPECT_FALSE(holds(Ask(shown.list, shown.ask), shown.row)) << shown.list;
    for (const auto& [command, slotList] : c.change) {
      const QStringList reply = Ask(command, slotList);
      // Only an explicit "NO" in either of the first two slots counts as a refusal here. A command
      // that was not answered passes this line and is caught by the lists below.
      EXPECT_FALSE(reply.value(0) == "NO" || reply.value(1) == "NO") << command;
    }
    for (const Shown& shown : c.shown)
      EXPECT_TRUE(holds(Ask(shown.list, shown.ask), shown.row)) << shown.list;
  }
  // The Reload: the page's feed and lists asked again from their first page.
  Ask("ZR_SOCIAL_ACTIVITIES_LIST", feed);
  // All cases are checked again after the last change, so a later change that hides or undoes an
  // earlier one fails here.
  for (const auto& c : cases)
    for (const Shown& shown : c.shown)
      EXPECT_TRUE(holds(Ask(shown.list, shown.ask), shown.row)) << c.what << ": " << shown.list;
  // Each row once: the post is not doubled by the reload.
  const QStringList page = Ask("ZR_SOCIAL_ACTIVITIES_LIST", feed);
  // The backtick in the searched text ties it to the end of a cell, so each row with this post
  // counts once.
  EXPECT_EQ(page.value(11).count("Fresh bread today`"), 1);
}

TEST_F(DemoModelAnswersTest, SavedDetailsLoadNextAndANewModelStartsFromTheDemo) {
  // In this request slot 0 is the e-mail address and the account goes in slot 17, while the
  // request that reads the details has the account in slot 0.
  ASSERT_EQ(Ask("UPDATE_ACCOUNT_BASIC_INFOS_ADDITIONNAL",
                Make(25, {{0, "sales@demo.cm"}, {1, "BP 9"}, {17, "1001"}}))
                .value(0),
            "OK");
  EXPECT_EQ(Ask("ACCOUNT_BASIC_INFOS_ADDITIONNAL", Make(1, {{0, "1001"}})).value(0),
            "sales@demo.cm");
  // Only the model is replaced; the command table stays. The demo's address coming back shows that
  // saved details live in the model and are not written to the data it is opened from.
  model_ = OpenDemoModel(ZR_SIM_DEMO_DATA, {});
  ASSERT_TRUE(model_);
  EXPECT_EQ(Ask("ACCOUNT_BASIC_INFOS_ADDITIONNAL", Make(1, {{0, "1001"}})).value(0),
            "shop@demo.cm");
}

TEST(DemoModelEmail, WhatThePlatformTakesAsAnAddress) {
  for (const char* good : {"", "shop@demo.cm", "a.b-c@mail.example.org"})
    EXPECT_TRUE(EmailAccepted(good)) << good;
  // Each address breaks one rule: no "@", no dot in the domain, nothing before the "@", two of
  // them, a space, and a domain ending in a dot.
  for (const char* bad :
       {"not-an-email", "a@b", "@demo.cm", "a@@demo.cm", "a b@demo.cm", "a@demo."})
    EXPECT_FALSE(EmailAccepted(bad)) << bad;
}

// Over the wire: the model answers, and the log names it.
class DemoModelWireTest : public test::SimTest {};

TEST_F(DemoModelWireTest, ModelAnswersCarryTheirRuleInTheRecord) {
  auto table = LoadCommandTable(ZR_SIM_DEMO_DATA);
  ASSERT_TRUE(table);
  Sim().SetCommands(std::move(*table));
  Sim().UseDemoModel(ZR_SIM_DEMO_DATA);
  // WriteReadBuffer puts the reply into the list it is given, so the request is copied first and
  // the same list is returned as the answer.
  const auto send = [](const QStringList& given) {
    core::TServerObject request{core::SessionRequestContext()};
    request.ZRDataHeader = "ACCOUNT_TRANSFER_FINAL";
    QStringList slotList = given;
    request.WriteReadBuffer(slotList, 0, true, true);
    return slotList;
  };
  // The model answers a transfer and the log names it; a test's own reply comes first.
  EXPECT_EQ(send(TransferSlots("-500")), (QStringList{"NO", "Invalid Amount"}));
  // The same refused amount is sent again, so the "OK" can only come from the reply set here.
  Sim().SetReply("ACCOUNT_TRANSFER_FINAL", {"OK", "Set by the test."});
  EXPECT_EQ(send(TransferSlots("-500")).value(0), "OK");
  const auto seen = RequestsOf("ACCOUNT_TRANSFER_FINAL");
  // Fatal, because seen[0] is read next. That is the first transfer, the one sent before the test
  // set its own reply.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].rule, "model:ACCOUNT_TRANSFER_FINAL");
}

}  // namespace
}  // namespace zr::sim
