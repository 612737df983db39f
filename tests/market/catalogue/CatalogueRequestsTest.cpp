// The product record on the wire: save slots new and updated, the reply's
// own order, the caption mapping text and the category suggestions.
#include <gtest/gtest.h>

#include <set>

#include "market/catalogue/ProductRequests.h"
#include "tests/wallet/ExpectSlots.h"

namespace zr::market {
namespace {

// Checks how a product record becomes request slots and how replies become records, without a
// window or simulator. The two helpers supply an account and a filled record, which go through
// ProductSaveSlots and are compared slot by slot. Saving and reading use separate slot numbers, so
// each direction has its own checks. The caption text and the category suggestions are tested as
// plain conversions.
core::TSessionIdentity ProductSession() {
  core::TSessionIdentity s;
  s.AccountID = 1001;
  s.AccountName = "Demo Shop";
  return s;
}

// Several values differ from what is sent: the currency is cut to "XAF", the caption "Pa,y" loses
// its comma, and the custom text stays behind because its flag is "0".
TProductRecord PalmOil() {
  TProductRecord r;
  r[kProdName] = "Palm oil 5 L";
  r[kProdFamilyName] = "Palm oil";
  r[kProdFamilyID] = "32";
  r[kProdCategory] = "Retail pack";
  r[kProdUnit] = "Kg";
  r[kProdPrice] = "6500";
  r[kProdCurrency] = "XAF - Franc CFA";
  r[kProdElectronic] = "1";
  r[kProdPhysical] = "0";
  r[kProdCustom1] = "0";
  r[kProdCustom1Text] = "kept off the wire";
  // A named variable, because CaptionsToText also cleans the mapping it is given.
  TCaptionMapping captions{{"Pa,y", "Payer"}, {"EN", "FR"}};
  r[kProdCaptions] = CaptionsToText(captions);
  return r;
}

TEST(ProductSlots, SaveAndReplySlotsAreUniqueAndInRange) {
  // Slots 0, 17 and 19 hold the account identifier, the account name and the product identifier.
  // Seeding them makes the insert below fail if a table entry claims one of them.
  std::set<int> saves{0, 17, 19}, replies;
  for (const TProductSlot& slot : TProductSlots()) {
    // A negative slot means the field does not travel in that direction, so it is left out of the
    // check.
    if (slot.SaveSlot >= 0) {
      EXPECT_TRUE(saves.insert(slot.SaveSlot).second) << slot.SaveSlot;
      EXPECT_LT(slot.SaveSlot, kProductSaveSlots);
    }
    if (slot.ReplySlot >= 0) {
      EXPECT_TRUE(replies.insert(slot.ReplySlot).second) << slot.ReplySlot;
      EXPECT_LT(slot.ReplySlot, kProductReplySlots);
    }
  }
  EXPECT_EQ(*saves.rbegin(), 44);
  EXPECT_EQ(*replies.rbegin(), 45);
}

// Identifier 0 makes a new product: slot 19 and a missing weight stay empty. With 601 the
// identifier is sent and the missing weight becomes "0", while a given "2.5" passes unchanged.
TEST(ProductRequests, ANewProductAndAnUpdateDifferInIdentifierAndWeight) {
  const QStringList s = ProductSaveSlots(ProductSession(), 0, PalmOil());
  ASSERT_EQ(s.size(), 50);
  const std::map<int, QString> expected{{0, "1001"},
                                        {1, "Palm oil 5 L"},
                                        {2, "Palm oil"},
                                        {3, "32"},
                                        {5, "6500"},
                                        {6, "XAF"},
                                        {14, ""},
                                        {17, "Demo Shop"},
                                        {19, ""},
                                        {20, "1"},
                                        {21, "0"},
                                        {22, ""},
                                        {25, "Pay:EN,Payer:FR"},
                                        {26, "0"}};
  for (const auto& [slot, text] : expected) EXPECT_EQ(s[slot], text) << slot;

  const QStringList u = ProductSaveSlots(ProductSession(), 601, PalmOil());
  EXPECT_EQ(u[19], "601");
  EXPECT_EQ(u[22], "0");
  TProductRecord weighed = PalmOil();
  weighed[kProdWeight] = "2.5";
  EXPECT_EQ(ProductSaveSlots(ProductSession(), 601, weighed)[22], "2.5");
}

TEST(ProductRequests, TheRecordReplyFillsFieldsFromItsOwnOrder) {
  QStringList reply;
  // Each slot holds its own number, so a value tells where it was read: the price must be "r7",
  // although a save puts it in slot 5.
  for (int i = 0; i < kProductReplySlots; ++i) reply.append(QString("r%1").arg(i));
  const TProductRecord r = ReadProductRecord(reply);
  EXPECT_EQ(r[kProdName], "r0");
  EXPECT_EQ(r[kProdFamilyID], "r2");
  EXPECT_EQ(r[kProdPrice], "r7");
  EXPECT_EQ(r[kProdPictureID], "r19");
  EXPECT_EQ(r[kProdWeight], "r20");
  EXPECT_EQ(r[kProdElectronic], "r22");
  EXPECT_EQ(r[kProdCreateCustomerScript], "r45");
  // A reply of one slot ends long before slot 45; the field must read as empty, not index past the
  // end.
  EXPECT_EQ(ReadProductRecord({"only"})[kProdCreateCustomerScript], "");
}

TEST(CaptionMapping, TextRoundTripsKeepRowsAligned) {
  struct Case {
    QString text;
    QStringList captions, languages;
  };
  // Both "" and "0" mean no mapping. In the last case the empty middle entry keeps its row, so
  // "FR" stays at index 2 beside "Buy".
  const Case cases[] = {
      {"", {}, {}},
      {"0", {}, {}},
      {"Pay:EN,Payer:FR", {"Pay", "Payer"}, {"EN", "FR"}},
      {"Pay,,Buy:FR", {"Pay", "", "Buy"}, {"", "", "FR"}},
  };
  for (const Case& c : cases) {
    const TCaptionMapping m = CaptionsFromText(c.text);
    EXPECT_EQ(m.Captions, c.captions) << c.text.toStdString();
    EXPECT_EQ(m.Languages, c.languages) << c.text.toStdString();
  }
  // Separators inside a value would split it on reading, so they are removed from the text and
  // from the caller's mapping alike.
  TCaptionMapping dirty{{"A,b"}, {"E,N"}};
  EXPECT_EQ(CaptionsToText(dirty), "Ab:EN");
  EXPECT_EQ(dirty.Captions, QStringList{"Ab"});
  EXPECT_EQ(dirty.Languages, QStringList{"EN"});
}

TEST(ProductRequests, CategorySuggestionsAskByFamilyAndTypedText) {
  wallet::test::ExpectSlots(ProductCategoriesSlots("Palm oil", "Re"), 5,
                            {{0, "Palm oil"}, {1, "Re"}});
  // The names come from the second slot, and the separator after the last one adds no empty third
  // name.
  EXPECT_EQ(ReadProductCategories(core::Reply(QStringList{"2", "Retail`Refill`"})),
            (QStringList{"Retail", "Refill"}));
  EXPECT_TRUE(ReadProductCategories(core::RequestError{}).isEmpty());
}

}  // namespace
}  // namespace zr::market
