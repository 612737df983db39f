// The side panels' tile readers and their counts.
#include "social/page/panels/PanelTiles.h"

#include "apps/folders/ImageHost.h"
#include "social/page/panels/StoredRow.h"

namespace zr::social::page::panels {
namespace {

// Turns a side panel's stored columns into tiles and works out the texts that sum the panel up.
// ReadPanelTiles walks the lines and hands each to the reader for its panel, which fills a tile
// cell by cell and throws TBadLine at the first cell it cannot use. A filled tile then feeds the
// click helpers at the end, which build a viewer opening or a market search from it. Nothing is
// kept between calls.
constexpr int kDefaultGender = 1;

// The picture is set last, so a line that throws earlier leaves ItemType at 0 and the kept tile
// asks for no picture.
void ReadRelation(const TStoredRow& r, TPhotoTile& t) {
  t.ObjectType = kOpenPage;
  t.ZRUserHeader.UserGender = r.IntOr(20, kDefaultGender);
  t.Caption = r.Text(15);
  t.ContactID = r.Id(1);
  t.ContactUserID = r.Id(2);
  t.RequestAccepted = int(r.Id(6));
  t.AccountID = r.Id(7);
  t.UserProfileImageID = r.Id(13);
  t.AccountProfileImageID = r.Id(14);
  t.Picture = {t.ContactUserID, kUserItem, t.UserProfileImageID, t.ZRUserHeader.UserGender};
}

// Subscribers take their gender as the placeholder, while subscriptions get 0 whatever the gender
// cell holds.
void ReadSubscription(const TStoredRow& r, TPhotoTile& t, bool subscribers) {
  t.ObjectType = kOpenPage;
  t.Caption = r.Text(5);
  t.ImageID = t.UserProfileImageID = t.ZRUserHeader.UserProfileImageID = r.Id(3);
  t.AlbumID = r.Id(11);
  t.AccountID = t.ZRUserHeader.AccountID = r.Id(8);
  t.ZRUserHeader.UserID = r.Id(12);
  t.ZRUserHeader.AccountProfileImageID = r.Id(4);
  t.ZRUserHeader.UserGender = r.IntOr(14, kDefaultGender);
  t.Picture = {t.ZRUserHeader.UserID, kUserItem, t.ZRUserHeader.UserProfileImageID,
               subscribers ? t.ZRUserHeader.UserGender : 0};
}

void ReadProduct(const TStoredRow& r, TPhotoTile& t) {
  t.ObjectType = kOpenMarket;
  t.Caption = t.ProdName = r.Text(16);
  t.AccountName = r.Text(6);
  t.ProdID = r.Id(4);
  // An empty image cell means no image and gives 0 without being parsed; a missing cell still
  // throws.
  t.ImageID = r.Text(7).isEmpty() ? 0 : r.Id(7);
  t.Picture = {t.ProdID, kProductItem, t.ImageID, -1};
}

// A video gets a file address and leaves Picture at ItemType 0, so no picture is asked for it.
void ReadAlbumItem(const TStoredRow& r, TPhotoTile& t, bool video) {
  t.ObjectType = kOpenViewer;
  t.MediaType = video ? 1 : 0;
  t.Caption = r.Text(4);
  t.ImageID = r.Id(3);
  t.AlbumID = r.Id(6);
  t.AccountID = r.Id(5);
  t.GroupID = r.Id(9);
  if (video)
    t.MediaFileName = VideoFileAddress(t.AccountID, t.ImageID);
  else
    t.Picture = {t.AccountID, kAccountItem, t.ImageID, -1};
}

// Relations and products keep a tile that failed half-way.
bool KeepsPartialTile(TTilePanel panel) {
  return panel == TTilePanel::Relations || panel == TTilePanel::Products;
}

}  // namespace

TPanelCounts PanelCounts(TTilePanel panel, int count, int total) {
  count = std::max(0, count);
  // A full panel whose total says more also has others, whatever the page
  // size the server chose.
  const bool totalled = panel != TTilePanel::Relations && panel != TTilePanel::Products;
  // Relations with count 11 give 8 tiles and "+3", but exactly 8 give "List". Photos with count 8
  // and total 20 give "+12", and with total 8 they give "List". Products already count as full at
  // 8, so a total of 15 gives "+7".
  const bool full = panel == TTilePanel::Products
                        ? count >= kTilesPerPanel
                        : count > kTilesPerPanel ||
                              (totalled && count == kTilesPerPanel && total > kTilesPerPanel);
  const int others = panel == TTilePanel::Relations ? count : total;
  TPanelCounts counts;
  counts.Total = QString::number(panel == TTilePanel::Relations ? count : total);
  counts.Tiles = std::min(count, kTilesPerPanel);
  counts.Remains = full ? QStringLiteral("+") + QString::number(others - kTilesPerPanel)
                        : QStringLiteral("List");
  return counts;
}

std::vector<TPhotoTile> ReadPanelTiles(TTilePanel panel, TStoredColumns fields, int tiles) {
  std::vector<TPhotoTile> list;
  tiles = std::clamp(tiles, 0, kTilesPerPanel);
  for (int line = 0; line < tiles; ++line) {
    const TStoredRow r(fields, line);
    TPhotoTile tile;
    try {
      switch (panel) {
        case TTilePanel::Relations:
          ReadRelation(r, tile);
          break;
        case TTilePanel::Subscriptions:
        case TTilePanel::Subscribers:
          ReadSubscription(r, tile, panel == TTilePanel::Subscribers);
          break;
        case TTilePanel::Products:
          ReadProduct(r, tile);
          break;
        case TTilePanel::Photos:
        case TTilePanel::Videos:
          ReadAlbumItem(r, tile, panel == TTilePanel::Videos);
          break;
      }
    } catch (const TBadLine&) {
      // This break leaves the line loop before push_back, so the half-read tile is dropped and
      // later lines are not tried. Relations and products go on to push_back instead.
      if (!KeepsPartialTile(panel)) break;
    }
    list.push_back(std::move(tile));
  }
  return list;
}

QString VideoFileAddress(qint64 AccountID, qint64 ImageID) {
  // Account 7 and image 42 end in "Account_7_Thumb4_42.mp4".
  return apps::ImageHostBaseUrl() + QStringLiteral("/zandorel/Pictures/Accounts/Account_") +
         QString::number(AccountID) + QStringLiteral("_Thumb4_") + QString::number(ImageID) +
         QStringLiteral(".mp4");
}

TViewerOpening ViewerOpeningOf(const TPhotoTile& tile) {
  TViewerOpening opening;
  // The account fills both item fields and the album both publication fields, in line with the
  // account item type set below.
  opening.ItemID = opening.ItemAccountID = tile.AccountID;
  opening.ItemPubID = opening.AlbumID = tile.AlbumID;
  opening.ImageID = tile.ImageID;
  opening.GroupID = tile.GroupID;
  opening.ItemType = kAccountItem;
  return opening;
}

QString MarketSearchOf(const TPhotoTile& tile) {
  return tile.AccountName + u' ' + tile.ProdName;
}

}  // namespace zr::social::page::panels
