// Reading the list replies' rows; a bad number throws inside the reader and
// comes out as none.
#include "social/relations/notifications/NotificationColumns.h"

#include "core/records/ReferenceLists.h"

namespace zr::social::relations {
namespace {

// Turns one row of a list reply into a filled record. Each public reader passes Read a function
// that maps slots to fields; Read checks the row number, wraps the row in a TRow and runs that
// function. TBadValue is thrown by TRow's number readers and caught in Read, so one malformed
// number discards the whole record.
struct TBadValue {};

// View of one row across the reply's columns. It keeps a reference to the list and must not
// outlive it; Read makes it as a temporary for the length of one fill call.
class TRow {
 public:
  TRow(const TListReply& list, int row) : list_(list), row_(row) {}
  QString Text(int slot) const {
    const QStringList& column = list_.Column(slot);
    // A column shorter than the row count reads as empty text, which Id and Int then turn into 0.
    return row_ < column.size() ? column[row_] : QString();
  }
  qint64 Id(int slot) const {
    const QString text = Text(slot);
    // Blank text means no value and gives 0; only text that is present but fails to parse throws.
    if (text.trimmed().isEmpty()) return 0;
    const std::optional<qint64> value = core::SlotToInt64(text);
    if (!value) throw TBadValue{};
    return *value;
  }
  int Int(int slot) const {
    const QString text = Text(slot);
    if (text.trimmed().isEmpty()) return 0;
    const std::optional<qint32> value = core::SlotToInt(text);
    if (!value) throw TBadValue{};
    return *value;
  }
  // An exact comparison: blank text is not "0" and so counts as seen, although Int would read it
  // as 0.
  bool NotSeen(int slot) const { return Text(slot) == u"0"; }

 private:
  const TListReply& list_;
  int row_;
};

template <class Fields, class Fill>
std::optional<Fields> Read(const TListReply& list, int row, Fill fill) {
  // The negative check is needed here, as TRow::Text tests only the upper end before indexing.
  if (row < 0 || row >= list.Rows) return std::nullopt;
  try {
    Fields fields;
    fill(TRow(list, row), fields);
    return fields;
  } catch (const TBadValue&) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<TNotificationFields> ReadNotificationRow(const TListReply& list, int row) {
  return Read<TNotificationFields>(list, row, [](const TRow& r, TNotificationFields& f) {
    f.AccountID = r.Id(2);
    f.UserID = r.Id(3);
    f.ItemID = r.Id(4);
    f.AlertType = r.Int(5);
    f.Location = r.Int(6);
    f.NBItemsCount = r.Int(7);
    f.NBUsersCount = r.Int(8);
    f.ProdID = r.Id(9);
    f.ProdPubID = r.Id(10);
    f.ImagesIDs = r.Text(11);
    f.ImageType = r.Int(12);
    f.UsersIDs = r.Text(13);
    f.DateTime = r.Text(14);
    f.Comment = r.Text(15);
    f.Alerted = r.Int(16);
    // Slot 16 is read twice, as a number and as the mark; when blank, Alerted is 0 and NotSeen is
    // false.
    f.NotSeen = r.NotSeen(16);
    f.ItemAccountID = r.Id(17);
    f.ActivityID = r.Id(18);
    f.AlbumID = r.Id(19);
    f.GroupActionReference = r.Text(20);
    f.ItemUserID = r.Id(21);
    f.NBImages = r.Int(22);
    f.ProdsIDs = r.Text(23);
    f.IDDateTime = r.Id(24);
    f.GroupID = r.Id(25);
    f.Relevance = r.Int(26);
    f.NEng = r.Id(27);
    f.CommentID = r.Id(28);
    f.ItemUsersIDs = r.Text(29);
    f.AlertPreview = r.Int(30);
    f.MediaDevice = r.Int(31);
    f.MediaType = r.Int(32);
    f.MediaTypeID = r.Id(33);
    f.ActorAccountID = r.Id(34);
    f.ActorUserID = r.Id(35);
  });
}

std::optional<TNotificationFields> ReadSaleRow(const TListReply& list, int row) {
  return Read<TNotificationFields>(list, row, [](const TRow& r, TNotificationFields& f) {
    f.ProdID = r.Id(2);
    f.TotalCost = r.Text(3);
    f.ImagesIDs = f.TotalCost;
    f.UserID = r.Id(5);
    f.UserLogin = r.Text(6);
    f.UserAccountName = r.Text(7);
    f.UserAccountID = r.Id(8);
    f.Quantity = r.Text(9);
    f.ProdName = r.Text(11);
    f.DateTime = r.Text(12);
    f.MarketDay = r.Text(13);
    f.NotSeen = r.NotSeen(14);
  });
}

std::optional<TNotificationFields> ReadChatRow(const TListReply& list, int row) {
  return Read<TNotificationFields>(list, row, [](const TRow& r, TNotificationFields& f) {
    f.NEng = r.Id(1);
    f.UserID = r.Id(2);
    f.UserAccountName = r.Text(3);
    f.UserProfileImageID = r.Id(4);
    f.AccountProfileImageID = r.Id(5);
    f.Subject = r.Text(6);
    f.DateTime = r.Text(7);
    f.Posts = r.Text(8);
    f.NotSeen = r.NotSeen(9);
    f.NoPhotoSelector = r.Text(11);
  });
}

std::optional<TInvitationFields> ReadInvitationRow(const TListReply& list, int row) {
  return Read<TInvitationFields>(list, row, [](const TRow& r, TInvitationFields& f) {
    f.NEng = r.Id(1);
    f.ContactID = f.NEng;
    f.ContactUserID = r.Id(2);
    f.ContactAccountID = r.Id(7);
    f.ContactInfos = r.Text(9);
    f.ContactDirection = r.Int(10);
    f.UserProfileImageID = r.Id(13);
    f.AccountProfileImageID = r.Id(14);
    f.ContactLogin = r.Text(15);
    f.DateTime = r.Text(16);
    f.NotSeen = r.NotSeen(17);
    f.ContactType = r.Int(18);
    // Slot 19 is parsed for type 2 only, so a bad value there cannot lose an invitation of another
    // type.
    if (f.ContactType == 2) f.GroupID = r.Id(19);
  });
}

}  // namespace zr::social::relations
