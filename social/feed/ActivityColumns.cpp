// The activity columns by slot; a non-zero slot 34 names an actor other than
// the account's own user (a page's editor), who then takes the left side.
#include "social/feed/ActivityColumns.h"

#include "core/wire/FieldLists.h"
#include "platform/settings/RegionalSettings.h"

namespace zr::social::feed {
namespace {

class TRow {
 public:
  TRow(const TActivityColumnStore& columns, int row) : columns_(columns), row_(row) {}
  QString Text(int slot) const {
    const QStringList& column = columns_[std::size_t(slot)];
    return row_ < column.size() ? column[row_] : QString();
  }
  qint64 Int64(int slot) const { return Text(slot).toLongLong(); }
  qint32 Int(int slot) const { return qint32(Int64(slot)); }

 private:
  const TActivityColumnStore& columns_;
  int row_;
};

QString Reversed(const QString& ids) {
  QStringList list = ids.split(u',', Qt::SkipEmptyParts);
  std::reverse(list.begin(), list.end());
  return list.join(u',');
}

void ReadActor(TActivityRecord& r, const TRow& c) {
  r.AccountID = c.Int64(3);
  r.UserID = c.Int64(4);
  r.UserIDLeft = c.Int64(19);
  r.UserProfileImageIDLeft = c.Int64(20);
  r.UserProfileImageIDLeftAccount = c.Int64(21);
  r.AccountHolderNameLeft = c.Text(25);
  r.UserIDActivity = c.Int64(34);
  if (r.UserIDActivity <= 0) return;
  r.UserID = r.UserIDLeft = r.UserIDActivity;
  r.UserProfileImageIDLeft = c.Int64(35);
  r.UserProfileImageIDLeftAccount = c.Int64(36);
  r.AccountHolderNameLeft = c.Text(37);
  r.AccountID = c.Int64(38);
  r.PhotoSuggestionAccepted = c.Int(39);
}

void ReadItem(TActivityRecord& r, const TRow& c) {
  r.ItemText = c.Text(5);
  r.ActivityType = c.Int(6);
  r.ItemAccountID = c.Int64(7);
  r.ItemID2 = c.Int64(8);
  r.NBImages = qint32(r.ItemID2);
  r.AlbumID = c.Int64(9);
  r.ItemUserID = c.Int64(10);
  r.ItemText1 = c.Text(11);
  r.ImagesIDs = c.Text(12);
  r.DateTime = c.Text(13);
  r.GroupActionReference = c.Text(14);
  r.ProdsIDs = c.Text(15);
  r.UsersIDs = c.Text(16);
  r.ReferenceID = c.Int64(17);
  r.Shared = c.Int(18);
  r.ItemText2 = c.Text(22);
  r.ItemProdID = c.Int64(23);
  r.ItemProdPubID = c.Int64(24);
  r.UserIDRight = c.Int64(26);
  r.UserProfileImageIDRight = c.Int64(27);
  r.UserProfileImageIDRightAccount = c.Int64(28);
  r.AccountHolderNameRight = c.Text(29);
  r.PageSubscribed = c.Int(30);
  r.ActivityTypeSub = c.Int(31);
  r.GroupID = c.Int64(32);
  r.GroupName = c.Text(33);
}

void ReadDetails(TActivityRecord& r, const TRow& c) {
  r.Visibility = quint16(c.Int64(40));
  r.UserGenderLeft = c.Int(41);
  r.UserGenderRight = c.Int(42);
  r.IsGroupMember = quint16(c.Int64(43));
  if (r.GroupID != 0) r.GroupVisibility = quint16(c.Int64(44));
  r.UserIDPage = c.Int64(45);
  r.ItemWebLink = c.Text(46);
  r.ItemWebLinkImage = c.Text(47);
  r.ItemWebLinkTitle = c.Text(48);
  r.ProductOrderImages = Reversed(c.Text(49));
  r.ProdDesignation = c.Text(50);
  if (const auto cost = settings::TextToFloat(c.Text(51))) r.ProdCost = *cost;
  r.ProdCurrency = c.Text(52);
  r.MediaType = c.Int(53);
  r.MediaTypeID = c.Int64(54);
  r.T4Width = c.Int(55);
  r.T4Height = c.Int(56);
  r.MediaDevice = c.Int(57);
  r.ItemUssdLink = c.Text(58);
}

}  // namespace

TActivityColumnStore ActivityColumnsOf(const QStringList& replySlots, int* rows) {
  TActivityColumnStore columns;
  const QStringList texts = replySlots.mid(2, kActivityColumns - 2);
  const int held = core::HeldRowCount(replySlots.value(0).toInt(), texts);
  for (int slot = 2; slot < kActivityColumns; ++slot)
    columns[std::size_t(slot)] = core::UnpackColumn(replySlots.value(slot), held);
  if (rows) *rows = held;
  return columns;
}

TActivityRecord ActivityRecordOf(const TActivityColumnStore& columns, int row) {
  const TRow c(columns, row);
  TActivityRecord r;
  r.NEng = c.Int64(2);
  ReadActor(r, c);
  ReadItem(r, c);
  ReadDetails(r, c);
  return r;
}

}  // namespace zr::social::feed
