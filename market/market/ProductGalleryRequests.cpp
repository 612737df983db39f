// Gallery request and reader.
#include "market/market/ProductGalleryRequests.h"

#include "apps/common/PagerReader.h"
#include "core/records/ReferenceLists.h"
#include "core/request/LoggedRequest.h"
#include "core/wire/FieldLists.h"

namespace zr::market {
namespace {

// Asks for a product's pictures block by block and reads each reply into icons. GallerySlots lays
// out the request, RequestGallery sends it, and ReadGallery unpacks the columns and gives each row
// its own TIconReader, which ReadIcon drives field by field. Reading needs the same ask again,
// since it decides whether the block count is read and supplies each icon's publication.
const QString kGalleryCategory = QStringLiteral("market");
constexpr int kGalleryFirstColumn = 2;
constexpr int kGalleryLastColumn = 23;

// Reads an icon's columns in order; after the first number that does not
// read, nothing more is taken.
class TIconReader {
 public:
  // The columns are held by reference and must outlive the reader.
  TIconReader(const std::vector<QStringList>& columns, int row) : columns_(columns), row_(row) {}
  void Number(int column, qint64& field) {
    if (!ok_) return;
    // A failed read leaves the field at its default and clears ok_, which turns the later calls on
    // this reader into no-ops.
    const std::optional<qint64> value = core::SlotToInt64(At(column));
    if (value)
      field = *value;
    else
      ok_ = false;
  }
  void Integer(int column, int& field) {
    if (!ok_) return;
    const std::optional<qint32> value = core::SlotToInt(At(column));
    if (value)
      field = *value;
    else
      ok_ = false;
  }
  void Text(int column, QString& field) {
    if (ok_) field = At(column);
  }

 private:
  // The vector starts at slot 2, so column 7 is columns_[5].
  const QString& At(int column) const { return columns_[column - kGalleryFirstColumn][row_]; }
  const std::vector<QStringList>& columns_;
  int row_;
  bool ok_ = true;
};

// The order of the calls decides which fields survive a bad column: the group columns 15 to 19 are
// read before 11, so a bad 15 also loses 11 to 14.
TGalleryIcon ReadIcon(TIconReader r, qint64 PubID) {
  TGalleryIcon icon;
  icon.ItemPubID = PubID;
  r.Number(2, icon.NEng);
  r.Number(3, icon.ImageID);
  r.Text(4, icon.Description);
  r.Text(5, icon.LoadReferenceDescription);
  r.Text(6, icon.DateTime);
  r.Integer(7, icon.ImageType);
  r.Number(8, icon.ItemID);
  r.Number(9, icon.GroupID);
  // GroupID is still 0 when column 9 or a number before it did not read. Without a group these
  // columns are not looked at, so their content cannot stop the reader.
  if (icon.GroupID > 0) {
    r.Text(10, icon.GroupName);
    r.Number(15, icon.GroupRootUserID);
    r.Number(16, icon.GroupProfileImageID);
    r.Number(17, icon.GroupProfileImageIDAccount);
    r.Text(18, icon.GroupAccountHolderName);
    r.Text(19, icon.GroupDateTime);
  }
  r.Number(11, icon.UserIDRoot);
  r.Number(12, icon.ProfileImageID);
  r.Number(13, icon.ProfileImageIDAccount);
  r.Text(14, icon.AccountHolderName);
  r.Integer(20, icon.Visibility);
  r.Number(21, icon.ItemAccountID);
  r.Number(22, icon.AlbumID);
  r.Text(23, icon.UsersIDs);
  return icon;
}

}  // namespace

QStringList GallerySlots(const TGalleryAsk& ask) {
  QStringList s;
  // Slots 3, 8 and 12 to 21 keep what this call puts there.
  core::InitializeDataBuffer(s, 22);
  s[0] = QString::number(ask.ProdID);
  s[1] = QStringLiteral("3");
  s[2] = QString::number(ask.PubID);
  s[4] = QString::number(ask.ProfileImageID);
  s[5] = QString::number(ask.ProdAccountID);
  s[6] = QString::number(ask.AccountID);
  s[7] = QString::number(ask.UserIDRoot);
  s[9] = QString::number(kIconsPerBlock);
  s[10] = QString::number(ask.Block);
  s[11] = QStringLiteral("0");
  return s;
}

std::optional<TGalleryBlock> ReadGallery(const core::RequestResult& result,
                                         const TGalleryAsk& ask) {
  if (!result) return std::nullopt;
  std::vector<int> slotList;
  for (int slot = kGalleryFirstColumn; slot <= kGalleryLastColumn; ++slot) slotList.push_back(slot);
  std::vector<QStringList> columns;
  const int rows = apps::UnpackColumns(
      *result, apps::KeyedRows(*result, 0, kGalleryFirstColumn + 1), slotList, columns);
  TGalleryBlock block;
  // For a later block Blocks stays unset, which differs from 0, the value for an unreadable or
  // negative count.
  if (ask.Block == kNewGallery) block.Blocks = std::max(0, result->Int(1).value_or(0));
  block.Icons.reserve(rows);
  for (int row = 0; row < rows; ++row)
    block.Icons.push_back(ReadIcon(TIconReader(columns, row), ask.PubID));
  return block;
}

core::RequestResult RequestGallery(core::TServerObject& server, const TGalleryAsk& ask) {
  return core::SendLogged(server, kGalleryCategory, kGalleryCommand, GallerySlots(ask));
}

}  // namespace zr::market
