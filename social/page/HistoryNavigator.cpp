// Year and month selection of the feed navigator.
#include "social/page/HistoryNavigator.h"

#include <array>

namespace zr::social::page {

THistoryNavigator::THistoryNavigator(TClock clock) : clock_(std::move(clock)) {}

void THistoryNavigator::Build() {
  const int current = clock_().year();
  years_.clear();
  for (int year = kFirstHistoryYear; year <= current; ++year) years_.push_back(year);
  // Runs parallel to years_, so that YearSelect can index both by entry; rebuilding drops months
  // asked earlier.
  askedMonth_.assign(years_.size(), kNoMonth);
  selected_ = -1;
  // A clock set before 2012 yields no entries, and the selection then stays at -1.
  if (!years_.empty()) YearSelect(EntryCount() - 1);
}

void THistoryNavigator::YearSelect(int entry) {
  if (entry < 0 || entry >= EntryCount()) return;
  selected_ = entry;
  HistoryPositionYear = Year(entry);
  const QDate today = clock_();
  // Held by reference because the asked month is used up here: after GoToHistoryDateDate(2015, 3)
  // the entry opens on March, but selecting it again later falls back to its default month.
  int& asked = askedMonth_[std::size_t(entry)];
  int month = HistoryPositionYear == today.year() ? today.month() : 1;
  if (asked != kNoMonth) month = asked;
  asked = kNoMonth;
  HighLightHistoryMonth(month);
}

void THistoryNavigator::HighLightHistoryMonth(int month) {
  // Zero passes and clears the highlight and the position's month.
  if (month < 0 || month > 12) return;
  highlighted_ = month;
  HistoryPositionMonth = month;
}

void THistoryNavigator::GoToHistoryDateDate(int year, int month) {
  for (int i = 0; i < EntryCount(); ++i) {
    if (Year(i) != year) continue;
    // Must be stored before YearSelect, which reads and clears it. A month of 0 equals kNoMonth
    // and so gives the default month.
    askedMonth_[std::size_t(i)] = month;
    YearSelect(i);
    return;
  }
}

QString THistoryNavigator::PositionText() const {
  return QString::number(HistoryPositionMonth) + u'/' + QString::number(HistoryPositionYear);
}

QString THistoryNavigator::MonthLabel(int month) {
  static const std::array<const char*, 12> labels = {"Jan",  "Feb", "Mar",  "Apr", "May", "June",
                                                     "July", "Aug", "Sept", "Oct", "Now", "Dec"};
  // Months count from 1 and the array from 0; 0 and 13 give an empty label.
  if (month < 1 || month > 12) return {};
  return QString::fromLatin1(labels[std::size_t(month - 1)]);
}

}  // namespace zr::social::page
