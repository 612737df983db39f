// "GET_SOCIAL_PAGE_INFOS": the signed-in account's page information and the
// "About" values the home window shows from it.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/records/ReferenceLists.h"
#include "core/request/RequestResult.h"
#include "platform/settings/RegionalSettings.h"

namespace zr::core {
class TServerObject;
}

namespace zr::core::home {

struct TZRSocialPageInfos {
  bool Loaded = false;
  QString HolderName;
  QString CountryName;
  QString City;
  qint64 ProfileImageIDAccount = 0;
  QString UserLogin;
  QString GivenNames;
  qint64 AccessAccountID = 0;
  qint64 ProfileImageID = 0;
  int AccountType = 0;
  QString Region;
  QString EmailAddress;
  QString AddressLine1;
  QString BusinessSector;
  QString Telephone1;
  QString POBox;
  QString DateOfBirth;  // local short date
  QString AddressLine2;
  QString Telephone2;
  qint64 ProfilesAlbumID = 0;
  qint64 ProfilesAlbumIDUsers = 0;
  qint64 ProfilesAlbumIDProducts = 0;
  QString MessengerOnlineText;
  int MessengerOnlineStatus = 0;
  int MessengerOnline = 0;
  int Relation = 0;
  QString DateRegistered;
  TZRUserHeader ZRUserHeader;
};

// Who asks: the social page's viewer; the home window asks about its own
// page.
struct TPageViewer {
  qint64 AccountID = 0;
  qint64 UserID = 0;
};

struct TPageInfosRequest {
  qint64 AccountID = 0;
  qint64 UserID = 0;
  int AccountType = 0;  // the viewer's
  TPageViewer Viewer;
};

QStringList PageInfosSlots(const TPageInfosRequest& request);
// Maps the reply over `infos`: a slot that is no number where one is
// expected keeps the former value (slots 22 to 29: it and the ones after it).
void ReadPageInfos(const Reply& reply, qint64 UserID, const settings::FormatSettings& regional,
                   TZRSocialPageInfos& infos);

// The page's identifiers as the platform knows them (slots 6 and 21).
struct TPageIdentifiers {
  qint64 AccountID = 0;
  qint64 UserID = 0;
};
// The social page's reading: a missing slot or an identifier that is no
// number outside slots 22 to 29 fails it, `infos` keeping what was read
// before; slots 22 to 29 stay one guarded block.
std::optional<TPageIdentifiers> ReadPageInfosStrict(const Reply& reply,
                                                    const settings::FormatSettings& regional,
                                                    TZRSocialPageInfos& infos);

// A suggested user's card: the endpoints and registration date (27 to 29)
// stand outside the guarded 22 to 26, then slot 21 is the user; a missing
// slot or an identifier that is no number outside the guard fails it.
bool ReadCardPageInfos(const Reply& reply, const settings::FormatSettings& regional,
                       TZRSocialPageInfos& infos);

// The server's day/month/year text as a local short date; unreadable text
// stays as it came.
QString ZRDateToLocalDate(const QString& serverDate, const settings::FormatSettings& regional);

// The "About" expander's values.
struct TAboutValues {
  QString AccountID;
  QString UserID;
  QString Location;
  QString PoBox;
  QString Address;
  QString Telephone;
  QString BirthLabel;
  QString Birth;
  bool BusinessSectorVisible = false;
  QString BusinessSector;
};

TAboutValues AboutValues(const TZRSocialPageInfos& infos, qint64 AccountID, qint64 UserID);

// A failure is logged and returned.
RequestResult RequestPageInfos(TServerObject& server, const TPageInfosRequest& request);

}  // namespace zr::core::home
