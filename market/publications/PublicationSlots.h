// The publication record: one field order shared by the details reply and
// the two save requests, kept as a table so loading and saving cannot drift.
#pragma once

#include <QString>
#include <array>
#include <span>

namespace zr::market {

// How a field meets its control.
enum class TPublicationKind {
  Text,      // set and read as typed
  Date,      // read-only date box, local short date format
  Weekday,   // switch: "1" on
  Disabled,  // the "Enabled" switch, inverted: "0" when on
  TagList,   // one of a market day's three parallel lists, joined with ","
  Check,     // check box: "1" checked
};

enum TPublicationField : int {
  kPubName,
  kPubStartDate,
  kPubStopDate,
  kPubStartHour,
  kPubStopHour,
  kPubStartMinute,
  kPubStopMinute,
  kPubDescription,
  kPubMonday,
  kPubTuesday,
  kPubWednesday,
  kPubThursday,
  kPubFriday,
  kPubSaturday,
  kPubSunday,
  kPubDisabled,
  kPubDoubleDateTitle,
  kPubTagNames1,
  kPubTagExpiries1,
  kPubMarketDayLabel,
  kPubTagCosts1,
  kPubTagNames2,
  kPubTagExpiries2,
  kPubTagCosts2,
  kPubHideCost,
  kPubMaxBookingDays,
  kPubMinBookingDays,
  kPubForceAmount,
  kPubMinMarketDayGap,
  kPublicationFieldCount
};

struct TPublicationSlot {
  TPublicationField Field;
  int ReplySlot;
  int SaveSlot;
  TPublicationKind Kind;
};

// Every field once, in field order.
std::span<const TPublicationSlot> TPublicationSlots();

using TPublicationRecord = std::array<QString, kPublicationFieldCount>;

}  // namespace zr::market
