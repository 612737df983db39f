// PUB_DETAILS_FULL, ACCOUNT_PROD_GALLERY_LIST and the viewer's placement of
// ZR_SOCIAL_ADS_LIST.
#include "social/feed/viewer/ViewerRequests.h"

#include "apps/common/PagerReader.h"
#include "core/records/ReferenceLists.h"
#include "core/request/LoggedRequest.h"
#include "core/wire/FieldLists.h"

namespace zr::social::feed::viewer {
namespace {

const QString kCategory = QStringLiteral("social");
constexpr int kGallerySlots = 22;
constexpr int kFirstGalleryColumn = 2;
constexpr int kLastGalleryColumn = 31;
// Lies past the product columns in slots 20 to 35, so it is read as a plain text slot.
constexpr int kPublicationSlot = 37;

QString Id(qint64 value) {
  return QString::number(value);
}

// Reads a tile's columns in order; the first value that does not convert
// stops the tile there.
class TTileReader {
 public:
  // Keeps a reference to the page, so the page must outlive the reader.
  TTileReader(const TGalleryPage& page, int row) : page_(page), row_(row) {}
  bool Ok() const { return ok_; }
  QString Text(int column) const {
    // A row outside the column gives an empty string. The column itself is not checked and must
    // stay below kGalleryColumns.
    return ok_ ? page_.FieldsIcons[std::size_t(column)].value(row_) : QString();
  }
  template <typename T>
  void Number(int column, T& into) {
    if (!ok_) return;
    const std::optional<qint64> value = core::SlotToInt64(Text(column));
    // Once false, ok_ stays false, and every later Number or Text leaves its target untouched.
    ok_ = value.has_value();
    // The cast narrows to the field's type: 65537 read into a quint16 becomes 1.
    if (ok_) into = T(*value);
  }
  void Text(int column, QString& into) {
    if (ok_) into = Text(column);
  }

