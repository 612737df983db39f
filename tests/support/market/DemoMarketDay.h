// What the demo's market sells on a day, read from the demo itself: the
// expectations of the client's market walks on any weekday.
#pragma once

#include <QDate>
#include <QDateEdit>
#include <QStringList>
#include <optional>
#include <vector>

#include "market/market/windows/MarketEntryWindows.h"
#include "platform/clock/Clock.h"
#include "tools/platform-sim/PlatformSim.h"

namespace zr::test {

// An item on sale in a publication, as a market row shows it.
struct TMarketRow {
  QString PubID;
  QString PubName;
  QString ProductID;
  QString ProductName;
};

// The day in the platform's form, as the market asks for it.
inline QString MarketDayText(const QDate& day) {
  return day.toString(QStringLiteral("d/M/yyyy"));
}

// The demo's first page of market rows for `words` (none: every item) on `day`.
inline std::vector<TMarketRow> DemoMarket(sim::PlatformSim& sim, const QString& words,
                                          const QDate& day) {
  QStringList slotList(11);
  slotList[0] = words;
  slotList[1] = MarketDayText(day);
  const std::optional<QStringList> reply =
      sim.Ask(QString(), QStringLiteral("ZR_MARKET_PRODUCTS"), slotList);
  std::vector<TMarketRow> rows;
  if (!reply) return rows;
  const auto column = [&reply](int slot) {
    return reply->value(slot).split(u'`', Qt::SkipEmptyParts);
  };
  const QStringList pubs = column(3), products = column(4), pubNames = column(5),
                    names = column(16);
  for (qsizetype i = 0; i < pubs.size(); ++i)
    rows.push_back({pubs[i], pubNames.value(i), products.value(i), names.value(i)});
  return rows;
}

// The publications of the rows in their order, each once: one panel each.
inline QStringList PublicationNames(const std::vector<TMarketRow>& rows) {
  QStringList names;
  QString previous;
  for (const TMarketRow& row : rows) {
    if (row.PubID != previous) names << row.PubName;
    previous = row.PubID;
  }
  return names;
}

// The shared market lives the whole run and keeps the day it was made on; the
// cases of a table over the days share a run, so each puts it on the client's
// today, as a market made that day.
inline void PutSharedMarketOnToday() {
  market::TMarketWindows::Market()
      .findChild<QDateEdit*>(QStringLiteral("EditMarketDay"))
      ->setDate(clock::Today());
}

}  // namespace zr::test
