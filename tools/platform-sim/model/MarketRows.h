// What the market's commands share: the items on sale with their product,
// publication and seller, and the request's days and amounts as the model
// compares them.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "tools/platform-sim/model/DemoModel.h"

namespace zr::sim::market {

// The live items: "i" the item, "pb" its publication, "p" its product, "a"
// the seller's account. An item's unit is its own, else its product's.
inline constexpr const char* kLiveItems =
    " FROM publication_items i JOIN publications pb ON pb.id = i.publication"
    " JOIN products p ON p.id = i.product JOIN accounts a ON a.id = pb.account"
    " WHERE i.status = 1 AND i.disabled = 0 AND pb.status = 1 AND pb.disabled = 0"
    " AND p.status = 1";
inline constexpr const char* kItemUnit = "COALESCE(NULLIF(i.unit, ''), p.unit)";

// True when the publication "pb" sells on the ISO day bound at each "?" (two values).
inline constexpr const char* kSellsOnDay =
    " AND ? BETWEEN COALESCE(pb.start_day, '0000-01-01') AND COALESCE(pb.stop_day, '9999-12-31')"
    " AND (CASE strftime('%w', ?) WHEN '0' THEN pb.sun WHEN '1' THEN pb.mon WHEN '2' THEN pb.tue"
    " WHEN '3' THEN pb.wed WHEN '4' THEN pb.thu WHEN '5' THEN pb.fri ELSE pb.sat END) = 1";

// A day the client sends, as ISO: "d/m/yyyy" or a date identifier
// ((year - 1) * 366 + day of the year); none for empty, "0", "-1" or junk.
std::optional<QString> RequestIsoDay(const QString& text);

// A whole count typed by the buyer: digits only, above zero.
std::optional<int> PositiveCount(const QString& text);

// An amount as the platform writes it: no decimals when it has none.
QString PriceText(double amount);

// The words of a search, each of which a row must hold.
QStringList SearchWords(const QString& text);
// "AND instr(lower(<haystack>), lower(?)) > 0" once per word.
QString WordsCondition(const QString& haystack, int words);

}  // namespace zr::sim::market
