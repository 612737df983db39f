#include "social/feed/actors/ActorRow.h"

namespace zr::social::actors {
namespace {

class TCells {
 public:
  TCells(const TActorsPage& page, int row) : page_(page), row_(row) {}
  QString Text(int column) const {
    const QStringList& cells = page_.Fields[std::size_t(column)];
    return row_ < cells.size() ? cells.at(row_) : QString();
  }
  // Numeric cells must read; an empty cell is no number either.
  bool Id(int column, qint64& out) const {
    bool ok = false;
    out = Text(column).trimmed().toLongLong(&ok);
    return ok;
  }
  bool Int(int column, int& out) const {
    bool ok = false;
    out = Text(column).trimmed().toInt(&ok);
    return ok;
  }

 private:
  const TActorsPage& page_;
  int row_;
};

bool ReadIdentity(const TCells& c, TActorRow& r) {
  r.AccountHolderName = c.Text(3);
  r.DateTime = c.Text(8);
  r.MessengerOnlineText = c.Text(19);
  r.ActionText = r.MessengerOnlineText;
  return c.Id(2, r.UserID) && c.Id(7, r.UserAccountID) && c.Id(9, r.NEng) &&
         c.Id(4, r.ProfileImageID) && c.Id(5, r.ProfileImageIDAccount) && c.Int(17, r.UserGender) &&
         c.Int(18, r.MessengerOnline) && c.Int(20, r.MessengerOnlineStatus);
}

bool ReadPictures(const TCells& c, TActorRow& r) {
  if (!c.Int(14, r.ItemImageType)) return false;
  if (r.ItemImageType != kNoItemPicture && !c.Id(15, r.ItemImageID)) return false;
  if (r.ItemImageType >= 1 && r.ItemImageType <= 3 && !c.Id(13, r.ItemImageOwner)) return false;
  r.UsersIDsTagged = c.Text(21).split(u',', Qt::SkipEmptyParts);
  const QString commentImage = c.Text(22).trimmed();
  if (commentImage.isEmpty() || commentImage == QStringLiteral("0")) return true;
  return c.Id(22, r.CommentImageID) && c.Id(23, r.CommentImageAlbumID) &&
         c.Id(24, r.CommentImageGroupID);
}

}  // namespace

std::optional<TActorRow> ReadActorRow(const TActorsPage& page, int row, unsigned actorsType) {
  if (row < 0 || row >= page.Rows) return std::nullopt;
  const TCells c(page, row);
  TActorRow r;
  if (!ReadIdentity(c, r) || !ReadPictures(c, r)) return std::nullopt;
  if (actorsType == unsigned(TActorsType::Sponsors)) {
    if (!c.Id(16, r.ItemAccountID)) return std::nullopt;
    r.ActionText = c.Text(10);
    r.SponsoredAmount = c.Text(6);
    r.SponsoredCurrency = c.Text(11);
    r.AmountHidden = c.Text(12) != QStringLiteral("0");
  } else if (actorsType == unsigned(TActorsType::Commenters)) {
    r.ActionText = c.Text(12);
  }
  return r;
}

bool SponsorAmountShown(const TActorRow& row, qint64 viewerAccountID) {
  return !row.AmountHidden || row.ItemAccountID == viewerAccountID ||
         row.UserAccountID == viewerAccountID;
}

QString SponsorAmountText(const TActorRow& row) {
  return row.SponsoredAmount + u' ' + row.SponsoredCurrency;
}

bool SponsorTotalOffered(const TActorRow& row, qint64 viewerAccountID) {
  return row.ItemAccountID == viewerAccountID;
}

}  // namespace zr::social::actors
