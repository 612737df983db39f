// The advertisement requests without windows: the save's slots, a load read
// back, the list's filters and the city suggestions.
#include <gtest/gtest.h>

#include "market/ads/AdsRequests.h"

namespace zr::market::ads {
namespace {

// Slots are checked by index because the request is a flat list of 25 texts. The list slots are
// joined with commas, so a comma inside a name has to go first: "Congo, Rep." travels as "Congo
// Rep." and still counts as one country.
TEST(AdsRequests, ASaveSendsTagsWithoutCommasAndColoursAsHex) {
  TAdsRecord ad;
  ad.Header = "Demo Shop";
  ad.Description = "Fresh fish";
  ad.Begin = ad.End = "15/3/2024";
  ad.Countries = {"Cameroon", "Congo, Rep."};
  ad.Cities = {"Douala"};
  // The value is above the largest qint32, so the cast stores it as a negative number; the slot
  // must still show the same eight hex digits.
  ad.TextColour = qint32(0xFF1A237E);
  QStringList s = AdsSaveSlots(0, 1001, 2000, ad);
  ASSERT_EQ(s.size(), 25);
  EXPECT_EQ(s.mid(0, 10), (QStringList{"0", "1001", "2000", "15/3/2024", "15/3/2024", "Demo Shop",
                                       "Fresh fish", "Cameroon,Congo Rep.", "0", "Douala"}));
  EXPECT_EQ(s[14], "12");
  EXPECT_EQ(s[15], "100");
  EXPECT_EQ(s[16], "");  // no redirect
  EXPECT_EQ(s[18], "0");
  EXPECT_EQ(s[21], "$FF1A237E");
  // BackColour was never set on this record, so this slot shows what an unset colour sends.
  EXPECT_EQ(s[22], "$FFFFFFFF");
  // With a redirect chosen, slot 16 carries its code and slot 18 the link's ID. The ID here needs
  // more than 32 bits.
  ad.Redirect = TRedirect::Product;
  ad.LinkID = 9000000000001;
  s = AdsSaveSlots(77, 1001, 2000, ad);
  EXPECT_EQ(s[0], "77");
  EXPECT_EQ(s[16], "3");
  EXPECT_EQ(s[18], "9000000000001");
}

TEST(AdsRequests, ALoadCountsOnlyWithOKAndReadsColoursInEitherForm) {
  QStringList reply(22);
  reply[4] = "Cameroon, Gabon";
  reply[12] = "4";
  reply[13] = "9000000000001";
  reply[17] = "OK";
  // 4278190335 is 0xFF0000FF, which again fits a qint32 only as a negative number.
  reply[20] = "4278190335";  // decimal
  reply[21] = "red";         // no number: left as shown
  const auto ad = ReadAdsLoad(core::Reply(reply));
  ASSERT_TRUE(ad);
  EXPECT_EQ(ad->Countries, (QStringList{"Cameroon", "Gabon"}));
  EXPECT_TRUE(ad->Cities.isEmpty());
  EXPECT_EQ(ad->Redirect, TRedirect::WebSite);
  EXPECT_EQ(ad->LinkID, 9000000000001);
  EXPECT_EQ(ad->TextColour, qint32(0xFF0000FF));
  EXPECT_FALSE(ad->BackColour);
  // An unknown redirect code falls back to None and the ad still loads; only the slot that holds
  // "OK" decides whether there is an ad.
  reply[12] = "9";
  EXPECT_EQ(ReadAdsLoad(core::Reply(reply))->Redirect, TRedirect::None);
  reply[17] = "NO";
  EXPECT_FALSE(ReadAdsLoad(core::Reply(reply)));
  EXPECT_FALSE(ReadAdsLoad(core::Reply()));
}

TEST(AdsRequests, TheListFiltersAndSuggestions) {
  TAdsListFilter f;
  f.Begin = f.End = 740493;
  EXPECT_EQ(AdsListSlots(1001, 2000, f),
            (QStringList{"1001", "2000", "740493", "740493", "", "", "", "0", "0", "0", "-1", ""}));
  EXPECT_EQ(ReadCitySuggestions(core::Reply({"2", "Douala`Doume`"})),
            (QStringList{"Douala", "Doume"}));
  // More rows claimed than held.
  EXPECT_EQ(ReadCitySuggestions(core::Reply({"5", "Douala`"})), (QStringList{"Douala"}));
  // A count that is no number yields no names.
  EXPECT_TRUE(ReadCitySuggestions(core::Reply({"x"})).isEmpty());
}

}  // namespace
}  // namespace zr::market::ads
