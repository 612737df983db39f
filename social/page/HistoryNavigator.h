// The feed's year and month navigator: one entry per year from 2012 to the
// current one; the selected year and month bound every feed request.
#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

namespace zr::social::page {

inline constexpr int kFirstHistoryYear = 2012;
inline constexpr int kNoMonth = 0;

class THistoryNavigator final {
 public:
  using TClock = std::function<QDate()>;
  explicit THistoryNavigator(TClock clock);

  // The entries for 2012 to the current year, the current year selected.
  void Build();
  int EntryCount() const { return int(years_.size()); }
  int Year(int entry) const { return years_[std::size_t(entry)]; }
  int SelectedEntry() const { return selected_; }

  // YearSelect: the month is the one asked through GoToHistoryDateDate,
  // else the current month in the current year, else January.
  void YearSelect(int entry);
  // A month above 12 changes nothing; 0 marks none.
  void HighLightHistoryMonth(int month);
  // A year without an entry changes nothing.
  void GoToHistoryDateDate(int year, int month);

  int HistoryPositionYear = 0;
  int HistoryPositionMonth = 0;
  int HighlightedMonth() const { return highlighted_; }
  // "3/2024".
  QString PositionText() const;
  static QString MonthLabel(int month);

 private:
  TClock clock_;
  std::vector<int> years_;
  std::vector<int> askedMonth_;  // the entry's float tag: a month to select, 0 none
  int selected_ = -1;
  int highlighted_ = kNoMonth;
};

}  // namespace zr::social::page
