// The side panels' counts and tile readers.
#include <gtest/gtest.h>

#include "core/login/Login.h"
#include "social/page/panels/PanelTiles.h"

using namespace zr::social::page::panels;

namespace {

// Columns indexed by reply column; `cells` gives column -> one value per line.
std::vector<QStringList> Store(int width, int lines,
                               std::initializer_list<std::pair<int, QStringList>> cells) {
  // Every cell starts as "0", which reads as a valid number, so a test fills only the columns it
  // is about and the rest cannot break a line.
  std::vector<QStringList> fields(std::size_t(width), QStringList(lines, QStringLiteral("0")));
  // The given values replace the whole column, whatever their number, so a list shorter than the
  // line count makes a short column. The column number must be below width, as it is not checked
  // here.
  for (const auto& [column, values] : cells) fields[std::size_t(column)] = values;
  return fields;
}

QStringList Repeat(const QString& text, int n) {
  return QStringList(n, text);
}

}  // namespace

TEST(PanelCounts, RemainsAndTotalsFollowEachPanelsRule) {
  struct Case {
    TTilePanel Panel;
    // Count is the number of rows that came and Total the number the server reports. The relations
    // rows pass a total of 0 and still expect "9", so that panel takes its total from the rows.
    int Count, Total;
    // In order: the tiles to build, the text for the remains and the text for the total.
    TPanelCounts Expected;
  };
  // At most eight tiles are built, and the remains are what lies beyond them: 30 - 8 = 22 for
  // subscriptions, whether 8 or 9 rows came. With nothing beyond, the text is "List", except for a
  // full page of products.
  const Case cases[] = {
      {TTilePanel::Relations, 9, 0, {8, "+1", "9"}},
      {TTilePanel::Relations, 8, 0, {8, "List", "8"}},
      {TTilePanel::Relations, 0, 0, {0, "List", "0"}},
      // A full page of 8 under a total of 30 has others too.
      {TTilePanel::Subscriptions, 8, 30, {8, "+22", "30"}},
      {TTilePanel::Subscriptions, 8, 8, {8, "List", "8"}},
      {TTilePanel::Subscriptions, 9, 30, {8, "+22", "30"}},
      {TTilePanel::Subscribers, 3, 3, {3, "List", "3"}},
      // A full page of products shows its remains, even of nothing.
      {TTilePanel::Products, 8, 8, {8, "+0", "8"}},
      {TTilePanel::Products, 7, 7, {7, "List", "7"}},
      // The photos' remains follow the total, not the rows.
      {TTilePanel::Photos, 12, 10, {8, "+2", "10"}},
      {TTilePanel::Photos, 5, 5, {5, "List", "5"}},
      {TTilePanel::Videos, 3, 3, {3, "List", "3"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PanelCounts(c.Panel, c.Count, c.Total), c.Expected)
        << int(c.Panel) << " " << c.Count << "/" << c.Total;
}

TEST(PanelTiles, RelationTileOpensThePersonAndAsksTheUsersPicture) {
  // For relations, column 2 is the user, 7 the account, 13 the picture, 15 the caption and 20 the
  // gender.
  const auto fields = Store(21, 2,
                            {{1, {"31", "32"}},
                             {2, {"2101", "2102"}},
                             {7, {"1101", "1102"}},
                             {13, {"901", "902"}},
                             {15, {"Ama Owusu", "Kofi"}},
                             {20, {"2", ""}}});
  const auto tiles = ReadPanelTiles(TTilePanel::Relations, fields, 2);
  ASSERT_EQ(tiles.size(), 2u);
  EXPECT_EQ(tiles[0].ObjectType, kOpenPage);
  EXPECT_EQ(tiles[0].AccountID, 1101);
  EXPECT_EQ(tiles[0].Caption, "Ama Owusu");
  // The picture is asked by user 2101 and not by account 1101, which serves only to open the page.
  // The last number is the gender, used for the placeholder.
  EXPECT_EQ(tiles[0].Picture, (TTilePicture{2101, 2, 901, 2}));
  // An empty gender is the default one.
  EXPECT_EQ(tiles[1].Picture.Placeholder, 1);
}

TEST(PanelTiles, ABadLineEndsSomePanelsAndOnlyBreaksItsTileInOthers) {
  // Line 1's identifier is no number.
  const auto relations =
      Store(21, 3, {{2, {"1", "x", "3"}}, {7, {"11", "12", "13"}}, {15, {"A", "B", "C"}}});
  const auto tiles = ReadPanelTiles(TTilePanel::Relations, relations, 3);
  ASSERT_EQ(tiles.size(), 3u);
  EXPECT_EQ(tiles[1].Caption, "B");
  EXPECT_EQ(tiles[1].Picture.ItemType, 0);  // nothing asked for it
  EXPECT_EQ(tiles[2].AccountID, 13);

  const auto photos = Store(12, 3, {{3, {"1", "x", "3"}}});
  EXPECT_EQ(ReadPanelTiles(TTilePanel::Photos, photos, 3).size(), 1u);
  // The bad identifier is on the last line here, so the two tiles before it remain.
  const auto subscriptions = Store(27, 3, {{8, {"1", "2", "x"}}});
  EXPECT_EQ(ReadPanelTiles(TTilePanel::Subscriptions, subscriptions, 3).size(), 2u);
  // A short column (fewer cells than the count) is a bad line, never a read past it.
  auto shortColumn = Store(12, 3, {});
  shortColumn[9] = QStringList{"0"};
  EXPECT_EQ(ReadPanelTiles(TTilePanel::Videos, shortColumn, 3).size(), 1u);
  // A count of 8 over no columns at all gives no tiles.
  EXPECT_EQ(ReadPanelTiles(TTilePanel::Photos, std::vector<QStringList>{}, 8).size(), 0u);
}

TEST(PanelTiles, NeverMoreTilesThanThePanelHolds) {
  // All twelve lines are valid zeros, so only the panel's limit can cut the result to eight.
  const auto fields = Store(12, 12, {});
  EXPECT_EQ(ReadPanelTiles(TTilePanel::Photos, fields, 12).size(), 8u);
}

TEST(PanelTiles, PictureTileOpensTheViewerWithItsAlbumAndGroup) {
  // Column 3 is the picture and 5 the account that owns it. The values of columns 5 and 6 each
  // appear twice in the expected opening.
  const auto fields = Store(12, 1, {{3, {"555"}}, {5, {"1001"}}, {6, {"701"}}, {9, {"0"}}});
  const auto tiles = ReadPanelTiles(TTilePanel::Photos, fields, 1);
  ASSERT_EQ(tiles.size(), 1u);
  EXPECT_EQ(tiles[0].ObjectType, kOpenViewer);
  EXPECT_EQ(ViewerOpeningOf(tiles[0]),
            (zr::social::page::TViewerOpening{1001, 701, 1001, 555, 701, 0, 1, "", "", 0}));
  // The -1 means there is no gender placeholder, as for products; tiles of persons carry a gender
  // there.
  EXPECT_EQ(tiles[0].Picture, (TTilePicture{1001, 1, 555, -1}));
}

TEST(PanelTiles, VideoTileHasNoPictureAndItsFileOnTheImageHost) {
  // The host must be set before the tiles are read, because the file address is built during the
  // reading. It is shared state and stays set after this test.
  zr::core::Login().SetActiveHostImages(QStringLiteral("img.example:8080"));
  const auto fields = Store(12, 1, {{3, {"555"}}, {5, {"1001"}}, {6, {"701"}}});
  const auto tiles = ReadPanelTiles(TTilePanel::Videos, fields, 1);
  ASSERT_EQ(tiles.size(), 1u);
  EXPECT_EQ(tiles[0].MediaType, 1);
  // Item type 0 asks for no picture; the tile relies on its media file instead.
  EXPECT_EQ(tiles[0].Picture.ItemType, 0);
  // The name is made of the account from column 5 and the video from column 3.
  EXPECT_EQ(tiles[0].MediaFileName,
            "http://img.example:8080/zandorel/Pictures/Accounts/Account_1001_Thumb4_555.mp4");
}

TEST(PanelTiles, ProductTileSearchesTheMarketAndAsksPictureZeroWhenNone) {
  const auto fields = Store(31, 2,
                            {{4, {"3001", "3002"}},
                             {6, Repeat("Demo Shop", 2)},
                             {7, {"801", ""}},
                             {16, {"Mango Juice", "Tea"}}});
  const auto tiles = ReadPanelTiles(TTilePanel::Products, fields, 2);
  ASSERT_EQ(tiles.size(), 2u);
  EXPECT_EQ(tiles[0].ObjectType, kOpenMarket);
  // The search text is the shop name from column 6 and the product name from column 16, joined by
  // a blank.
  EXPECT_EQ(MarketSearchOf(tiles[0]), "Demo Shop Mango Juice");
  EXPECT_EQ(tiles[0].Picture, (TTilePicture{3001, 3, 801, -1}));
  // An empty picture cell is read as 0 and does not make the line bad, so the product keeps its
  // tile.
  EXPECT_EQ(tiles[1].Picture, (TTilePicture{3002, 3, 0, -1}));
}

TEST(PanelTiles, SubscriptionTileOpensThePageAndSubscribersShowTheirGender) {
  // One reply line is read for both panels, to show which columns each of them takes. For a
  // subscription these are 8 for the account, 12 for the user and 3 for the picture.
  const auto fields = Store(27, 1,
                            {{3, {"905"}},
                             {4, {"906"}},
                             {5, {"Mango Co"}},
                             {8, {"1201"}},
                             {11, {"77"}},
                             {12, {"2201"}},
                             {14, {"2"}}});
  const auto subscription = ReadPanelTiles(TTilePanel::Subscriptions, fields, 1).at(0);
  EXPECT_EQ(subscription.AccountID, 1201);
  // The placeholder is 0 although column 14 holds a gender: a subscription ignores it, and only
  // the subscriber below uses it.
  EXPECT_EQ(subscription.Picture, (TTilePicture{2201, 2, 905, 0}));
  const auto subscriber = ReadPanelTiles(TTilePanel::Subscribers, fields, 1).at(0);
  EXPECT_EQ(subscriber.Picture.Placeholder, 2);
}
