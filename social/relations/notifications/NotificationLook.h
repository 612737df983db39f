// How a notification row looks, decided from its fields: header and header
// style, the sale and chat bodies, the item's picture and actor with the
// strips of the others, the date line, the seen style and the list box.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

#include "platform/settings/RegionalSettings.h"
#include "social/relations/notifications/NotificationColumns.h"

namespace zr::social::relations {

struct THeaderLook {
  QString Header;
  QString Style;  // of the header panel
};
THeaderLook NotificationHeader(const TNotificationFields& f);

// "<login> (<account name>)".
QString SaleHeader(const TNotificationFields& f);
// Product, quantity, total cost and market day, joined by CR LF.
QString SaleBody(const TNotificationFields& f);
// "<<subject>>" CR LF "<n> post(s)".
QString ChatBody(const TNotificationFields& f);

// The item's picture: the last of NBImages identifiers, the others newest
// first for the "Other photos" strip; one identifier read whole. None when
// an identifier is no number.
struct TPictureChoice {
  qint64 ImageID = 0;
  QStringList OtherPhotos;
};
std::optional<TPictureChoice> PictureChoice(int NBImages, const QString& ImagesIDs,
                                            qint64 currentImageID);

// The actor: UsersIDs whole for one actor, else the last of NBUsersCount
// identifiers with the others newest first. None when no number.
struct TActorChoice {
  qint64 ActorID = 0;
  QStringList OtherActors;
};
std::optional<TActorChoice> ActorChoice(int NBUsersCount, const QString& UsersIDs);

// The platform's date-time in the local form; an empty one stays empty
// (rather than reading as now).
QString NotificationDateText(const QString& platformDateTime, const settings::FormatSettings& fs);

// The date text and the connection medium's name; none for an index outside
// the media list.
std::optional<QString> NotificationDateLine(const QString& dateTime, int MediaDevice);

// The row panel's style by the seen mark; invitations, sales and chats use
// their own not-seen style.
QString NotificationSeenStyle(bool notSeen);
QString ListSeenStyle(bool notSeen);

// Where a notification goes.
enum class TNotificationBox { Handed, Circle, Sponsor, Social };
TNotificationBox NotificationBoxOf(const TNotificationFields& f);

// A voice recording travels with the row.
bool HasVoiceRecording(const TNotificationFields& f);

}  // namespace zr::social::relations