 private:
  const TGalleryPage& page_;
  int row_;
  bool ok_ = true;
};

}  // namespace

QString TPubDetails::Product(int column, int index) const {
  // std::array does not check its index, so the column is tested here; a row out of range gives an
  // empty string through QStringList::value.
  if (column < 0 || column >= kProductColumns) return {};
  return PubProdsIDs[std::size_t(column)].value(index);
}

QStringList PubDetailsSlots(const TDetailsAsk& ask) {
  QStringList s;
  // The list must have its entries before the assignments below, because operator[] does not grow
  // it.
  core::InitializeDataBuffer(s, 3);
  s[0] = Id(ask.ItemPubID);
  s[1] = Id(ask.ItemID);
  s[2] = ask.PubProdsLoadReference;
  return s;
}

TPubDetails ReadPubDetails(const core::Reply& reply, const TDetailsAsk& ask) {
  TPubDetails d;
  // Slots 20 to 35 carry the product columns and are skipped here; ReadColumnGroup takes them
  // apart below.
  for (int slot = 0; slot < kDetailSlots; ++slot)
    if (slot < kFirstProductSlot || slot >= kFirstProductSlot + kProductColumns)
      d.PubDetails[slot] = reply.Text(slot);
  std::vector<int> columns;
  for (int k = 0; k < kProductColumns; ++k) columns.push_back(kFirstProductSlot + k);
  apps::TPagedReply read = apps::ReadColumnGroup(reply, 0, columns);
  d.NBProdCount = read.Rows;
  // Relies on the columns coming back in the order they were asked for: entry k is slot 20 + k.
  for (int k = 0; k < kProductColumns; ++k)
    d.PubProdsIDs[std::size_t(k)] = std::move(read.Columns[std::size_t(k)]);
  // The match is on text, so an ID is found only when written as QString::number writes it: "7"
  // matches 7, "007" does not.
  d.PubProdIndex = int(d.PubProdsIDs[kProdIDs].indexOf(Id(ask.ItemID)));
  d.ItemPubID = ask.ItemPubID;
  // An unreadable slot 37 keeps the publication that was asked for.
  if (d.NBProdCount > 0)
    d.ItemPubID = core::SlotToInt64(d.Slot(kPublicationSlot)).value_or(ask.ItemPubID);
  return d;
}

std::optional<TPubDetails> GetPubDetails(core::TServerObject& server, const TDetailsAsk& ask) {
  const core::RequestResult result =
      core::SendLogged(server, kCategory, "PUB_DETAILS_FULL", PubDetailsSlots(ask));
  if (!result) return std::nullopt;
  return ReadPubDetails(*result, ask);
}

// The slot positions are the request's contract. Slots 8 and 12 to 21 are not assigned here but
// still count towards the 22.
QStringList GallerySlots(const TGalleryAsk& a) {
  QStringList s;
  core::InitializeDataBuffer(s, kGallerySlots);
  s[0] = Id(a.ItemID);
  s[1] = Id(a.ItemType);
  s[2] = Id(a.ItemPubID);
  s[3] = a.IconsImagesLoadReference;
  s[4] = Id(a.ImageIDInitial);
  s[5] = Id(a.ItemAccountID);
  s[6] = Id(a.AccountID);
  s[7] = Id(a.UserIDRoot);
  s[9] = Id(kIconsPerPage);
  s[10] = Id(a.BlockIcons);
  s[11] = Id(a.GroupID);
  return s;
}

TGalleryPage ReadGalleryPage(const core::Reply& reply) {
  std::vector<int> columns;
  for (int k = kFirstGalleryColumn; k <= kLastGalleryColumn; ++k) columns.push_back(k);
  apps::TPagedReply read = apps::ReadColumnGroup(reply, 0, columns);
  TGalleryPage page;
  page.NBIcons = read.Rows;
  // A missing or negative page count becomes 0, with which TGalleryPaging::Right asks for no
  // further page.
  page.NBBlocksIcons = std::max(0, reply.Int(1).value_or(0));
  // FieldsIcons is indexed by reply column, the read result from 0: column 2 comes from entry 0
  // and column 31 from entry 29. Entries 0 and 1 stay empty.
  for (int k = kFirstGalleryColumn; k <= kLastGalleryColumn; ++k)
    page.FieldsIcons[std::size_t(k)] =
        std::move(read.Columns[std::size_t(k - kFirstGalleryColumn)]);
  return page;
}

TGalleryTile ReadGalleryTile(const TGalleryPage& page, int row, qint64 ItemPubID) {
  TGalleryTile t;
  // Set before any column is read, so it holds even when the tile stops early.
  t.ItemPubID = ItemPubID;
  // The order of the calls below decides what a damaged tile keeps: if column 8 does not convert,
  // everything up to ImageType stays and ItemID and all later fields keep their defaults.
  TTileReader r(page, row);
  r.Number(2, t.NEng);
  r.Number(3, t.ImageID);
  r.Text(4, t.Description);
  r.Text(5, t.LoadReferenceDescription);
  r.Text(6, t.DateTime);
  r.Number(7, t.ImageType);
  r.Number(8, t.ItemID);
  r.Number(9, t.GroupID);
  // Columns 10 and 15 to 19 are read only for a tile with a group. Without one, an empty number
  // there would stop the reader and lose the visibility, album and media type that follow.
  const bool group = r.Ok() && t.GroupID > 0;
  if (group) r.Text(10, t.GroupName);
  r.Number(11, t.UserIDRoot);
  r.Number(12, t.ProfileImageID);
  r.Number(13, t.ProfileImageIDAccount);
  r.Text(14, t.AccountHolderName);
  if (group) {
    r.Number(15, t.GroupRootUserID);
    r.Number(16, t.GroupProfileImageID);
    r.Number(17, t.GroupProfileImageIDAccount);
    r.Text(18, t.GroupAccountHolderName);
    r.Text(19, t.GroupDateTime);
  }
  r.Number(20, t.Visibility);
  r.Number(21, t.ItemAccountID);
  r.Number(22, t.AlbumID);
  r.Text(23, t.UsersIDs);
  r.Number(24, t.MediaType);
  return t;
}

std::optional<TGalleryPage> GetGalleryPage(core::TServerObject& server, const TGalleryAsk& ask) {
  const core::RequestResult result =
      core::SendLogged(server, kCategory, "ACCOUNT_PROD_GALLERY_LIST", GallerySlots(ask));
  // None means the exchange failed; a gallery without tiles is a page with NBIcons 0, so callers
  // can tell a retry from an empty result.
  if (!result) return std::nullopt;
  return ReadGalleryPage(*result);
}

market::ads::TAdsRequest ViewerAdsRequest(qint64 AccountID, qint64 UserIDRoot,
                                          const QString& AdsDownloaded) {
  // The placement is fixed here, so callers supply only the accounts and the ads already
  // downloaded.
  return {AccountID, UserIDRoot, AdsDownloaded, kViewerAdsPlacement};
}

std::optional<std::vector<market::ads::TSocialAd>> GetViewerAds(
    core::TServerObject& server, const market::ads::TAdsRequest& request) {
  return market::ads::ReadSocialAds(market::ads::RequestSocialAds(server, request));
}

}  // namespace zr::social::feed::viewer
