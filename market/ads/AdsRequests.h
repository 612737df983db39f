// The account's own advertisements: one loaded and saved, the paged list,
// and city names suggested while typing; their typed replies.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "apps/common/OperationReply.h"
#include "core/request/RequestResult.h"
#include "wallet/common/ListColumns.h"

namespace zr::core {
class TServerObject;
}

namespace zr::market::ads {

inline constexpr auto kAdsLoadCommand = "ACCOUNT_ADS_LOAD";
inline constexpr auto kAdsSaveCommand = "ACCOUNT_ADS_SAVE";
inline constexpr auto kCountryCitiesCommand = "COUNTRY_CITIES";
inline constexpr auto kAdsListCommand = "ACCOUNT_ADS_LIST";

// Where a click on the advertisement leads.
enum class TRedirect { None = -1, SocialPage, MarketPlace, Publication, Product, WebSite };

// One advertisement as edited.
struct TAdsRecord {
  QString Header, Description;
  QString Begin, End;  // the platform's dates as sent or received
  QStringList Countries, Cities;
  int CountriesType = 0, CitiesType = 0;
  int Category = 0, Gender = 0, Matrimonial = 0;
  QString AgeMin = QStringLiteral("12"), AgeMax = QStringLiteral("100");
  TRedirect Redirect = TRedirect::None;
  qint64 LinkID = 0;
  QString LinkText, ActivityID, TerminalLink;
  std::optional<qint32> TextColour, BackColour;  // none: left as shown
};

// None unless slot 17 is "OK".
std::optional<TAdsRecord> ReadAdsLoad(const core::Reply& reply);

// 25 slots; "," is taken out of each tag so one tag never splits in two.
QStringList AdsSaveSlots(qint64 AdsID, qint64 AccountID, qint64 UserIDRoot, const TAdsRecord& ad);

// The typed city names the platform knows.
QStringList ReadCitySuggestions(const core::Reply& reply);

struct TAdsListFilter {
  int Begin = 0, End = 0;  // date identifiers
  QString Country, City;
  int Category = 0, Gender = 0, Matrimonial = 0;
  int Block = -1;
};
QStringList AdsListSlots(qint64 AccountID, qint64 UserIDRoot, const TAdsListFilter& f);
const wallet::TListColumns& AdsListColumns();
const QStringList& CategoryItems();

// Failures are logged (the command and why) and returned.
core::RequestResult RequestAdsLoad(core::TServerObject& server, qint64 AdsID);
// The save's answer; not answered when the exchange did not complete.
apps::TOperationReply SaveAds(core::TServerObject& server, qint64 AdsID, qint64 AccountID,
                              qint64 UserIDRoot, const TAdsRecord& ad);
// Empty when the exchange did not complete.
QStringList LoadCitySuggestions(core::TServerObject& server, const QString& typed);
core::RequestResult RequestAdsList(core::TServerObject& server, qint64 AccountID, qint64 UserIDRoot,
                                   const TAdsListFilter& f);

}  // namespace zr::market::ads
