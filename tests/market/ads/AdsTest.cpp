// The sponsored-ad request, reader, rotation and link targets, without
// windows.
#include <gtest/gtest.h>

#include "market/ads/AdsLinkTarget.h"
#include "market/ads/AdsRotation.h"
#include "market/ads/SocialAdsRequests.h"

namespace zr::market::ads {
namespace {

// One reply line per ad: columns 2 to 16, by column number.
struct TAdLine {
  // The order matters: Ad() fills these by position and ReplyOf() numbers the columns in the same
  // order, so id is column 2, linkText 13 and pub 16.
  QString id, account, user, text, type, name, pictures, link, profile, accountPicture, unused,
      linkText, product, album, pub;
};

// Builds the reply by column, not by ad: each slot collects one field of all ads, every value
// closed by a backtick. Ads 41 and 42 give slot 2 the text "41`42`".
core::RequestResult ReplyOf(const std::vector<TAdLine>& lines, const QString& count = {}) {
  QStringList s(20);
  // Only a null count means "use the real number"; an empty but non-null text would be sent as it
  // is.
  s[0] = count.isNull() ? QString::number(lines.size()) : count;
  for (const TAdLine& l : lines) {
    const QString fields[] = {l.id,     l.account,  l.user,    l.text,    l.type,
                              l.name,   l.pictures, l.link,    l.profile, l.accountPicture,
                              l.unused, l.linkText, l.product, l.album,   l.pub};
    for (int c = 0; c < 15; ++c) s[2 + c] += fields[c] + QLatin1Char('`');
  }
  return core::Reply(s);
}

// An ad whose link is its own account, 1042. Tests of product ads overwrite link with a product's
// ID.
TAdLine Ad(const QString& id, const QString& type, const QString& pictures) {
  return {id,       "1042", "2042", "Fresh " + id, type, "Mama Foods",
          pictures, "1042", "11",   "12",          "",   "",
          "",       "",     ""};
}

// A refused reply comes back as an empty list, so check the size before indexing into the result.
std::vector<TSocialAd> Read(const std::vector<TAdLine>& lines) {
  auto ads = ReadSocialAds(ReplyOf(lines));
  return ads ? *ads : std::vector<TSocialAd>{};
}

TEST(SocialAds, SlotsCarryTheShownAdsAndThePlacement) {
  EXPECT_EQ(SocialAdsSlots({1001, 2000, "", kMarketAdsPlacement}),
            (QStringList{"1001", "2000", "", "", "", "4", "", "", "", "", ""}));
  // The shown ads go in slot 4 and the placement in slot 5; the account ID is too large for 32
  // bits.
  const QStringList social = SocialAdsSlots({5000000001, 2000, "41,42", kSocialPageAdsPlacement});
  EXPECT_EQ(social[0], "5000000001");
  EXPECT_EQ(social[4], "41,42");
  EXPECT_EQ(social[5], "3");
}

// The same column means different things by type: for a product ad "product" is one picture ID,
// for a search ad it is a list of product IDs. Pictures and products are both reversed, so entries
// at the same index still belong together.
TEST(SocialAds, ReaderFillsEachLinkTypesColumnsAndReversesTheLists) {
  TAdLine product = Ad("9000000043", "3", "");
  product.product = "77";
  product.album = "5";
  product.pub = "7";
  // Spaces are trimmed and the empty entry between the two commas is kept, which gives four
  // pictures after the reversal.
  TAdLine search = Ad("42", "2", " 5 , 6,,7 ");
  search.product = "3001,3002";
  search.linkText = "rice";
  TAdLine page = Ad("41", "0", "1,2");
  page.product = "99";  // read only for products
  const std::vector<TSocialAd> ads = Read({page, search, product});
  ASSERT_EQ(ads.size(), 3u);
  EXPECT_EQ(ads[0].ImagesIDs, (QStringList{"2", "1"}));
  EXPECT_EQ(ads[0].ProdProfileImageID, 0);
  EXPECT_TRUE(ads[0].ProdsIDs.isEmpty());
  EXPECT_EQ(ads[1].ImagesIDs, (QStringList{"7", "", "6", "5"}));  // the gap keeps its turn
  EXPECT_EQ(ads[1].ProdsIDs, (QStringList{"3002", "3001"}));
  EXPECT_EQ(ads[1].LinkText, "rice");
  EXPECT_EQ(ads[2].AdsID, 9000000043);
  EXPECT_EQ(ads[2].ProdProfileImageID, 77);
  EXPECT_EQ(ads[2].AlbumID, 5);
  EXPECT_EQ(ads[2].ProdPubID, 7);
  EXPECT_EQ(ads[2].AdsAccountName, "Mama Foods");
  EXPECT_EQ(ads[2].ProfileImageIDAccount, 12);
  for (const TSocialAd& ad : ads) EXPECT_TRUE(ad.Valid);
}

// An ad with a bad number keeps its row and is only marked not valid. An unreadable ID becomes 0,
// while a bad type leaves the ID 43 readable.
TEST(SocialAds, BadNumbersHideTheAdAndBadCountsReadNothing) {
  const std::vector<TSocialAd> ads = Read({Ad("x", "1", "1"), Ad("43", "y", "1")});
  ASSERT_EQ(ads.size(), 2u);
  EXPECT_FALSE(ads[0].Valid);
  EXPECT_EQ(ads[0].AdsID, 0);
  EXPECT_FALSE(ads[1].Valid);
  EXPECT_EQ(ads[1].AdsID, 43);
  // A count beyond the lines reads the lines there are; no number reads none.
  EXPECT_EQ(ReadSocialAds(ReplyOf({Ad("41", "0", "1")}, "5"))->size(), 1u);
  for (const QString count : {"-1", "many"})
    EXPECT_TRUE(ReadSocialAds(ReplyOf({Ad("41", "0", "1")}, count))->empty())
        << count.toStdString();
  // A failed request gives no list at all, unlike a bad count, which gives an empty one.
  EXPECT_FALSE(ReadSocialAds(core::RequestError{}));
}

// "5,0,7" is turned into 7, 0, 5. Display() already takes the first step and asks for 7; the next
// steps meet the 0, then 5, then wrap round to 7. An ask holds the row, the item's ID, the item's
// type and the picture's ID.
TEST(AdsRotation, PicturesTurnInReversedOrderSkippingZeros) {
  TAdsRotation rotation;
  const TAdsDisplay display = rotation.Display(Read({Ad("41", "0", "5,0,7")}));
  EXPECT_TRUE(display.RowsReplaced);
  EXPECT_EQ(display.Asks, (std::vector<TAdsPictureAsk>{{0, 1042, kAccountItemType, 7}}));
  EXPECT_TRUE(rotation.Step().empty());  // the "0": the picture shown stays
  // The real index stays on the last picture asked for, while the plain index has moved past the
  // zero.
  EXPECT_EQ(rotation.Rows()[0].AdsPhotosDisplayIndexReal, 0);
  EXPECT_EQ(rotation.Step(), (std::vector<TAdsPictureAsk>{{0, 1042, kAccountItemType, 5}}));
  EXPECT_EQ(rotation.Step(), (std::vector<TAdsPictureAsk>{{0, 1042, kAccountItemType, 7}}));
}

// Display() adds the ads one at a time and steps every row present after each, so three ads
// produce 1 + 2 + 3 = 6 asks.
TEST(AdsRotation, ShownAdsAccumulateUntilAReplyWithoutAds) {
  TAdsRotation rotation;
  EXPECT_EQ(rotation.DownloadedForRequest(), "");
  const TAdsDisplay display =
      rotation.Display(Read({Ad("41", "1", "1,2,3"), Ad("42", "1", "4,5"), Ad("43", "1", "6")}));
  EXPECT_EQ(rotation.DownloadedForRequest(), "41,42,43");
  // A step after each ad added: the first ad moved three times, the second twice.
  EXPECT_EQ(rotation.Rows()[0].AdsPhotosDisplayIndex, 0);
  // The first ad's pictures are 3, 2, 1. After three steps the last one asked for is index 2, and
  // the plain index has wrapped to 0, the picture due next.
  EXPECT_EQ(rotation.Rows()[0].AdsPhotosDisplayIndexReal, 2);
  EXPECT_EQ(rotation.Rows()[1].AdsPhotosDisplayIndex, 0);
  EXPECT_EQ(display.Asks.size(), 6u);
  EXPECT_EQ(display.Asks.back(), (TAdsPictureAsk{2, 1042, kAccountItemType, 6}));

  // An empty reply still takes one step, hence one ask for each of the three kept rows. It also
  // clears the list of shown IDs, so the next request excludes no ad.
  const TAdsDisplay empty = rotation.Display({});
  EXPECT_FALSE(empty.RowsReplaced);
  EXPECT_EQ(rotation.Rows().size(), 3u);  // kept and still turning
  EXPECT_EQ(empty.Asks.size(), 3u);
  EXPECT_EQ(rotation.DownloadedForRequest(), "");

  rotation.Display(Read({Ad("44", "1", "")}));
  EXPECT_EQ(rotation.Rows().size(), 1u);
  EXPECT_EQ(rotation.DownloadedForRequest(), "44");
}

// Product pictures are asked for under a product's ID: a search ad takes it from the products list
// at the picture's index, a product ad from its link. Reversed, the search ad has pictures 9, 8
// and the single product 3001, so index 1 has no product and yields no ask.
TEST(AdsRotation, ProductPicturesNeedTheirProductAndHiddenRowsAskNothing) {
  TAdLine search = Ad("42", "2", "8,9");
  search.product = "3001";  // one product for two pictures: reversed, it stands for 9
  TAdLine product = Ad("43", "3", "10");
  product.link = "3005";
  product.product = "10";
  product.album = "5";
  product.pub = "7";
  TAdsRotation rotation;
  const TAdsDisplay display = rotation.Display(Read({search, product, Ad("z", "0", "1")}));
  // Three steps: picture 8 has no product, the hidden third row asks nothing.
  const TAdsPictureAsk first{0, 3001, kProductItemType, 9}, second{1, 3005, kProductItemType, 10};
  EXPECT_EQ(display.Asks, (std::vector<TAdsPictureAsk>{first, second, first, second}));
  // The fourth step brings the search ad back to picture 8, so only the product ad asks.
  EXPECT_EQ(rotation.Step(), (std::vector<TAdsPictureAsk>{{1, 3005, kProductItemType, 10}}));
}

// The targets are read from rotation rows, not from the ads alone, because a product's target
// depends on the picture currently shown.
TEST(AdsLinkTarget, EachLinkTypeOpensItsTarget) {
  TAdLine search = Ad("42", "2", "");
  search.linkText = "rice";
  TAdLine product = Ad("43", "3", "5,6");
  product.link = "3001";
  product.pub = "7";
  product.album = "9";
  TAdsRotation rotation;
  rotation.Display(
      Read({Ad("41", "0", ""), Ad("40", "1", ""), search, product, Ad("44", "9", "")}));
  using K = TAdsLinkTarget::TKind;
  const auto& rows = rotation.Rows();
  const TAdsLinkTarget page = AdsLinkTargetOf(rows[0]);
  EXPECT_EQ(page.Kind, K::Page);
  EXPECT_TRUE(page.NeedsSignIn);
  EXPECT_EQ(page.AccountID, 1042);
  // A type 1 ad searches for the account's name; type 2 adds the ad's own link text after it.
  EXPECT_EQ(AdsLinkTargetOf(rows[1]).SearchText, "Mama Foods");
  EXPECT_FALSE(AdsLinkTargetOf(rows[1]).NeedsSignIn);
  EXPECT_EQ(AdsLinkTargetOf(rows[2]).SearchText, "Mama Foods rice");
  const TAdsLinkTarget item = AdsLinkTargetOf(rows[3]);
  EXPECT_EQ(item.Kind, K::Product);
  EXPECT_EQ(item.ItemID, 3001);
  EXPECT_EQ(item.ItemPubID, 7);
  EXPECT_EQ(item.AlbumID, 9);
  // The product is the fourth of five ads, so it has stepped twice: its pictures are 6, 5 and the
  // one shown is 5, at index 1.
  EXPECT_EQ(item.ImageID, rows[3].Ad.ImagesIDs[rows[3].AdsPhotosDisplayIndexReal].toLongLong());
  EXPECT_EQ(AdsLinkTargetOf(rows[4]).Kind, K::None);
}

// Text without a scheme gets http in front, and an upper-case scheme comes back in lower case.
// Other schemes, a missing host, empty text and text with a space give no address.
TEST(AdsLinkTarget, WebAddressesOpenOnlyAsHttpWithAHost) {
  const struct {
    const char* text;
    const char* url;  // empty: refused
  } cases[] = {
      {"shop.example/deals", "http://shop.example/deals"},
      {"https://shop.example", "https://shop.example"},
      {"HTTP://shop.example/a?b=1", "http://shop.example/a?b=1"},
      {"javascript:alert(1)", ""},
      {"file:///etc/passwd", ""},
      {"ftp://shop.example", ""},
      {"http://", ""},
      {"", ""},
      {"shop example", ""},
  };
  for (const auto& c : cases) {
    const std::optional<QUrl> url = AdsWebAddress(QString::fromUtf8(c.text));
    // A refused address is compared as a null QString, which Qt treats as equal to the empty text
    // in the table.
    EXPECT_EQ(url ? url->toString() : QString(), QString::fromUtf8(c.url)) << c.text;
  }
  // A type 4 ad puts its link text through the same rule, so a refused address leaves the ad with
  // no target.
  TAdLine web = Ad("45", "4", "");
  web.linkText = "javascript:alert(1)";
  TAdsRotation rotation;
  rotation.Display(Read({web}));
  EXPECT_EQ(AdsLinkTargetOf(rotation.Rows()[0]).Kind, TAdsLinkTarget::TKind::None);
}

}  // namespace
}  // namespace zr::market::ads
