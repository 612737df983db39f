// The buying requests' slots and readers without windows: quantities,
// the delivery cost, the product details and the basket.
#include <gtest/gtest.h>

#include "market/purchase/PurchaseRequests.h"

namespace zr::market {
namespace {

// Checks the functions that turn typed text and purchase data into request slots, and those that
// turn replies back into values, with no window or simulator involved. Input that cannot be used
// gives an empty optional, so a caller can tell it from a real zero. The quantity cases cover
// zero, signs, fractions, leading zeros and a number too large for an int.
TEST(PurchaseRequests, OnlyWholePositiveQuantitiesAreRead) {
  const struct {
    const char* text;
    std::optional<int> quantity;
  } cases[] = {{"3", 3},
               {"0", std::nullopt},
               {"", std::nullopt},
               {"-3", std::nullopt},
               {"-", std::nullopt},
               {"2.5", std::nullopt},
               {"9999999999", std::nullopt},
               {"007", 7}};
  for (const auto& c : cases) EXPECT_EQ(ReadQuantity(c.text), c.quantity) << c.text;
  // A weight may be zero, unlike a quantity, but not negative.
  EXPECT_EQ(ReadWeight("0"), 0);
  EXPECT_EQ(ReadWeight("-2"), std::nullopt);
}

TEST(PurchaseRequests, TheDeliveryCostSendsTotalWeightAndTheCurrencyCode) {
  // Slot 1 is 2 times 3, so "6", and slot 2 repeats the 3. The currency is cut to the code before
  // the dash.
  EXPECT_EQ(DeliveryCostSlots({"881", 2, 3, "XAF - CFA franc"}),
            (QStringList{"881", "6", "3", "XAF", "", "", ""}));
  // Past 32 bits nothing is sent.
  EXPECT_EQ(DeliveryCostSlots({"881", 100000, 100000, "XAF"}), std::nullopt);
}

TEST(PurchaseRequests, ProductDetailsComeFromTheirSlots) {
  QStringList reply(24);
  reply[0] = "Palm oil 5 L";
  reply[2] = "32";
  reply[8] = "XAF";
  reply[11] = "1";
  reply[15] = "Gate code";
  reply[20] = "2";
  // A flag counts as set only by its expected value: "x" reads as false, the "1" in slot 23 as
  // true.
  reply[22] = "x";
  reply[23] = "1";
  const auto p = ReadProductInfos(reply);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->Name, "Palm oil 5 L");
  EXPECT_EQ(p->FamilyID, "32");
  EXPECT_TRUE(p->AsksTelephone);
  EXPECT_EQ(p->RequestLabel1, "");
  EXPECT_EQ(p->RequestLabel2, "Gate code");
  EXPECT_EQ(p->Weight, "2");
  EXPECT_FALSE(p->ElectronicDelivery);
  EXPECT_TRUE(p->PhysicalDelivery);
  // With 23 slots the last flag is missing, and the whole reply is refused rather than read in
  // part.
  reply.removeLast();
  EXPECT_FALSE(ReadProductInfos(reply));
}

TEST(PurchaseRequests, BasketAnswersKeepTheirPurchase) {
  TBasketAnswers answers{{11, 12}, {"a", "b,x"}, {"c", "d"}};
  // The comma inside "b,x" is dropped because commas separate the answers; kept, it would make
  // three answers for two purchases.
  EXPECT_EQ(BasketSaveSlots(answers), (QStringList{"2", "11,12", "a,bx", "c,d", "", "", ""}));
  EXPECT_EQ(BasketSaveSlots({}), (QStringList{"0", "", "", "", "", "", ""}));
}

TEST(PurchaseRequests, ABasketRowsPurchaseAndPage) {
  const TBasketPurchase purchase{1001, 4001, 2, QDate(2024, 3, 5), "gate 4", "", "demo", 2001};
  EXPECT_EQ(BasketPurchaseSlots(purchase), (QStringList{"1001", "4001", "2", "5/3/2024", "gate 4",
                                                        "", "demo", "2001", "", "", "", ""}));
  QStringList reply(25);
  reply[0] = "2";
  reply[1] = "3";
  reply[3] = "2`1`";
  // The second ID does not fit in 32 bits, so the reader must keep product IDs in a wider type.
  reply[4] = "3001`9000000001`";
  reply[8] = "Oil`Rice`";
  reply[12] = "Gate code``";
  reply[18] = "11`12`";
  const auto page = ReadBasketPage(core::Reply(reply));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->Pages, 3);
  ASSERT_EQ(page->Rows.size(), 2u);
  EXPECT_EQ(page->Rows[1].ProdID, 9000000001);
  EXPECT_EQ(page->Rows[0].Label1, "Gate code");
  EXPECT_EQ(page->Rows[1].NEng, 12);
  reply[0] = "many";
  // An unreadable row count still gives a page, but one without rows.
  EXPECT_TRUE(ReadBasketPage(core::Reply(reply))->Rows.empty());
}

}  // namespace
}  // namespace zr::market
