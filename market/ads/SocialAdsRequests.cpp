// The sponsored-ad request and its reader.
#include "market/ads/SocialAdsRequests.h"

#include "apps/common/PagerReader.h"
#include "core/records/ReferenceLists.h"
#include "core/request/LoggedRequest.h"
#include "core/services/TextHelpers.h"
#include "core/wire/FieldLists.h"

namespace zr::market::ads {
namespace {

// Builds the sponsored-ad request and turns column-wise replies into one TSocialAd per row. Live
// replies and stored columns go through the same ReadAd; TRowReader hides that a live reply is
// unpacked from column 2 on while a store starts at column 0. A bad number marks its ad invalid
// instead of dropping it, so the rows keep their order and number.
const QString kCategory = QStringLiteral("market");

// These are reply column numbers; TRowReader subtracts its first column to find the place in the
// span.
enum TColumn : int {
  AdsIDs = 2,
  AccountIDs = 3,
  UserIDs = 4,
  Descriptions = 5,
  LinkTypes = 6,
  AccountNames = 7,
  ImageLists = 8,
  LinkIDs = 9,
  ProfileImages = 10,
  AccountImages = 11,
  LinkTexts = 13,
  ProductColumn = 14,  // type 3: the product's picture; type 2: the products
  Albums = 15,
  ProductPubs = 16,
  LastColumn = 16,
};

// Split at ",", blanks trimmed, empty entries refused, then reversed.
QStringList IdList(const QString& text) {
  QStringList list;
  core::GetIDListDyn(text, list, QStringLiteral(","), true, false, true);
  core::services::DoItemsOrderExchage(list);
  return list;
}

// `first` is the reply column of columns[0]; a cell the columns lack reads
// empty (and so fails a number).
class TRowReader {
 public:
  TRowReader(std::span<const QStringList> columns, int first, int row)
      : columns_(columns), first_(first), row_(row) {}
  const QString& Text(int column) const {
    static const QString none;
    const int k = column - first_;
    // Columns may differ in length, so the row is checked against its own column.
    if (k < 0 || k >= int(columns_.size()) || row_ >= columns_[std::size_t(k)].size()) return none;
    return columns_[std::size_t(k)][row_];
  }
  qint64 Number(int column, bool& valid) const {
    const std::optional<qint64> value = core::SlotToInt64(Text(column));
    // The flag is only ever cleared, so one bad number among many good ones still marks the ad.
    if (!value) valid = false;
    return value.value_or(0);
  }

 private:
  std::span<const QStringList> columns_;
  int first_;
  int row_;
};

TSocialAd ReadAd(const TRowReader& r) {
  TSocialAd ad;
  // Bound to the ad's own flag, which starts as true.
  bool& ok = ad.Valid;
  ad.AdsID = r.Number(AdsIDs, ok);
  ad.AdsAccountID = r.Number(AccountIDs, ok);
  ad.AdsUserID = r.Number(UserIDs, ok);
  ad.Description = r.Text(Descriptions);
  ad.LinkType = int(r.Number(LinkTypes, ok));
  ad.LinkText = r.Text(LinkTexts);
  ad.AdsAccountName = r.Text(AccountNames);
  ad.LinkID = r.Number(LinkIDs, ok);
  ad.ProfileImageID = r.Number(ProfileImages, ok);
  ad.ProfileImageIDAccount = r.Number(AccountImages, ok);
  // The link type must be known by now, as column 14 means different things for types 2 and 3. For
  // other types these columns are not read as numbers, so blanks there do not hide the ad.
  if (ad.LinkType == int(TAdsLinkType::Product)) {
    ad.ProdProfileImageID = r.Number(ProductColumn, ok);
    ad.AlbumID = r.Number(Albums, ok);
    ad.ProdPubID = r.Number(ProductPubs, ok);
  }
  ad.ImagesIDs = IdList(r.Text(ImageLists));
  if (ad.LinkType == int(TAdsLinkType::SearchText)) ad.ProdsIDs = IdList(r.Text(ProductColumn));
  return ad;
}

}  // namespace

QStringList SocialAdsSlots(const TAdsRequest& request) {
  QStringList s;
  // Of the 11 slots, 2, 3 and 6 to 10 are given no value here.
  core::InitializeDataBuffer(s, 11);
  s[0] = QString::number(request.AccountID);
  s[1] = QString::number(request.UserIDRoot);
  s[4] = request.AdsDownloaded;
  s[5] = QString::number(request.Placement);
  return s;
}

std::optional<std::vector<TSocialAd>> ReadSocialAds(const core::RequestResult& result) {
  // No reply gives none, which differs from a reply that holds no ads.
  if (!result) return std::nullopt;
  std::vector<int> slotList;
  // Takes in column 12, though nothing reads it, so that positions stay in step: column 13 is
  // found at 13 - 2 = 11. Leaving it out would shift every later column.
  for (int slot = AdsIDs; slot <= LastColumn; ++slot) slotList.push_back(slot);
  std::vector<QStringList> columns;
  const int rows =
      apps::UnpackColumns(*result, apps::KeyedRows(*result, 0, AdsIDs), slotList, columns);
  std::vector<TSocialAd> ads;
  ads.reserve(std::size_t(rows));
  for (int row = 0; row < rows; ++row) ads.push_back(ReadAd(TRowReader(columns, AdsIDs, row)));
  return ads;
}

std::vector<TSocialAd> ReadStoredSocialAds(std::span<const QStringList> fields, int rows) {
  std::vector<TSocialAd> ads;
  // A negative count would turn into a huge size in the reserve call below.
  rows = std::max(0, rows);
  // Rows the key column does not hold are none.
  if (std::size_t(AdsIDs) < fields.size())
    rows = std::min<int>(rows, int(fields[std::size_t(AdsIDs)].size()));
  else
    rows = 0;
  ads.reserve(std::size_t(rows));
  // First column 0, since entry k of a store is column k.
  for (int row = 0; row < rows; ++row) ads.push_back(ReadAd(TRowReader(fields, 0, row)));
  return ads;
}

core::RequestResult RequestSocialAds(core::TServerObject& server, const TAdsRequest& request) {
  return core::SendLogged(server, kCategory, kSocialAdsCommand, SocialAdsSlots(request));
}

}  // namespace zr::market::ads
