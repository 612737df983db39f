// The sponsor transfer: its slots for money and credit, the amount check,
// the answer and the secret it carries.
#include <gtest/gtest.h>

#include "core/request/CommandTable.h"
#include "social/feed/dialogs/SponsorRequests.h"

namespace zr::social::dialogs {
namespace {

// Checks how a sponsoring is written into slots and how its answer is read back, with no dialog or
// server involved. The platform tells values apart by position alone, so the money case compares
// the whole list, and WithEmpty pads the written head so that trailing empty slots count too.
QStringList WithEmpty(QStringList head, int total) {
  while (head.size() < total) head.append(QString());
  return head;
}

TEST(Sponsor, SlotsForMoneyAndCredit) {
  const TSponsorSender from{1001, "Demo Shop", "demo", 2001};
  const TSponsoredItem item{7001, 0, 4, 0, 701, 1, 0, 5005};
  TSponsoring s;
  s.Amount = "2500";
  s.Currency = "EUR";
  s.Comment = "Go team";
  s.Hidden = true;
  s.OperatorID = "32";
  s.CreditTypeID = "7";
  EXPECT_EQ(
      SponsoringSlots(from, item, s),
      WithEmpty({"1001", "Demo Shop", "demo", "",  "2500", "EUR",  "***", "5005", "2001",    "1",
                 "0",    "0",         "",     "",  "1",    "7001", "0",   "4",    "Go team", "0",
                 "701",  "1",         "1",    "0", "",     "",     "32",  "0",    "7"},
                32));
  // The same sponsoring is turned into credit: slot 27 goes from "0" to "1", slot 5 takes the new
  // currency, and slot 24, empty for money, carries the code.
  s.Credit = true;
  s.Currency = "XAF";
  s.FinancialCode = "12345";
  const QStringList credit = SponsoringSlots(from, item, s);
  EXPECT_EQ(credit[5], QStringLiteral("XAF"));
  EXPECT_EQ(credit[27], QStringLiteral("1"));
  EXPECT_EQ(credit[24], QStringLiteral("12345"));
}

TEST(Sponsor, AmountMustBeAPositiveNumber) {
  // "0.0" and "00" are readable numbers but still zero, so being numeric is not enough.
  for (const char* bad : {"", "0", "0.0", "00", "-5", "abc", " "})
    EXPECT_FALSE(SponsorAmountValid(bad)) << bad;
  // A comma is accepted as the decimal mark as well as a point.
  for (const char* good : {"2500", "0.5", "12,5"}) EXPECT_TRUE(SponsorAmountValid(good)) << good;
}

TEST(Sponsor, AnswerAndSecret) {
  const TSponsorAnswer ok = ReadSponsorAnswer(core::Reply(QStringList{"OK", "Thanks", "9007"}));
  EXPECT_TRUE(ok.Ok());
  EXPECT_EQ(ok.Message, QStringLiteral("Thanks"));
  EXPECT_EQ(ok.Result, 9007);
  EXPECT_TRUE(
      ReadSponsorAnswer(core::Reply(QStringList{"NO-DEFAULT-CODE", "Set a code"})).NoDefaultCode());
  // An empty reply must not pass for a success.
  EXPECT_FALSE(ReadSponsorAnswer(core::Reply()).Ok());
  // The financial code travels in it: never kept, never answered again.
  EXPECT_FALSE(core::CacheMayKeep("ACCOUNT_TRANSFER_SPONSORING_FINAL"));
  EXPECT_FALSE(core::RestoreMayAnswer("ACCOUNT_TRANSFER_SPONSORING_FINAL"));
}

}  // namespace
}  // namespace zr::social::dialogs
