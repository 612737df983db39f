// The product-name suggestions and the "Most popular" strip: slots and
// readers.
#include <gtest/gtest.h>

#include "market/market/SuggestionRequests.h"

namespace zr::market {
namespace {

// Checks, with neither window nor simulator, how typed criteria become request slots and how
// backtick-separated reply columns become names and rows. A set flag is sent as "1", an unset one
// as an empty slot.
TEST(SuggestionRequests, SuggestionSlotsCarryTheCriteriaTyped) {
  EXPECT_EQ(SellerProductsSlots({"Cameroon", "Douala", "ri", false}),
            (QStringList{"Cameroon", "Douala", "ri", "", ""}));
  EXPECT_EQ(SellerProductsSlots({"", "", "p", true})[3], "1");
}

TEST(SuggestionRequests, NamesAreReadUpToTheCount) {
  // The count decides how many names are read. A count of 0, a negative one or one that is no
  // number gives an empty list, which is still a successful read; a request error gives no list at
  // all.
  const struct {
    QString count, names;
    QStringList read;
  } cases[] = {
      {"3", "Rice`Rice flour`Ripe plantain`", {"Rice", "Rice flour", "Ripe plantain"}},
      {"0", "", {}},
      {"-1", "Rice`", {}},
      {"x", "Rice`", {}},
  };
  for (const auto& c : cases) {
    const auto read = ReadSellerProducts(core::Reply({c.count, c.names}));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, c.read) << c.count.toStdString();
  }
  EXPECT_FALSE(ReadSellerProducts(core::RequestError{}));
}

TEST(SuggestionRequests, StripSlotsAndRowsWithBadNumbersHidden) {
  EXPECT_EQ(ProductsSelectionSlots(1001, 2000),
            (QStringList{"12", "0", "1001", "2000", "", "", "", "", "", "", ""}));
  // Each slot is one column over three rows. The "x" makes only row 1 invalid: its other fields
  // are still read and row 2 stays aligned. 5000000002 does not fit in 32 bits, and "1200,5" is
  // read as 1200.5.
  const core::Reply reply({"3", "3001`5000000002`3003`", "99`x`8103`", "1042`1042`1043`", "7`7`9`",
                           "Mama Ngo Foods`Mama Ngo Foods`Bonaberi Traders`",
                           "Palm oil 5 L`Cassava flour`Rice 25 kg`", "6500`1200,5`18000`"});
  const auto rows = ReadProductsSelection(reply);
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 3u);
  EXPECT_TRUE((*rows)[0].Valid);
  EXPECT_EQ((*rows)[0].ProfileImageID, 99);
  EXPECT_EQ((*rows)[0].PubID, 7);
  EXPECT_EQ((*rows)[0].Designation, "Palm oil 5 L");
  EXPECT_FALSE((*rows)[1].Valid);  // picture "x"
  EXPECT_EQ((*rows)[1].ProdID, 5000000002);
  EXPECT_DOUBLE_EQ((*rows)[1].Price, 1200.5);
  EXPECT_TRUE((*rows)[2].Valid);
  EXPECT_EQ((*rows)[2].AccountName, "Bonaberi Traders");
}

}  // namespace
}  // namespace zr::market
