// The viewer's slots and readers, its details texts, the product navigation,
// what Buy buys and the gallery paging.
#include <gtest/gtest.h>

#include <QLocale>

#include "social/feed/viewer/GalleryPaging.h"
#include "social/feed/viewer/ViewerDetails.h"
#include "social/feed/viewer/ViewerRequests.h"
#include "tests/social/feed/viewer/ViewerFixtures.h"

namespace zr::social::feed::viewer {
namespace {

// Exercises the viewer's logic on hand-made replies, without a window or a server. A reply is read
// into details or a gallery page, and the text, navigation and buying functions then work from
// those details and a product index. The paging object is different: it keeps state between calls,
// so its tests are sequences in which each step depends on the ones before. Most product checks
// share one reply of three products, opened on the second.
QStringList WithEmpty(QStringList head, int total) {
  while (head.size() < total) head.append(QString());
  return head;
}

core::Reply ThreeProducts(const QString& owner = QStringLiteral("5010")) {
  // The qualifier matters: without it the name would find this very function and call itself.
  return core::Reply(test::ThreeProducts(owner));
}

TDetailsAsk Opened502() {
  // Publication 77 is asked for while the reply names 88 in slot 37, so the tests can tell which
  // of the two is kept.
  return {77, 502, {}};
}

TEST(ViewerRequests, DetailsSlotsAndReader) {
  EXPECT_EQ(PubDetailsSlots(Opened502()), (QStringList{"77", "502", ""}));
  const TPubDetails d = ReadPubDetails(ThreeProducts(), Opened502());
  EXPECT_EQ(d.NBProdCount, 3);
  // Product 502 is second in the column "501`502`503`", hence index 1.
  EXPECT_EQ(d.PubProdIndex, 1);
  EXPECT_EQ(d.ItemPubID, 88);
  EXPECT_EQ(d.Slot(2), QStringLiteral("Mama Ngo Foods"));
  // Product slots are kept only as columns.
  EXPECT_TRUE(d.Slot(21).isEmpty());
  EXPECT_EQ(d.Product(kProdImageIDs, 2), QStringLiteral("612"));
  EXPECT_EQ(d.Product(kPubProdIDs, 1), QStringLiteral("9002"));
  // Index 3 is past the three values and reads as empty.
  EXPECT_TRUE(d.Product(kProdIDs, 3).isEmpty());
}

TEST(ViewerRequests, DetailsOfAPublicationWithoutTheProductOrProducts) {
  const TPubDetails absent = ReadPubDetails(ThreeProducts(), {77, 999, {}});
  // A product that the reply does not list gives -1, and BuyTarget then refuses instead of falling
  // back on another product.
  EXPECT_EQ(absent.PubProdIndex, -1);
  EXPECT_FALSE(BuyTarget(&absent, absent.PubProdIndex, 5010));
  // No products: the asked publication stays, slot 37 or not.
  QStringList none = WithEmpty({"0"}, kDetailSlots);
  // With no products this 88 is ignored, unlike in the full reply, and 77 stays.
  none[37] = "88";
  const TPubDetails empty = ReadPubDetails(core::Reply(none), Opened502());
  EXPECT_EQ(empty.NBProdCount, 0);
  EXPECT_EQ(empty.ItemPubID, 77);
  EXPECT_FALSE(BuyTarget(&empty, 0, 5010));
  EXPECT_FALSE(BuyTarget(nullptr, 0, 5010));
  // A count beyond what the columns hold reads only what they hold.
  QStringList lying = ThreeProducts().Slots();
  // The reply claims 40 products, but its columns hold three, so an index below the count always
  // has values behind it.
  lying[0] = "40";
  EXPECT_EQ(ReadPubDetails(core::Reply(lying), Opened502()).NBProdCount, 3);
}

TEST(ViewerDetails, TextsOfTheOpenedProductAndAfterNavigation) {
  const TPubDetails d = ReadPubDetails(ThreeProducts(), Opened502());
  // The separators are set by hand so that the expected texts do not depend on the machine's
  // locale.
  settings::FormatSettings fs;
  fs.ThousandSeparator = ',';
  fs.DecimalSeparator = '.';
  EXPECT_EQ(ValidityLine(d), QStringLiteral("Date :01/02/2024->28/02/2024. Time 08:00->18:00"));
  EXPECT_EQ(ProdCountText(d, 1), QStringLiteral("2 / 3"));
  EXPECT_EQ(ProdCostText(d, 1, fs), QStringLiteral("1,234.5 XAF"));
  // The reply says "900", yet one decimal is shown all the same.
  EXPECT_EQ(ProdCostText(d, 2, fs), QStringLiteral("900.0 XAF"));
  fs.ThousandSeparator = ' ';
  fs.DecimalSeparator = ',';
  EXPECT_EQ(ProdCostText(d, 1, fs), QStringLiteral("1 234,5 XAF"));
  // The days come from slots 8 to 14. Slots 8 and 10 hold "1" and count; slot 14 holds "yes" and
  // does not.
  EXPECT_EQ(MarketDays(d), (std::array<bool, 7>{true, false, true, false, false, false, false}));
  // Right twice from 2 / 3 wraps to 1 / 3; left from the first goes to the last.
  EXPECT_EQ(NextProduct(NextProduct(1, 3), 3), 0);
  EXPECT_EQ(PreviousProduct(0, 3), 2);
  EXPECT_EQ(PreviousProduct(2, 3), 1);
  QStringList badPrice = ThreeProducts().Slots();
  // A price that cannot be read gives no text at all rather than a cost of zero.
  badPrice[20] = "1000`n/a`900`";
  EXPECT_FALSE(ProdCostText(ReadPubDetails(core::Reply(badPrice), Opened502()), 1, fs));
}

TEST(ViewerDetails, PlatformDatesAndPricesReadTheSameOnEveryLocale) {
  const TPubDetails d = ReadPubDetails(ThreeProducts(), Opened502());
  for (const char* name : {"C", "en_US", "fr_FR"}) {
    const settings::FormatSettings fs = settings::FormatSettings::FromLocale(QLocale(name));
    SCOPED_TRACE(name);
    // The platform's dates and times are shown as it wrote them.
    EXPECT_EQ(ValidityLine(d), QStringLiteral("Date :01/02/2024->28/02/2024. Time 08:00->18:00"));
    // "1/2/2024" could be read as either of two days depending on the locale, so it must pass
    // through untouched.
    EXPECT_EQ(ProductDescriptionBlock(d, 0, 1).DateLine, QStringLiteral("1/2/2024"));
    // The price is read with the platform's "." and shown with the locale's marks.
    const QString cost = ProdCostText(d, 1, fs).value_or(QString());
    // Only the start and the end are compared because the mark between "1" and "234" differs by
    // locale. A missing price became an empty string above and fails here too.
    EXPECT_TRUE(
        cost.startsWith(QStringLiteral("1")) &&
        cost.endsWith(QStringLiteral("234") + fs.DecimalSeparator + QStringLiteral("5 XAF")))
        << cost.toStdString();
  }
}

TEST(ViewerDetails, DescriptionBlockOfOwnAndOtherPublications) {
  // The owner is now 1001, so the last argument below decides whether the viewer looks at their
  // own publication.
  const TPubDetails own = ReadPubDetails(ThreeProducts(QStringLiteral("1001")), Opened502());
  // Product 1 has an empty description. Its owner still sees the block, with an invitation to add
  // one, while for account 2002 the block is hidden.
  const TDescriptionBlock mine = ProductDescriptionBlock(own, 1, 1001);
  EXPECT_TRUE(mine.Visible);
  EXPECT_TRUE(mine.Editable);
  EXPECT_TRUE(mine.Comment.isEmpty());
  EXPECT_EQ(mine.Text, QString::fromLatin1(kAddProductDescription));
  EXPECT_EQ(mine.AuthorLine, QStringLiteral("3"));
  const TDescriptionBlock other = ProductDescriptionBlock(own, 1, 2002);
  EXPECT_FALSE(other.Visible);
  EXPECT_FALSE(other.Editable);
  const TDescriptionBlock described = ProductDescriptionBlock(own, 0, 2002);
  EXPECT_TRUE(described.Visible);
  EXPECT_EQ(described.Text, QStringLiteral("Red oil"));
  EXPECT_EQ(described.DateLine, QStringLiteral("1/2/2024"));
}

TEST(ViewerDetails, BuyTakesTheShownProductOfThisPublication) {
  const TPubDetails d = ReadPubDetails(ThreeProducts(), Opened502());
  // Index 1 picks 9002 and 502 from their columns, while 88 is the publication from slot 37. The
  // shown product counts, not the one opened: index 2 buys 503.
  EXPECT_EQ(BuyTarget(&d, 1, 5010), (TBuyTarget{9002, 502, 88, 5010}));
  EXPECT_EQ(BuyTarget(&d, 2, 5010), (TBuyTarget{9003, 503, 88, 5010}));
  EXPECT_FALSE(BuyTarget(&d, 3, 5010));
  EXPECT_FALSE(BuyTarget(&d, -1, 5010));
}

TEST(ViewerRequests, GallerySlotsAndTiles) {
  TGalleryAsk a;
  a.ItemID = 1001;
  a.ItemType = 1;
  a.ItemPubID = 701;
  a.ImageIDInitial = 555;
  a.ItemAccountID = 1001;
  a.AccountID = 1001;
  a.UserIDRoot = 2001;
  EXPECT_EQ(
      GallerySlots(a),
      WithEmpty({"1001", "1", "701", "", "555", "1001", "1001", "2001", "", "11", "-1", "0"}, 22));
  QStringList s(32);
  s[0] = "2";
  s[1] = "3";
  s[2] = "1`2`";
  s[3] = "71`72`";
  s[4] = "Sunset -<:12`";
  s[7] = "1`1`";
  s[8] = "1001`1001`";
  s[9] = "0`4`";
  s[10] = "`Traders`";
  s[11] = "2001`x`";
  // The second value, "x", is not a number and is what stops the second tile's reading further
  // down.
  s[14] = "Ana`Ben`";
  s[15] = "`3003`";
  s[20] = "3`1`";
  s[21] = "1001`1001`";
  s[22] = "701`701`";
  // The comma belongs to the value: only the backquote separates tiles, so the first tile keeps
  // "601,602" whole.
  s[23] = "601,602`0`";
  s[24] = "1`0`";
  for (int k : {12, 13, 16, 17}) s[k] = "5`6`";
  const TGalleryPage page = ReadGalleryPage(core::Reply(s));
  EXPECT_EQ(page.NBIcons, 2);
  EXPECT_EQ(page.NBBlocksIcons, 3);
  const TGalleryTile first = ReadGalleryTile(page, 0, 701);
  EXPECT_EQ(first.ImageID, 71);
  EXPECT_EQ(first.Description, QStringLiteral("Sunset -<:12"));
  EXPECT_EQ(first.UsersIDs, QStringLiteral("601,602"));
  EXPECT_EQ(first.Visibility, 3);
  EXPECT_EQ(first.MediaType, 1);
  EXPECT_EQ(first.ItemPubID, 701);
  EXPECT_TRUE(first.GroupName.isEmpty());
  // The second tile's group is read, then its poster does not convert: the
  // rest of the tile stays at its defaults.
  const TGalleryTile second = ReadGalleryTile(page, 1, 701);
  EXPECT_EQ(second.GroupName, QStringLiteral("Traders"));
  EXPECT_EQ(second.UserIDRoot, 0);
  EXPECT_TRUE(second.AccountHolderName.isEmpty());
  EXPECT_EQ(second.ItemAccountID, 0);
}

TEST(ViewerRequests, AdsAskTheViewersPlacement) {
  EXPECT_EQ(market::ads::SocialAdsSlots(ViewerAdsRequest(1001, 2001, {})),
            WithEmpty({"1001", "2001", "", "", "", "2"}, 11));
}

TEST(GalleryPaging, ArrowsMoveThroughTilesAndPages) {
  TGalleryPaging p;
  p.Restart();
  // Eleven tiles on this page, three pages in all.
  p.Loaded(11, 3);
  EXPECT_EQ(p.BlockIcons(), 1);
  EXPECT_EQ(p.DisplayedSelection(1001), 0);
  EXPECT_EQ(p.Left(), TPagingStep{});  // first tile of page 1
  EXPECT_EQ(p.Right(), (TPagingStep{TPagingStep::TKind::Select, 1}));
  p.SetIconDisplayIndex(10);
  // Tile 10 is the last of eleven, so Right asks for a load. The page number moves to 2 at once,
  // before the load is reported.
  EXPECT_EQ(p.Right().Kind, TPagingStep::TKind::Load);
  EXPECT_EQ(p.BlockIcons(), 2);
  p.Loaded(11, 99);  // only a fresh gallery's count is taken
  EXPECT_EQ(p.NBBlocksIcons(), 3);
  EXPECT_EQ(p.DisplayedSelection(1001), 0);
  EXPECT_EQ(p.Left().Kind, TPagingStep::TKind::Load);
  EXPECT_EQ(p.BlockIcons(), 1);
  p.Loaded(11, 3);
  EXPECT_EQ(p.DisplayedSelection(1001), 10);  // back on the same item: its last tile
  // Going down onto another item's page starts on its first tile.
  p.SetIconDisplayIndex(0);
  p.Right();
  p.SetIconDisplayIndex(10);
  p.Right();
  p.Loaded(4, 3);
  // Called for its effect: 1001 becomes the item last shown. The final call names 2002, so going
  // back lands on tile 0 and not on tile 10 as it did above.
  p.DisplayedSelection(1001);
  p.SetIconDisplayIndex(0);
  p.Left();
  p.Loaded(11, 3);
  EXPECT_EQ(p.DisplayedSelection(2002), 0);
  // The last page's last tile goes nowhere.
  TGalleryPaging last;
  last.Loaded(2, 1);
  last.DisplayedSelection(1);
  // Tile 1 is the last of two, and there is no second page to load.
  last.SetIconDisplayIndex(1);
  EXPECT_EQ(last.Right(), TPagingStep{});
}

TEST(GalleryPaging, FailedLoadsRetryTwiceWithoutTiles) {
  TGalleryPaging p;
  EXPECT_TRUE(p.RetryAfterFailure());
  EXPECT_TRUE(p.RetryAfterFailure());
  // Two failures in a row are retried; the third gives up.
  EXPECT_FALSE(p.RetryAfterFailure());
  p.Succeeded();
  p.Loaded(3, 1);
  EXPECT_FALSE(p.RetryAfterFailure());  // tiles shown: "Reload" at once
}

}  // namespace
}  // namespace zr::social::feed::viewer
