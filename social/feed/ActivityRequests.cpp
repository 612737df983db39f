// A page is asked through the session's cache (level 1); the check for new
// activities always goes to the platform (level 0).
#include "social/feed/ActivityRequests.h"

#include <QStringList>

#include "core/request/LoggedRequest.h"
#include "core/services/TextHelpers.h"

namespace zr::social::feed {
namespace {

// Builds the slots for the two feed questions and sends both under one command, so the slots alone
// tell a page from a check for news. Each loader lists its values in slot order, Slots pads them
// to the fixed count, and Exchange sends them and turns the reply into a TActivityReply. The
// position of a value is its meaning, so nothing may be inserted or dropped in the middle.
const QString kCategory = QStringLiteral("social");
const QString kCommand = QStringLiteral("ZR_SOCIAL_ACTIVITIES_LIST");
constexpr int kSlotCount = 15;

// Pads with empty slots but does not cut a longer list: the page's 12 values gain 3, the 10 of the
// new check gain 5.
QStringList Slots(std::initializer_list<QString> first) {
  QStringList slotList(first);
  while (slotList.size() < kSlotCount) slotList << QString();
  return slotList;
}

QString N(qint64 value) {
  return QString::number(value);
}

// Off is sent as an empty slot, not as "0".
QString Flag(bool on) {
  return on ? QStringLiteral("1") : QString();
}

std::optional<TActivityReply> Exchange(core::TServerObject& server, const QStringList& slotList,
                                       int cacheLevel) {
  core::RequestOptions options;
  options.cacheLevel = cacheLevel;
  const core::RequestResult result =
      core::SendLogged(server, kCategory, kCommand, slotList, options);
  if (!result) return std::nullopt;
  return apps::neighbours::ReadActivityReply(*result);
}

}  // namespace

std::optional<TActivityReply> LoadActivitiesPage(core::TServerObject& server,
                                                 const TActivitiesPageAsk& ask) {
  // The two QString() entries keep slots 5 and 10 in place; without them the later values would
  // shift.
  return Exchange(
      server,
      Slots({N(ask.PageAccountID), N(ask.PageUserID), N(ask.UserIDRoot), N(ask.NBActivitiesOld),
             ask.ShownIDs, QString(), N(ask.ActivityID), Flag(ask.SelfActivitiesOnly),
             N(ask.GroupID), N(ask.AccountID), QString(), core::services::ZRDate(ask.DateBound)}),
      1);
}

std::optional<TActivityReply> LoadActivitiesNew(core::TServerObject& server,
                                                const TActivitiesNewAsk& ask) {
  return Exchange(
      server,
      Slots({N(ask.AccountID), N(ask.UserIDRoot), N(ask.UserIDRoot), QStringLiteral("0"), QString(),
             N(ask.LatestSelfActivity), N(ask.ActivityID), Flag(ask.SelfActivitiesOnly),
             N(ask.GroupID), N(ask.AccountID)}),
      0);
}

QDate ActivitiesDateBound(int Year, int Month, const QDate& today) {
  // No month marked (0) bounds nothing beyond today.
  if (Month < 1 || Month > 12 || (Year == today.year() && Month == today.month())) return today;
  // Year 2024 with month 2 gives 29 February 2024; a year QDate rejects, such as 0, falls back to
  // today.
  const QDate first(Year, Month, 1);
  return first.isValid() ? QDate(Year, Month, first.daysInMonth()) : today;
}

}  // namespace zr::social::feed
