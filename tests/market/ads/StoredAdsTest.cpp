// The ads read from a page's column store: the key column bounds the rows,
// and a line short of its numbers stays hidden but counts.
#include <gtest/gtest.h>

#include "market/ads/SocialAdsRequests.h"

using namespace zr::market::ads;

TEST(StoredAds, ReadTheStoreByColumnNumberWithinTheKeyColumn) {
  std::vector<QStringList> fields(21);
  fields[2] = {"41", "42"};
  fields[3] = {"1001", "1043"};
  fields[4] = {"2001", "2043"};
  fields[5] = {"Fresh juice", "Deals"};
  fields[6] = {"2", "4"};
  fields[7] = {"Demo Shop", "Mama Foods"};
  fields[8] = {"9301,9302", "9203"};
  fields[9] = {"1001", "1043"};
  fields[10] = {"11", "12"};
  fields[11] = {"14"};  // short: the second ad does not read
  fields[13] = {"juice", "shop.example/deals"};
  fields[14] = {"3001,3003", ""};
  // A count above the key column's rows reads only those.
  const auto ads = ReadStoredSocialAds(fields, 5);
  ASSERT_EQ(ads.size(), 2u);
  EXPECT_TRUE(ads[0].Valid);
  EXPECT_EQ(ads[0].ImagesIDs, (QStringList{"9302", "9301"}));
  EXPECT_EQ(ads[0].ProdsIDs, (QStringList{"3003", "3001"}));
  EXPECT_EQ(ads[0].LinkText, "juice");
  EXPECT_FALSE(ads[1].Valid);
  EXPECT_EQ(ads[1].AdsID, 42);
  EXPECT_TRUE(ReadStoredSocialAds({}, 3).empty());
  EXPECT_TRUE(ReadStoredSocialAds(fields, -1).empty());
}
