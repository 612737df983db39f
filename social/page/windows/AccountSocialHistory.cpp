// The feed navigator's rows: a year entry per year from 2012, the month
// selector under the selected year, the position text.
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/home/windows/Swallowed.h"
#include "core/windows/ScrollToFocus.h"
#include "social/page/PanelRow.h"
#include "social/page/windows/AccountSocialForm.h"
#include "social/page/windows/HistoryYearRow.h"
#include "ui_AccountSocialForm.h"

namespace zr::social::page {

using core::home::Swallowed;

void TAccountSocialForm::ConnectMonths() {
  for (int month = 1; month <= 12; ++month) {
    auto* panel = static_cast<QPushButton*>(monthPanels_[std::size_t(month - 1)]);
    panel->setProperty("tag", month);
    // The style's button width would push the third month out of the column.
    panel->setMinimumWidth(1);
    connect(panel, &QPushButton::clicked, this, [this, month] { MonthClick(month); });
  }
}

void TAccountSocialForm::BuildHistory() {
  TZRSession& session = Session();
  for (TRowPtr& row : session.DataRepeaterHistoryYear) FreeRow(row, true);
  session.DataRepeaterHistoryYear.clear();
  navigator_.Build();
  auto* layout = static_cast<QVBoxLayout*>(ui_->HistoryYears->layout());
  for (int entry = 0; entry < navigator_.EntryCount(); ++entry)
    Swallowed([&] {
      auto* row = new THistoryYearRow(
          navigator_.Year(entry), [this, entry] { YearSelect(entry, true); }, ui_->HistoryYears);
      layout->addWidget(row);
      row->show();
      session.DataRepeaterHistoryYear.push_back(PanelRow(row));
    });
  session.NBAHistoryYear = int(session.DataRepeaterHistoryYear.size()) - 1;
  ShowMonthSelector();
}

void TAccountSocialForm::YearSelect(int entry, bool clicked) {
  Swallowed([&] {
    navigator_.YearSelect(entry);
    ShowMonthSelector();
    if (!clicked) return;
    core::windows::ScrollToTop(ui_->ScrollBoxForm);
    ActionLoadActivitiesList();
  });
}

// The selected year's look, the month selector under it, the position text.
void TAccountSocialForm::ShowMonthSelector() {
  const TZRSession& session = Session();
  const int selected = navigator_.SelectedEntry();
  QWidget* selectedRow = nullptr;
  for (std::size_t i = 0; i < session.DataRepeaterHistoryYear.size(); ++i)
    if (auto* held = dynamic_cast<TPanelRow*>(session.DataRepeaterHistoryYear[i].get()))
      if (auto* row = held->As<THistoryYearRow>()) {
        row->SetSelected(int(i) == selected);
        if (int(i) == selected) selectedRow = row;
      }
  auto* layout = static_cast<QVBoxLayout*>(ui_->HistoryYears->layout());
  QWidget* selector = ui_->FlowLayoutHistoryMonthSelector;
  layout->removeWidget(selector);
  // Placed by its year's row, never by the year's number: the column may hold
  // fewer rows than the navigator has years (a released session's), and a
  // place past the layout's end corrupts it.
  const int rowAt = selectedRow ? layout->indexOf(selectedRow) : -1;
  if (rowAt >= 0) layout->insertWidget(rowAt + 1, selector);
  selector->setVisible(rowAt >= 0);
  HighLightHistoryMonth(navigator_.HistoryPositionMonth);
  ui_->TextHistoryPos->setText(navigator_.PositionText());
}

void TAccountSocialForm::HighLightHistoryMonth(int Month) {
  if (Month < 0 || Month > 12) return;
  navigator_.HighLightHistoryMonth(Month);
  for (int month = 1; month <= 12; ++month) {
    QWidget* panel = monthPanels_[std::size_t(month - 1)];
    const bool marked = month == Month;
    panel->setProperty("styleName", marked ? "ZRPanelStyle16" : "ZRPanelStyle1");
    panel->setStyleSheet(marked ? QStringLiteral("font-weight: bold; background-color: #e7f0fd;")
                                : QString());
  }
  ui_->TextHistoryPos->setText(navigator_.PositionText());
}

void TAccountSocialForm::MonthClick(int Month) {
  Swallowed([&] {
    HighLightHistoryMonth(Month);
    core::windows::ScrollToTop(ui_->ScrollBoxForm);
    ActionLoadActivitiesList();
  });
}

void TAccountSocialForm::GoToHistoryDateDate(int Year, int Month) {
  Swallowed([&] {
    navigator_.GoToHistoryDateDate(Year, Month);
    ShowMonthSelector();
  });
}

void TAccountSocialForm::PanelHistoryPosClick() {
  QWidget* panel = ui_->PanelHistorySupport;
  // Anywhere but where it was slid to, the layout has placed it: that is its home now, as
  // the columns beside it may have changed width since the page showed.
  const bool home = panel->x() != historySlidX_;
  if (home) historyHomeX_ = panel->x();
  historySlidX_ = home ? panel->x() + panel->width() + 8 : -1;
  panel->move(home ? historySlidX_ : int(historyHomeX_), panel->y());
  panel->setProperty("styleName", home ? "ZRPanelStyle9" : "ZRPanelStyle0");
}

}  // namespace zr::social::page
