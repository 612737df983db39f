// A year entry: its text, its selected look and its click.
#include "social/page/windows/HistoryYearRow.h"

#include <QMouseEvent>

#include "ui_HistoryYearRow.h"

namespace zr::social::page {

THistoryYearRow::THistoryYearRow(int year, std::function<void()> onClick, QWidget* parent)
    : QFrame(parent),
      ui_(std::make_unique<Ui::HistoryYearRow>()),
      year_(year),
      onClick_(std::move(onClick)) {
  ui_->setupUi(this);
  ui_->TextYear->setText(QString::number(year));
  SetSelected(false);
}

THistoryYearRow::~THistoryYearRow() = default;

void THistoryYearRow::SetSelected(bool selected) {
  setProperty("styleName", selected ? "ZRPanelStyle7" : "ZRPanelStyle1");
  setStyleSheet(selected ? QStringLiteral("#HistoryYearRow { background-color: #e7f0fd; }")
                         : QString());
}

void THistoryYearRow::mousePressEvent(QMouseEvent* event) {
  QFrame::mousePressEvent(event);
  if (event->button() == Qt::LeftButton && onClick_) onClick_();
}

}  // namespace zr::social::page
