// The field, reply slot and save slot of every publication field. The
// description and the weekdays do not follow "save = reply + 2": the
// platform's save puts the weekdays right after the minutes.
#include "market/publications/PublicationSlots.h"

namespace zr::market {
namespace {

using K = TPublicationKind;

constexpr std::array<TPublicationSlot, kPublicationFieldCount> kSlots{{
    {kPubName, 0, 2, K::Text},
    {kPubStartDate, 1, 3, K::Date},
    {kPubStopDate, 2, 4, K::Date},
    {kPubStartHour, 3, 5, K::Text},
    {kPubStopHour, 4, 6, K::Text},
    {kPubStartMinute, 5, 7, K::Text},
    {kPubStopMinute, 6, 8, K::Text},
    {kPubDescription, 7, 16, K::Text},
    {kPubMonday, 8, 9, K::Weekday},
    {kPubTuesday, 9, 10, K::Weekday},
    {kPubWednesday, 10, 11, K::Weekday},
    {kPubThursday, 11, 12, K::Weekday},
    {kPubFriday, 12, 13, K::Weekday},
    {kPubSaturday, 13, 14, K::Weekday},
    {kPubSunday, 14, 15, K::Weekday},
    {kPubDisabled, 15, 17, K::Disabled},
    {kPubDoubleDateTitle, 16, 18, K::Text},
    {kPubTagNames1, 17, 19, K::TagList},
    {kPubTagExpiries1, 18, 20, K::TagList},
    {kPubMarketDayLabel, 19, 21, K::Text},
    {kPubTagCosts1, 20, 22, K::TagList},
    {kPubTagNames2, 21, 23, K::TagList},
    {kPubTagExpiries2, 22, 24, K::TagList},
    {kPubTagCosts2, 23, 25, K::TagList},
    {kPubHideCost, 24, 26, K::Check},
    {kPubMaxBookingDays, 25, 27, K::Text},
    {kPubMinBookingDays, 26, 28, K::Text},
    {kPubForceAmount, 27, 29, K::Check},
    {kPubMinMarketDayGap, 28, 30, K::Text},
}};

}  // namespace

std::span<const TPublicationSlot> TPublicationSlots() {
  return kSlots;
}

}  // namespace zr::market
