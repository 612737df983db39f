// The replies of the terminal's own services: a search page, a banner and
// the "state,count" answers of fan, share and rate.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zr::apps::terminal {

struct TSearchResult {
  QString LinkAddress;  // the service's code without "*" and "#"
  QString AccountName;
  QString ItemID;
  QString SearchText1, SearchText2, SearchText3, SearchText4;
  QString ItemType;
  QString SearchStats;

  // The code a click dials.
  QString StartCode() const { return QStringLiteral("*") + LinkAddress + u'#'; }
  // Title, the second line when it differs, owner and code.
  QString RowText() const;
};

struct TSearchPage {
  bool Refused = false;  // no "OK": Text is the whole reply
  QString Text;
  QString Stats;
  int Pages = 0;
  std::vector<TSearchResult> Results;
  bool Complete = true;  // false: a column could not be read
};
TSearchPage ReadSearchPage(const QString& reply);

struct TBannerPicture {
  qint64 ItemID = 0;
  qint64 ImageID = 0;
  int ItemType = 0;
};

struct TAdsDetail {
  int Duration = 0;  // ms
  std::vector<TBannerPicture> Pictures;
  QString BusinessName, Description, TextColor, BackColor, UssdLink, WebLink;
};
// None when the reply is no banner (fewer than seven fields or no positive duration).
std::optional<TAdsDetail> ReadBanner(const QString& reply);

struct TStateCount {
  QString State;
  QString Count;
};
// None for a reply with fewer than two fields.
std::optional<TStateCount> ReadStateCount(const QString& reply);

}  // namespace zr::apps::terminal
