// The notification rows' look tables.
#include "social/relations/notifications/NotificationLook.h"

#include "core/records/DateIdentifiers.h"
#include "core/records/ReferenceLists.h"
#include "core/services/TextHelpers.h"
#include "social/feed/CommentRows.h"

namespace zr::social::relations {
namespace {

// Turns the fields of a notification, sale or chat into what its row displays, from the header and
// texts to the picture, actors, style and box. The functions keep no state between calls and work
// from their arguments. Those that parse identifiers or take a media number return none for a bad
// value, not a partial result.
const QString kCrLf = QStringLiteral("\r\n");
constexpr int kConnectionMedia = 6;

// Identifiers newest first: the reply lists them oldest first.
std::optional<QStringList> NewestFirst(const QString& ids, int count) {
  QStringList list;
  core::services::GetIDList(ids, count, list, QStringLiteral(","));
  core::services::DoItemsOrderExchage(list);
  // Checking every identifier here lets the callers take the first one and dereference its number
  // without a test.
  if (list.isEmpty()) return std::nullopt;
  for (const QString& id : list)
    if (!core::SlotToInt64(id)) return std::nullopt;
  return list;
}

}  // namespace

THeaderLook NotificationHeader(const TNotificationFields& f) {
  const QString plain = QStringLiteral("ZRPanelStyle22");
  // Types 1 and 2 also depend on other fields, and a type outside 1 to 10 reads as "Comment".
  switch (f.AlertType) {
    case 1:
      return {f.CommentID != 0 ? QStringLiteral("Approve") : QStringLiteral("Fan"), plain};
    case 2:
      return {f.MediaType == 2 && f.MediaTypeID != 0 ? QStringLiteral("Wave")
                                                     : QStringLiteral("Comment"),
              plain};
    case 3:
      return {QStringLiteral("Share"), plain};
    case 4:
      return {QStringLiteral("Sponsor"), QStringLiteral("ZRPanelStyle16")};
    case 5:
      return {QStringLiteral("Photo"), plain};
    case 6:
      return {QStringLiteral("Subcription"), plain};
    case 7:
      return {QStringLiteral("Post"), plain};
    case 8:
      return {QStringLiteral("Group access"), plain};
    case 9:
      return {QStringLiteral("Relation"), plain};
    case 10:
      return {QStringLiteral("Join group"), plain};
    default:
      return {QStringLiteral("Comment"), plain};
  }
}

QString SaleHeader(const TNotificationFields& f) {
  return f.UserLogin + QStringLiteral(" (") + f.UserAccountName + QLatin1Char(')');
}

QString SaleBody(const TNotificationFields& f) {
  return QStringLiteral("Product : ") + f.ProdName + kCrLf + QStringLiteral("Qty : ") + f.Quantity +
         kCrLf + QStringLiteral("Total Cost : ") + f.TotalCost + kCrLf +
         QStringLiteral("Market day : ") + f.MarketDay;
}

// Subject "Hi" and Posts "3" give "<<Hi>>", a line break and "3 post(s)".
QString ChatBody(const TNotificationFields& f) {
  return QStringLiteral("<<") + f.Subject + QStringLiteral(">>") + kCrLf + f.Posts +
         QStringLiteral(" post(s)");
}

std::optional<TPictureChoice> PictureChoice(int NBImages, const QString& ImagesIDs,
                                            qint64 currentImageID) {
  TPictureChoice choice;
  // Kept only when NBImages is at most 1 and ImagesIDs is empty; otherwise it is replaced or the
  // result is none.
  choice.ImageID = currentImageID;
  if (NBImages > 1) {
    const std::optional<QStringList> list = NewestFirst(ImagesIDs, NBImages);
    if (!list) return std::nullopt;
    // Three images "11,12,13" give 13 as the picture and 12, 11 as the others.
    choice.ImageID = *core::SlotToInt64(list->first());
    choice.OtherPhotos = list->mid(1);
  } else if (!ImagesIDs.isEmpty()) {
    const std::optional<qint64> id = core::SlotToInt64(ImagesIDs);
    if (!id) return std::nullopt;
    choice.ImageID = *id;
  }
  return choice;
}

std::optional<TActorChoice> ActorChoice(int NBUsersCount, const QString& UsersIDs) {
  TActorChoice choice;
  // A single user is parsed from the whole text; any other count, 0 included, goes through the
  // list.
  if (NBUsersCount == 1) {
    const std::optional<qint64> id = core::SlotToInt64(UsersIDs);
    if (!id) return std::nullopt;
    choice.ActorID = *id;
    return choice;
  }
  const std::optional<QStringList> list = NewestFirst(UsersIDs, NBUsersCount);
  if (!list) return std::nullopt;
  choice.ActorID = *core::SlotToInt64(list->first());
  choice.OtherActors = list->mid(1);
  return choice;
}

// A blank date gives an empty text, and one that cannot be converted is shown as it came.
QString NotificationDateText(const QString& platformDateTime, const settings::FormatSettings& fs) {
  if (platformDateTime.trimmed().isEmpty()) return {};
  // No location offset: the platform's form straight to the local one.
  return core::GetZRDateTimeToLocalDateTime(platformDateTime, fs).value_or(platformDateTime);
}

std::optional<QString> NotificationDateLine(const QString& dateTime, int MediaDevice) {
  // Accepts 0 to 5, so ConnectionMediaName is not asked for a number outside that range.
  if (MediaDevice < 0 || MediaDevice >= kConnectionMedia) return std::nullopt;
  return dateTime + QLatin1Char(' ') + feed::ConnectionMediaName(MediaDevice);
}

QString NotificationSeenStyle(bool notSeen) {
  return notSeen ? QStringLiteral("ZRPanelStyle11") : QStringLiteral("ZRPanelStyle2");
}

QString ListSeenStyle(bool notSeen) {
  return notSeen ? QStringLiteral("ZRPanelStyle9") : QStringLiteral("ZRPanelStyle2");
}

// The order of the tests decides: a preview is Handed whatever its relevance, and a type 4 alert
// with relevance 1 goes to Circle, not Sponsor.
TNotificationBox NotificationBoxOf(const TNotificationFields& f) {
  if (f.AlertPreview != 0) return TNotificationBox::Handed;
  if (f.Relevance < 2) return TNotificationBox::Circle;
  return f.AlertType == 4 ? TNotificationBox::Sponsor : TNotificationBox::Social;
}

bool HasVoiceRecording(const TNotificationFields& f) {
  // The "Wave" header tests the same media fields but not the actor's account, so a row can read
  // "Wave" and still give false here.
  return f.MediaType == 2 && f.MediaTypeID != 0 && f.ActorAccountID != 0;
}

}  // namespace zr::social::relations
