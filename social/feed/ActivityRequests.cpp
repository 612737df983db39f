// Both exchanges are sent uncached: they change the platform's state.
#include "social/feed/ActivityRequests.h"

#include <QStringList>

#include "core/request/LoggedRequest.h"

namespace zr::social::feed {
namespace {

const QString kCategory = QStringLiteral("social");

QStringList Slots(int count, std::initializer_list<QString> first) {
  QStringList slotList(first);
  while (slotList.size() < count) slotList << QString();
  return slotList;
}

}  // namespace

std::optional<QStringList> LoadActivitiesPage(core::TServerObject& server,
                                              const TActivitiesPageAsk& ask) {
  // The platform's date form: day/month/year without leading zeros.
  const QString bound = QStringLiteral("%1/%2/%3")
                            .arg(ask.DateBound.day())
                            .arg(ask.DateBound.month())
                            .arg(ask.DateBound.year());
  core::RequestOptions options;
  options.cacheLevel = 1;
  const core::RequestResult result = core::SendLogged(
      server, kCategory, QStringLiteral("ZR_SOCIAL_ACTIVITIES_LIST"),
      Slots(15, {QString::number(ask.PageAccountID), QString::number(ask.PageUserID),
                 QString::number(ask.UserIDRoot), QString::number(ask.NBActivitiesOld),
                 ask.ShownIDs, QString(), QString::number(ask.ActivityID),
                 ask.SelfActivitiesOnly ? QStringLiteral("1") : QString(),
                 QString::number(ask.GroupID), QString::number(ask.AccountID), QString(), bound}),
      options);
  if (!result) return std::nullopt;
  return result->Slots();
}

QDate ActivitiesDateBound(int Year, int Month, const QDate& today) {
  // No month marked (0) bounds nothing beyond today.
  if (Month < 1 || Month > 12 || (Year == today.year() && Month == today.month())) return today;
  const QDate first(Year, Month, 1);
  return first.isValid() ? QDate(Year, Month, first.daysInMonth()) : today;
}

}  // namespace zr::social::feed
