// Reading comment rows and the texts of the thread.
#include "social/feed/CommentRows.h"

#include "core/records/DateIdentifiers.h"
#include "core/windows/logic/GridTotals.h"

namespace zr::social::feed {
namespace {

// Turns one row of a TCommentPage into a typed TCommentRow and forms the texts and heights the
// thread shows from such values. ReadCommentRow goes through TRowReader, whose number reads throw
// TBadNumber; the exception is caught there, so callers see only an empty optional. The remaining
// functions keep no state and work on their arguments alone.
const QStringList kConnectionMedia = {QString(),
                                      QStringLiteral("PC App"),
                                      QStringLiteral("PC Web"),
                                      QStringLiteral("Mob App"),
                                      QStringLiteral("Mob Web"),
                                      QStringLiteral("Mob Ussd")};

struct TBadNumber {};

// Keeps a reference to the page, so it must not outlive it.
class TRowReader {
 public:
  TRowReader(const TCommentPage& page, int row) : page_(page), row_(row) {}
  QString Text(int column) const {
    const QStringList& field = page_.Fields[std::size_t(column)];
    // A column shorter than the row gives an empty text, which Id then reads as 0.
    return row_ < field.size() ? field[row_] : QString();
  }
  // Blank text is 0, while "12x" throws and so rejects the whole row.
  qint64 Id(int column) const {
    const QString text = Text(column).trimmed();
    if (text.isEmpty()) return 0;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok) throw TBadNumber{};
    return value;
  }
  int Int(int column) const { return int(Id(column)); }

 private:
  const TCommentPage& page_;
  int row_;
};

}  // namespace

std::optional<TCommentRow> ReadCommentRow(const TCommentPage& page, int row) {
  const TRowReader r(page, row);
  TCommentRow c;
  try {
    c.UserID = r.Id(2);
    c.UserAccountID = r.Id(7);
    c.DateTime = r.Text(8);
    c.NEng = r.Id(9);
    c.Comment = r.Text(10);
    c.UserProfileImageID = r.Id(14);
    c.UserAccountProfileImageID = r.Id(15);
    c.AccountHolderName = r.Text(16);
    c.ReplyCount = r.Text(17);
    c.FansCount = r.Text(18);
    c.YouAreFan = r.Text(19);
    c.CommentImageID = r.Id(20);
    c.ActivitiesAlbumID = r.Id(21);
    c.FocusCommentIDRetrieved = r.Id(22);
    // Gender is read leniently: text that is no number becomes 1 instead of rejecting the row,
    // while "0" stays 0.
    bool gender = false;
    const int g = r.Text(23).toInt(&gender);
    c.UserGender = gender ? g : 1;
    c.TagsUsersIds = r.Text(24);
    c.SponsorID = r.Id(25);
    // The amount is parsed only for a sponsored comment, so an unreadable amount elsewhere does
    // not reject the row.
    if (c.SponsorID != 0) {
      const auto amount = settings::TextToFloat(r.Text(26));
      if (!amount) return std::nullopt;
      c.SponsorAmount = *amount;
    }
    c.SponsorCurrency = r.Text(27);
    c.SponsorHidden = r.Int(28);
    c.MediaType = r.Int(29);
    c.MediaTypeID = r.Id(30);
    c.ConnectionMedium = r.Int(31);
  } catch (const TBadNumber&) {
    return std::nullopt;
  }
  return c;
}

QString ConnectionMediaName(int index) {
  return index >= 0 && index < kConnectionMedia.size() ? kConnectionMedia[index] : QString();
}

// A date that cannot be converted is shown as received.
QString CommentDateLine(const QString& dateTime, int medium, const settings::FormatSettings& fs) {
  // No location offset: the platform's form straight to the local one.
  return core::GetZRDateTimeToLocalDateTime(dateTime, fs).value_or(dateTime) +
         QStringLiteral("  ") + ConnectionMediaName(medium);
}

int SponsorHiddenFor(int hidden, qint64 itemAccountID, qint64 commenterAccountID,
                     qint64 viewerAccountID) {
  // Only the value 1 is lifted for the item's owner or the commenter; any other value passes
  // through, and SponsorAmountText hides every non-zero one.
  if (hidden == 1 && (itemAccountID == viewerAccountID || commenterAccountID == viewerAccountID))
    return 0;
  return hidden;
}

QString SponsorAmountText(double amount, const QString& currency, int hidden,
                          const settings::FormatSettings& fs) {
  if (hidden != 0) return QStringLiteral("Undisclosed");
  return core::windows::FormatTotal(amount, fs) + u' ' + currency;
}

// Removes the pair "\r\n" only; a lone "\n" stays, unlike in CommentForPosting.
QString CommentWithoutBreaks(QString comment) {
  return comment.remove(QStringLiteral("\r\n"));
}

QString CommentShown(const QString& display) {
  // 512 characters are shown whole, 513 are cut to 512 plus the marker. The size counts UTF-16
  // units, so an emoji may count as two.
  if (display.size() <= kCommentTextCut) return display;
  return display.left(kCommentTextCut) + QStringLiteral("\r\n\r\n...Show all.");
}

int CommentMediaGrowth(int MediaType) {
  constexpr int kPictureGrowth = 250;
  constexpr int kVoiceGrowth = 45;
  if (MediaType == 0) return kPictureGrowth;
  return MediaType == 2 ? kVoiceGrowth : 0;
}

// 10 shown of 25 gives "10/25"; 25 of 25, or 0 of 0, gives none.
std::optional<QString> ShowMoreCount(int shownAfter, int total) {
  if (shownAfter >= total) return std::nullopt;
  return QString::number(shownAfter) + u'/' + QString::number(total);
}

}  // namespace zr::social::feed
