// A gallery is the pictures of one item: a product's, an album's, an
// application's. Only the owner gets entries to remove, and a removal shows
// in every list that counts the item's pictures.
#include "tests/tools/platform-sim/model/ModelChecks.h"

namespace zr::test::model::gallery {
namespace {

// 22 slots: 0 item, 1 kind, 2 album or publication, 4 first picture, 6 the
// signed-in account, 9 pictures a page, 10 the page.
QStringList GallerySlots(const QString& item, const QString& kind, const QString& album,
                         const QString& asker = {}, const QString& first = {},
                         const QString& perPage = {}, const QString& page = QStringLiteral("-1")) {
  // An empty asker, first or perPage is sent as an empty slot, so a case names only what it is
  // about. The page "-1" is the plain opening request; numbered pages count from 1, since page "2"
  // is the second one in the cases below.
  return SlotsWith(
      22, {{0, item}, {1, kind}, {2, album}, {4, first}, {6, asker}, {9, perPage}, {10, page}});
}

// The {id} mark sits in a different place per kind. Kind 3 takes the product in slot 0. Kind 1
// takes the account in slot 0 and the album in slot 2, or album "0" for the account itself. Kind 4
// keeps the account in slot 0 and takes the application in slot 4, which for the other kinds is
// the first picture, so GallerySlots is not used for it.
TEST(GalleryModel, EachItemListsItsOwnPictures) {
  CheckIdsRead({
      {QStringLiteral("ACCOUNT_PROD_GALLERY_LIST"),
       GallerySlots("{id}", "3", "7", "1001"),
       QStringLiteral("3001"),
       QStringLiteral("601"),
       {0, QStringLiteral("0")}},
      {QStringLiteral("ACCOUNT_PROD_GALLERY_LIST"),
       GallerySlots("1001", "1", "{id}"),
       QStringLiteral("71"),
       QStringLiteral("72"),
       {0, QStringLiteral("0")}},
      {QStringLiteral("ACCOUNT_PROD_GALLERY_LIST"),
       GallerySlots("{id}", "1", "0"),
       QStringLiteral("1001"),
       QStringLiteral("5005"),
       {0, QStringLiteral("0")}},
      {QStringLiteral("ACCOUNT_PROD_GALLERY_LIST"),
       SlotsWith(22, {{0, "1001"}, {1, "4"}, {4, "{id}"}}),
       QStringLiteral("901"),
       QStringLiteral("902"),
       {0, QStringLiteral("0")}},
  });
}

// One request and the one reply slot it is judged by. List cells close with a backtick, so a
// pattern such as "(3001`){10}" asks for exactly ten cells, neither nine nor eleven.
struct GalleryCase {
  const char* name;
  QStringList slotList;
  // An index into the reply, not into slotList; the two are numbered differently. Picture ids come
  // back in reply slot 3, while slot 3 of the request is not set at all.
  int slot;
  const char* holds;  // the whole slot, as a pattern
};

// What a gallery page holds: the pictures of the item only, from the picture
// asked first, a page at a time, with entries for the owner alone.
TEST(GalleryModel, APageHoldsTheItemsPicturesAsAsked) {
  // Product 3001 has ten pictures: 99, then 9301 to 9309. Eleven a page therefore shows them all
  // at once, and eight a page gives two pages, the second holding 10 - 8 = 2. Starting at 9308
  // turns the list round instead of cutting it: 9308, 9309, then 99 and 9301 onwards. Account 1042
  // owns the product and 1001 does not, which is why the same request gives picture ids to one and
  // zeros to the other.
  const GalleryCase cases[] = {
      {"a product's pictures, its profile picture first",
       GallerySlots("3001", "3", "7", "1001", {}, "11"), 3,
       "99`9301`9302`9303`9304`9305`9306`"
       "9307`9308`9309`"},
      {"every picture shows the product", GallerySlots("3001", "3", "7"), 8, "(3001`){10}"},
      {"shown in the publication asked", GallerySlots("3001", "3", "7"), 22, "(7`){10}"},
      {"the picture asked first leads, those before it follow",
       GallerySlots("3001", "3", "7", {}, "9308", "11"), 3, "9308`9309`99`9301`.*"},
      {"an album from its third picture", GallerySlots("1001", "1", "71", {}, "9103", "11"), 3,
       "9103`77`97112`.*"},
      {"eight a page: two pages", GallerySlots("3001", "3", "7", {}, {}, "8"), 1, "2"},
      {"the second page", GallerySlots("3001", "3", "7", {}, {}, "8", "2"), 3, "9308`9309`"},
      {"another account gets no entry to remove", GallerySlots("3001", "3", "7", "1001"), 2,
       "(0`){10}"},
      {"the owner gets the pictures as entries", GallerySlots("3001", "3", "7", "1042"), 2,
       "99`9301`.*"},
      {"the editor asks by the owner's products album", GallerySlots("601", "3", "702"), 2,
       "8601`.*"},
      {"the owner's user and names", GallerySlots("3001", "3", "7"), 14, "(Mama Ngo Foods`){10}"},
      {"an unknown product: no pictures", GallerySlots("999999", "3", "7"), 0, "0"},
      {"an application's pictures", SlotsWith(22, {{0, "1001"}, {1, "4"}, {4, "901"}}), 25,
       "901`901`901`"},
      {"a picture awaiting review gives no entry",
       SlotsWith(22, {{0, "1001"}, {1, "4"}, {4, "901"}}), 2, "9701`9702`0`"},
      {"an album of another account: none", GallerySlots("5005", "1", "71"), 0, "0"},
  };
  DemoPlatform demo;
  for (const GalleryCase& c : cases) {
    const QStringList reply =
        demo.Ask(QStringLiteral("ACCOUNT_PROD_GALLERY_LIST"), c.slotList).reply;
    // A failed case does not stop the loop, so the message carries the case's name and the slot as
    // it came.
    EXPECT_TRUE(Holds(reply, {c.slot, QString::fromUtf8(c.holds)}))
        << c.name << ": " << qPrintable(reply.value(c.slot));
  }
}

TEST(GalleryModel, ARemovedPictureLeavesEveryListThatCountsIt) {
  // Asked as the owner with eleven a page, so the ten pictures stay on one page and slot 0 is the
  // full count: 9 after one removal.
  const QStringList palmOil = GallerySlots("3001", "3", "7", "1042", {}, "11");
  // Removing 9305 must leave 9304 and 9306 side by side, so the order is kept as well as the
  // count. Removing 99 hands the profile to the next picture, 9301, both in the profile lookup and
  // in the publication's details. Removing 9602 leaves 9601 and 9603, and the album list must then
  // say 2 for that album.
  CheckWritesReadBack({
      {QStringLiteral("a product's picture"),
       QStringLiteral("ACCOUNT_GALLERY_REMOVE_ITEM"),
       {QStringLiteral("9305"), QString()},
       {0, QStringLiteral("OK")},
       {{QStringLiteral("ACCOUNT_PROD_GALLERY_LIST"), palmOil, 0, QStringLiteral("^9$")},
        {QStringLiteral("ACCOUNT_PROD_GALLERY_LIST"), palmOil, 3, QStringLiteral("`9304`9306`")}}},
      {QStringLiteral("a product's profile picture"),
       QStringLiteral("ACCOUNT_GALLERY_REMOVE_ITEM"),
       {QStringLiteral("99"), QString()},
       {0, QStringLiteral("OK")},
       {{QStringLiteral("GET_ZRIMAGE_PROFILE_ID"), SlotsWith(7, {{0, "3001"}, {2, "3"}}), 1,
         QStringLiteral("^9301$")},
        {QStringLiteral("PUB_DETAILS_FULL"),
         {QStringLiteral("7"), QStringLiteral("3001"), {}},
         27,
         QStringLiteral("^9301`")}}},
      {QStringLiteral("an album's picture"),
       QStringLiteral("ACCOUNT_GALLERY_REMOVE_ITEM"),
       {QStringLiteral("9602"), QString()},
       {0, QStringLiteral("OK")},
       {{QStringLiteral("ACCOUNT_PROD_GALLERY_LIST"), GallerySlots("1001", "1", "72"), 3,
         QStringLiteral("^9601`9603`$")},
        {QStringLiteral("ACCOUNT_IMAGE_ALBUMS_LIST"), SlotsWith(11, {{0, "1001"}, {10, "-1"}}), 6,
         QStringLiteral("^\\d+`2`")}}},
      {QStringLiteral("an application's file"),
       QStringLiteral("ACCOUNT_GALLERY_REMOVE_ITEM"),
       {QStringLiteral("7002"), QString()},
       {0, QStringLiteral("OK")},
       {{QStringLiteral("LOAD_APPLET_FILES_ZR"), SlotsWith(22, {{0, "1001"}, {4, "901"}}), 0,
         QStringLiteral("^2$")}}},
  });
}

// An entry the lists never gave (0: another account's picture, or none) and
// a picture under review.
TEST(GalleryModel, AnEntryTheListsDidNotGiveIsRefused) {
  DemoPlatform demo;
  for (const char* entry : {"0", "", "999999", "9702", "9703"}) {
    const QStringList reply =
        demo.Ask(QStringLiteral("ACCOUNT_GALLERY_REMOVE_ITEM"), {QString::fromUtf8(entry), {}})
            .reply;
    EXPECT_EQ(reply.value(0), u"NO") << entry;
  }
  // The refusals share one platform, so this last count covers them together: a call that answered
  // NO but still took one of product 3001's pictures would leave fewer than ten.
  EXPECT_EQ(demo.Ask(QStringLiteral("ACCOUNT_PROD_GALLERY_LIST"), GallerySlots("3001", "3", "7"))
                .reply.value(0),
            u"10");
}

}  // namespace
}  // namespace zr::test::model::gallery
