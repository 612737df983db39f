// A year entry: its text, its selected look and its click.
#include "social/page/windows/HistoryYearRow.h"

#include "core/windows/OnClick.h"
#include "ui_HistoryYearRow.h"

namespace zr::social::page {

// Builds a year entry whose click calls the handler it was given, if there is one, and whose look
// SetSelected switches between two panel styles.
THistoryYearRow::THistoryYearRow(int year, std::function<void()> onClick, QWidget* parent)
    : QFrame(parent),
      ui_(std::make_unique<Ui::HistoryYearRow>()),
      year_(year),
      onClick_(std::move(onClick)) {
  core::windows::OnClick(this, [this] {
    if (onClick_) onClick_();
  });
  ui_->setupUi(this);
  ui_->TextYear->setText(QString::number(year));
  // The row starts unselected, so its style name is set before the first selection.
  SetSelected(false);
}

THistoryYearRow::~THistoryYearRow() = default;

void THistoryYearRow::SetSelected(bool selected) {
  setProperty("styleName", selected ? "ZRPanelStyle7" : "ZRPanelStyle1");
  // An empty sheet takes the blue fill off again.
  setStyleSheet(selected ? QStringLiteral("#HistoryYearRow { background-color: #e7f0fd; }")
                         : QString());
}

}  // namespace zr::social::page
