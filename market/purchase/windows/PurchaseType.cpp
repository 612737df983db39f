// Purchase-type dialog.
#include "market/purchase/windows/PurchaseType.h"

#include <QCalendarWidget>

#include "core/login/Login.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/EnterButton.h"
#include "ui_PurchaseType.h"

namespace zr::market {

// Asks whether to buy directly or use the basket, and on which day. GetPurchaseType runs the
// dialog and returns what Choose stored; the caller then reads the day from MarketDay, which still
// holds the edit's date after closing.
TPurchaseType::TPurchaseType(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TPurchaseType>()) {
  ui_->setupUi(this);
  core::windows::PrepareDialogWindow(this);
  ui_->EditMarketDay->setDisplayFormat(core::Login().FormatSettings.Get().ShortDateFormat);
  ui_->EditMarketDay->calendarWidget()->setFirstDayOfWeek(Qt::Sunday);
  ui_->EditMarketDay->calendarWidget()->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
  connect(ui_->BDirectPurchase, &QPushButton::clicked, this, [this] { Choose(1); });
  connect(ui_->BAddToBasket, &QPushButton::clicked, this, [this] { Choose(2); });
  connect(ui_->BCancel, &QPushButton::clicked, this, &QDialog::reject);
  core::windows::SetEnterButton(this, ui_->BDirectPurchase);
}

TPurchaseType::~TPurchaseType() = default;

int TPurchaseType::GetPurchaseType(const QDate& MarketDay) {
  // Cancel and Esc leave this untouched, so without the reset they would return the previous
  // call's choice.
  selection_ = 0;
  ui_->EditMarketDay->setDate(MarketDay);
  exec();
  return selection_;
}

QDate TPurchaseType::MarketDay() const {
  return ui_->EditMarketDay->date();
}

void TPurchaseType::Choose(int selection) {
  // Stored before accept(), which ends the exec() in GetPurchaseType.
  selection_ = selection;
  accept();
}

}  // namespace zr::market
