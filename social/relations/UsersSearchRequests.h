// The platform-wide search of the relations window: its page request, its
// reader by named columns (identifiers 64-bit), each result's texts and its
// action button rule.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::social::relations {

inline constexpr auto kUsersSearchCommand = "ZR_USERS_SUGGESTIONS_FINAL";

// The kind of results asked for, as sent.
enum TSearchKind : int {
  kSearchAll = 0,
  kSearchImages = 1,
  kSearchAccounts = 2,
  kSearchGroups = 3,
  kSearchProducts = 4
};

struct TSearchAsk {
  QString Text;
  qint64 UserIDRoot = 0;
  int AccountType = 0;
  int Block = -1;  // -1: a new search
  int Kind = kSearchAccounts;
  QString CountryName;
  QString City;
};
QStringList SearchSlots(const TSearchAsk& ask);

enum TResultType : int {
  kResultAccount = 1,
  kResultGroup = 2,
  kResultProduct = 3,
  kResultPublication = 4
};

struct TSearchResult {
  QString ResultItemText1;
  qint64 ResultItemID1 = 0;
  qint64 ResultItemID2 = 0;
  QString OwnerName;
  QString Detail;  // column 5 + "->" + column 6
  qint64 ContactUserID = 0;
  qint64 ContactAccountID = 0;
  qint64 UserProfileImageID = 0;
  qint64 AccountProfileImageID = 0;
  QString ContactAccountName;
  int RelationType = 0;
  int AccountType = 0;
  int ResultType = 0;
  qint64 ResultItemID3 = 0;
  qint64 ResultItemID4 = 0;
  QString MembersIDs;     // groups
  QString PublishedWith;  // publications
  QString PhotoIDs;       // publications
  QString PhotoGroupReference;
};
struct TSearchPage {
  std::vector<TSearchResult> Rows;
  qint64 NBResult = 0;  // read on a new search only
  qint64 NBBlocks = 0;
};
TSearchPage ReadSearchPage(const core::Reply& reply, bool newSearch);

// The row's two labels; group type names are "Open", "Closed", "Secret".
struct TResultTexts {
  QString Title;
  QString Info;
};
TResultTexts ResultTexts(const TSearchResult& r);

// "Subscribe"/"Unsubscribe" for a non-person result, "Invite" or "View" for
// a person without a relation; empty: no button.
QString ResultActionText(int SessionAccountType, const TSearchResult& r);

// "42 Results. (3 / 5 Pages.)"
QString SearchResultsText(qint64 NBResult, int page, int pages);

// Failures are logged and read as none.
std::optional<TSearchPage> LoadSearchPage(core::TServerObject& server, const TSearchAsk& ask);

}  // namespace zr::social::relations
