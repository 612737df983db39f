// Advertisement requests and their readers.
#include "market/ads/AdsRequests.h"

#include "apps/common/PagerReader.h"
#include "apps/record/AccessPointValues.h"
#include "core/request/LoggedRequest.h"

namespace zr::market::ads {
namespace {

// Translates between typed advertisement data and the numbered slots of four requests: load, save,
// list and city suggestions. The slot builders and reply readers do no sending themselves; the
// functions at the end combine them with SendLogged under this one category. Slot positions are
// the contract, and load and save number the same field differently: the header is slot 0 when
// loaded and slot 5 when saved. Change a position only together with the platform's side.
const QString kAdsCategory = QStringLiteral("market");

QString AdsNumber(qint64 value) {
  return QString::number(value);
}

// The platform's list of names: split at ",", trimmed, empty items kept.
QStringList NameList(const QString& text) {
  QStringList names = text.split(QLatin1Char(','));
  for (QString& name : names) name = name.trimmed();
  return names;
}

QString JoinedTags(const QStringList& tags) {
  QStringList clean;
  clean.reserve(tags.size());
  // Works on a copy, so the caller's tags stay as typed: "Paris, Texas" goes out as "Paris Texas".
  for (const QString& tag : tags) clean << QString(tag).remove(QLatin1Char(','));
  return clean.join(QLatin1Char(','));
}

// A slot that gives no number counts as 0, the same as the record's own defaults.
int Index(const core::Reply& reply, int slot) {
  return reply.Int(slot).value_or(0);
}

}  // namespace

std::optional<TAdsRecord> ReadAdsLoad(const core::Reply& r) {
  // The status stands among the data slots, so it is tested before anything is read.
  if (r.Text(17) != QLatin1String("OK")) return std::nullopt;
  TAdsRecord ad;
  ad.Header = r.Text(0);
  ad.Description = r.Text(1);
  ad.Begin = r.Text(2);
  ad.End = r.Text(3);
  // Splitting an empty text gives one empty name, not an empty list, so an empty slot must skip
  // the split here and for the cities.
  if (!r.Text(4).isEmpty()) ad.Countries = NameList(r.Text(4));
  if (!r.Text(5).isEmpty()) ad.Cities = NameList(r.Text(5));
  ad.Category = Index(r, 6);
  ad.AgeMin = r.Text(8);
  ad.AgeMax = r.Text(9);
  ad.Matrimonial = Index(r, 10);
  ad.Gender = Index(r, 11);
  const int redirect = r.Int(12).value_or(-1);
  // The range is checked before the cast, so a number without a named value never enters the enum:
  // 3 becomes Product, while 5 or a missing number becomes None.
  ad.Redirect = redirect >= 0 && redirect <= 4 ? TRedirect(redirect) : TRedirect::None;
  ad.LinkID = r.Int64(13).value_or(0);
  ad.LinkText = r.Text(14);
  ad.CountriesType = Index(r, 15);
  ad.CitiesType = Index(r, 16);
  ad.ActivityID = r.Text(18);
  ad.TerminalLink = r.Text(19);
  ad.TextColour = apps::ReadColour(r.Text(20));
  ad.BackColour = apps::ReadColour(r.Text(21));
  return ad;
}

QStringList AdsSaveSlots(qint64 AdsID, qint64 AccountID, qint64 UserIDRoot, const TAdsRecord& ad) {
  // Starts as 25 empty texts; slots 23 and 24 are left empty.
  QStringList s(25);
  s[0] = AdsNumber(AdsID);
  s[1] = AdsNumber(AccountID);
  s[2] = AdsNumber(UserIDRoot);
  s[3] = ad.Begin;
  s[4] = ad.End;
  s[5] = ad.Header;
  s[6] = ad.Description;
  s[7] = JoinedTags(ad.Countries);
  s[8] = AdsNumber(ad.CountriesType);
  s[9] = JoinedTags(ad.Cities);
  s[10] = AdsNumber(ad.CitiesType);
  s[11] = AdsNumber(ad.Category);
  s[12] = AdsNumber(ad.Gender);
  s[13] = AdsNumber(ad.Matrimonial);
  s[14] = ad.AgeMin;
  s[15] = ad.AgeMax;
  // None leaves the slot empty instead of sending -1. Writing 0 would be wrong, as that is
  // SocialPage.
  if (ad.Redirect != TRedirect::None) s[16] = AdsNumber(int(ad.Redirect));
  s[17] = ad.LinkText;
  s[18] = AdsNumber(ad.LinkID);
  s[19] = ad.ActivityID;
  s[20] = ad.TerminalLink;
  // An unset colour is passed on as 0xFFFFFFFF, which is -1 in a qint32.
  s[21] = apps::ColourText(ad.TextColour.value_or(qint32(0xFFFFFFFF)));
  s[22] = apps::ColourText(ad.BackColour.value_or(qint32(0xFFFFFFFF)));
  return s;
}

QStringList ReadCitySuggestions(const core::Reply& reply) {
  std::vector<QStringList> columns;
  // Slot 0 gives the row count and column 1 the names; without a count no rows are asked for.
  apps::UnpackColumns(reply, reply.Int(0).value_or(0), {1}, columns);
  // Calling front on an empty vector is undefined, hence the test.
  return columns.empty() ? QStringList() : columns.front();
}

QStringList AdsListSlots(qint64 AccountID, qint64 UserIDRoot, const TAdsListFilter& f) {
  // Slots 6 and 11 stay empty.
  QStringList s(12);
  s[0] = AdsNumber(AccountID);
  s[1] = AdsNumber(UserIDRoot);
  s[2] = AdsNumber(f.Begin);
  s[3] = AdsNumber(f.End);
  s[4] = f.Country;
  s[5] = f.City;
  s[7] = AdsNumber(f.Category);
  s[8] = AdsNumber(f.Gender);
  s[9] = AdsNumber(f.Matrimonial);
  s[10] = AdsNumber(f.Block);
  return s;
}

const QStringList& CategoryItems() {
  // Static because a reference is returned, which has to outlive the call.
  static const QStringList items{QStringLiteral("All"), QStringLiteral("Standard"),
                                 QStringLiteral("Silver"), QStringLiteral("Premium")};
  return items;
}

const wallet::TListColumns& AdsListColumns() {
  using F = wallet::TCellFormat;
  // Entries stand in display order, not by column number: Category, from column 9, comes before
  // Country, from column 7. The list is built on the first call, and the language guards that
  // step, so the window and its request task may both call this.
  static const wallet::TListColumns columns{{{2, "Header"},
                                             {3, "Text"},
                                             {5, "Begin"},
                                             {6, "End"},
                                             {9, "Category", F::Caption, CategoryItems()},
                                             {7, "Country"},
                                             {8, "City"},
                                             {11, "Age Min"},
                                             {12, "Age Max"},
                                             {10, "Default Cost", F::Amount}},
                                            24,
                                            1};
  return columns;
}

core::RequestResult RequestAdsLoad(core::TServerObject& server, qint64 AdsID) {
  // Only the first of the four slots is filled.
  QStringList s(4);
  s[0] = AdsNumber(AdsID);
  return core::SendLogged(server, kAdsCategory, kAdsLoadCommand, s);
}

apps::TOperationReply SaveAds(core::TServerObject& server, qint64 AdsID, qint64 AccountID,
                              qint64 UserIDRoot, const TAdsRecord& ad) {
  return apps::ReadOperationReply(core::SendLogged(server, kAdsCategory, kAdsSaveCommand,
                                                   AdsSaveSlots(AdsID, AccountID, UserIDRoot, ad)));
}

QStringList LoadCitySuggestions(core::TServerObject& server, const QString& typed) {
  core::RequestOptions options;
  // Suggestions and the list set this level; load and save keep the default options.
  options.cacheLevel = 1;
  const core::RequestResult result =
      core::SendLogged(server, kAdsCategory, kCountryCitiesCommand, {QString(), typed}, options);
  // A failed exchange and a reply without names look the same to the caller.
  return result ? ReadCitySuggestions(*result) : QStringList();
}

core::RequestResult RequestAdsList(core::TServerObject& server, qint64 AccountID, qint64 UserIDRoot,
                                   const TAdsListFilter& f) {
  core::RequestOptions options;
  options.cacheLevel = 1;
  return core::SendLogged(server, kAdsCategory, kAdsListCommand,
                          AdsListSlots(AccountID, UserIDRoot, f), options);
}

}  // namespace zr::market::ads
