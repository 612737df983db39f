// The suggestion lists' requests, readers and strip rules.
#include "social/page/suggestions/SuggestionLists.h"

#include <algorithm>

#include "apps/common/PagerReader.h"
#include "core/records/ReferenceLists.h"
#include "core/request/LoggedRequest.h"

namespace zr::social::page::suggestions {
namespace {

// Asks the server for suggested people, groups or pages and turns the replies into typed rows. The
// ids already shown are joined by ExclusionList and sent along; whether that text is empty also
// decides how many rows are requested. The two readers take the reply's columns by position and
// share the rule that a bad id ends the reading. The remaining functions do the arithmetic and
// wording for the panel and its strip, and nothing here keeps state between calls.
const QString kCategory = QStringLiteral("social");
constexpr int kSuggestionSlots = 7;

struct TBadLine {};

// Throws TBadLine when the text is no number; the readers catch it and stop there.
qint64 Id(const QString& text) {
  const auto value = core::SlotToInt64(text);
  if (!value) throw TBadLine();
  return *value;
}

const char* Command(TSuggestionKind kind) {
  switch (kind) {
    case TSuggestionKind::People:
      return "GET_RELATIONS_CONTACTS_LIST_FRIENDS_SUGGESTION";
    case TSuggestionKind::Groups:
      return "GET_RELATIONS_GROUPS_SUGGESTION";
    case TSuggestionKind::Pages:
      return "GET_RELATIONS_PAGES_SUGGESTION";
  }
  return "";
}

QString AskedRows(TSuggestionKind kind, const QString& exclusion) {
  // An empty exclusion counts as the first load and asks for kFirstLoadRows; after that only one
  // panel step is requested.
  return QString::number(exclusion.isEmpty() ? kFirstLoadRows : PanelStep(kind));
}

int ReplyCount(const core::Reply& reply) {
  // A missing, unreadable or negative count becomes 0.
  return std::max(0, reply.Int(0).value_or(0));
}

}  // namespace

int PanelStep(TSuggestionKind kind) {
  return kind == TSuggestionKind::People ? kPeopleStep : kCircleStep;
}

QString ExclusionList(std::span<const qint64> shownIds) {
  QStringList ids;
  ids.reserve(qsizetype(shownIds.size()));
  // The ids 5 and 9 give "5,9"; an empty span gives an empty text, which AskedRows takes for a
  // first load.
  for (const qint64 id : shownIds) ids << QString::number(id);
  return ids.join(u',');
}

QStringList SuggestionSlots(TSuggestionKind kind, const TSuggestionViewer& viewer,
                            const QString& exclusion) {
  // The list has seven slots for every kind. People fill slots 0 to 5 and the other kinds 0 to 3;
  // the rest stay empty but are still sent, so the length does not vary.
  QStringList slotList(kSuggestionSlots);
  slotList[0] = QString::number(viewer.UserIDRoot);
  if (kind == TSuggestionKind::People) {
    slotList[1] = slotList[2] = QStringLiteral("0");
    slotList[3] = QStringLiteral("1");
    slotList[4] = exclusion;
    slotList[5] = AskedRows(kind, exclusion);
  } else {
    slotList[1] = QString::number(viewer.AccountID);
    slotList[2] = exclusion;
    slotList[3] = AskedRows(kind, exclusion);
  }
  return slotList;
}

core::RequestResult RequestSuggestions(core::TServerObject& server, TSuggestionKind kind,
                                       const TSuggestionViewer& viewer, const QString& exclusion) {
  return core::SendLogged(server, kCategory, Command(kind),
                          SuggestionSlots(kind, viewer, exclusion));
}

TSuggestionReply<TPersonSuggestion> ReadPeopleSuggestions(const core::Reply& reply) {
  TSuggestionReply<TPersonSuggestion> result;
  result.Count = ReplyCount(reply);
  // Below, c is indexed by place in this list and not by column number: c[2] is column 7 and c[6]
  // is column 15. Inserting a number here shifts every index after it.
  const apps::TPagedReply columns = apps::ReadColumnGroup(reply, 0, {1, 2, 7, 10, 13, 14, 15, 16});
  const auto& c = columns.Columns;
  for (int row = 0; row < columns.Rows; ++row) {
    TPersonSuggestion p;
    try {
      p.ContactID = Id(c[0][row]);
      p.ContactUserID = Id(c[1][row]);
      p.ContactAccountID = Id(c[2][row]);
      p.UserProfileImageID = Id(c[4][row]);
      p.AccountProfileImageID = Id(c[5][row]);
    } catch (const TBadLine&) {
      // Ends the reading instead of skipping the row: if the third row is bad, the first two are
      // kept and later ones are dropped. Count still holds the reply's own figure, so it can
      // differ from the number of rows.
      break;
    }
    p.InCommon = QStringLiteral("In common: ") + c[3][row];
    p.Name = c[6][row];
    // Unlike a bad id, an unreadable value here falls back to 1 and the row is kept.
    p.UserGender = core::SlotToInt(c[7][row]).value_or(1);
    result.Rows.push_back(std::move(p));
  }
  return result;
}

TSuggestionReply<TCircleSuggestion> ReadCircleSuggestions(const core::Reply& reply,
                                                          TSuggestionKind kind) {
  TSuggestionReply<TCircleSuggestion> result;
  result.Count = ReplyCount(reply);
  const bool pages = kind == TSuggestionKind::Pages;
  const QString members = pages ? QStringLiteral(" subscriber(s)") : QStringLiteral(" member(s)");
  const apps::TPagedReply columns = apps::ReadColumnGroup(reply, 0, {1, 2, 3, 4, 5, 6});
  const auto& c = columns.Columns;
  for (int row = 0; row < columns.Rows; ++row) {
    TCircleSuggestion s;
    try {
      s.ID = Id(c[4][row]);
      // Column 2 holds a user id for pages but the description for groups, so it is parsed as a
      // number only for pages.
      if (pages) s.UserID = Id(c[1][row]);
    } catch (const TBadLine&) {
      break;
    }
    s.Name = c[0][row];
    if (!pages) s.Description = c[1][row];
    s.MemberCount = c[2][row] + members;
    s.MembersList = c[3][row];
    s.ActionCount = c[5][row] + QStringLiteral(" action(s)");
    result.Rows.push_back(std::move(s));
  }
  return result;
}

int PanelRows(TSuggestionKind kind, int rowsRead, bool firstDisplay) {
  // The first display is capped at one panel step even if more rows were read; later displays take
  // all of them.
  return firstDisplay ? std::min(rowsRead, PanelStep(kind)) : rowsRead;
}

QString StripHeader(TSuggestionKind kind, int count) {
  const bool one = count == 1;
  switch (kind) {
    case TSuggestionKind::Pages:
      return one ? QStringLiteral("Page suggestion") : QStringLiteral("Pages suggestion");
    case TSuggestionKind::Groups:
      return one ? QStringLiteral("Group suggestion") : QStringLiteral("Groups suggestion");
    case TSuggestionKind::People:
      return one ? QStringLiteral("Person you may know") : QStringLiteral("Peoples you may know");
  }
  return {};
}

int StripCardsAfterStep(int shown, int total) {
  // The inner max keeps the upper bound from falling below 0, which std::clamp requires. With a
  // total of 0 or less the result is 0, and a step past the end stops at the total.
  return std::clamp(shown + kStripStep, 0, std::max(0, total));
}

}  // namespace zr::social::page::suggestions
