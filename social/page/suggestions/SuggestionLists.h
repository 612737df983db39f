// The three suggestion lists of the page (people, groups, pages): their
// requests, the reading of their replies and the horizontal strip fed by a
// session's first reply. Requests and readers run in pool tasks; the
// exclusion list is built on the main thread from the rows still shown.
#pragma once

#include <QString>
#include <QStringList>
#include <span>
#include <vector>

#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::social::page::suggestions {

// The values are the strip kinds the feed knows.
enum class TSuggestionKind { Pages = 1, Groups = 2, People = 3 };

struct TSuggestionViewer {
  qint64 UserIDRoot = 0;
  qint64 AccountID = 0;
};

// A first load asks for the whole strip; later loads for a panel step.
inline constexpr int kFirstLoadRows = 50;
inline constexpr int kPeopleStep = 12;
inline constexpr int kCircleStep = 5;  // groups and pages
inline constexpr int kStripStep = 4;

int PanelStep(TSuggestionKind kind);

// The identifiers of the rows still shown, in row order, joined by ",".
QString ExclusionList(std::span<const qint64> shownIds);

QStringList SuggestionSlots(TSuggestionKind kind, const TSuggestionViewer& viewer,
                            const QString& exclusion);
core::RequestResult RequestSuggestions(core::TServerObject& server, TSuggestionKind kind,
                                       const TSuggestionViewer& viewer, const QString& exclusion);

struct TPersonSuggestion {
  qint64 ContactID = 0;
  qint64 ContactUserID = 0;
  qint64 ContactAccountID = 0;
  qint64 UserProfileImageID = 0;
  qint64 AccountProfileImageID = 0;
  QString Name;
  QString InCommon;  // "In common: " + the server's text
  int UserGender = 1;
};

// A group (ID: the group) or a page (ID: its account, UserID: its picture).
struct TCircleSuggestion {
  qint64 ID = 0;
  qint64 UserID = 0;
  QString Name;
  QString Description;
  QString MemberCount;  // "n member(s)" / "n subscriber(s)"
  QString ActionCount;  // "n action(s)"
  QString MembersList;  // user identifiers for the member pictures
};

// Count is the reply's own row count (the strip's header reads it); the rows
// end at the first line whose identifiers do not read.
template <typename Row>
struct TSuggestionReply {
  int Count = 0;
  std::vector<Row> Rows;
};

TSuggestionReply<TPersonSuggestion> ReadPeopleSuggestions(const core::Reply& reply);
TSuggestionReply<TCircleSuggestion> ReadCircleSuggestions(const core::Reply& reply,
                                                          TSuggestionKind kind);

// The rows the panel builds from a reply: a session's first reply feeds the
// strip in full and the panel only its first step.
int PanelRows(TSuggestionKind kind, int rowsRead, bool firstDisplay);

// The strip's title: singular when the reply counted exactly one row.
QString StripHeader(TSuggestionKind kind, int count);
// Cards shown after one more step near the strip's end.
int StripCardsAfterStep(int shown, int total);

}  // namespace zr::social::page::suggestions
