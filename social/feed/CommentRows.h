// One comment row of a thread page as the block shows it, and the texts the
// thread writes: the date line, the sponsored amount, the cut comment.
#pragma once

#include <QString>
#include <optional>

#include "platform/settings/RegionalSettings.h"
#include "social/feed/CommentListRequests.h"

namespace zr::social::feed {

struct TCommentRow {
  qint64 UserID = 0;
  qint64 UserAccountID = 0;
  QString DateTime;
  qint64 NEng = 0;
  QString Comment;
  qint64 UserProfileImageID = 0;
  qint64 UserAccountProfileImageID = 0;
  QString AccountHolderName;
  QString ReplyCount;
  QString FansCount;
  QString YouAreFan;
  qint64 CommentImageID = 0;
  qint64 ActivitiesAlbumID = 0;
  qint64 FocusCommentIDRetrieved = 0;
  int UserGender = 1;
  QString TagsUsersIds;
  qint64 SponsorID = 0;
  double SponsorAmount = 0;
  QString SponsorCurrency;
  int SponsorHidden = 0;
  int MediaType = 0;
  qint64 MediaTypeID = 0;
  int ConnectionMedium = 0;
};

// Row `row` of the page; none when a number column holds no number (an
// empty one reads as 0), which ends the display there.
std::optional<TCommentRow> ReadCommentRow(const TCommentPage& page, int row);

// The name of connection medium k ("PC App" is 1); empty past the list.
QString ConnectionMediaName(int index);

// The platform's date and time as shown, two blanks and the medium's name.
QString CommentDateLine(const QString& dateTime, int medium, const settings::FormatSettings& fs);

// A hidden amount stays hidden only from who neither owns the item nor wrote the comment.
int SponsorHiddenFor(int hidden, qint64 itemAccountID, qint64 commenterAccountID,
                     qint64 viewerAccountID);
// "Undisclosed" while hidden, else "#,##0.0" and the currency.
QString SponsorAmountText(double amount, const QString& currency, int hidden,
                          const settings::FormatSettings& fs);

inline constexpr int kCommentTextCut = 512;
// Line breaks removed.
QString CommentWithoutBreaks(QString comment);
// Whole up to 512 characters, else cut and marked "Show all.".
QString CommentShown(const QString& display);

// What a shown attachment adds to a block's height by its medium: 250 for a
// picture (0), 45 for a voice note (2), nothing for a video (1).
int CommentMediaGrowth(int MediaType);

// "shown/total" while more remain on the platform; none otherwise.
std::optional<QString> ShowMoreCount(int shownAfter, int total);

}  // namespace zr::social::feed
