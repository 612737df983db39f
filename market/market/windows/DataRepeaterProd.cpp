// Market product row.
#include "market/market/windows/DataRepeaterProd.h"

#include "core/login/Login.h"
#include "core/records/ReferenceLists.h"
#include "market/market/ProductTexts.h"
#include "market/market/windows/Market.h"
#include "ui_ProductRow.h"

namespace zr::market {
namespace {

QString DotStyle(TStockColour colour) {
  static const char* const names[] = {"orange", "green", "red"};
  return QStringLiteral("background: %1; border-radius: 6px;")
      .arg(QLatin1String(names[int(colour)]));
}

}  // namespace

TDataRepeaterProd::TDataRepeaterProd(const TMarketProduct& product, int CreationIndex,
                                     const QDate& MarketDay, TMarket& ParentForm, QWidget* parent)
    : QFrame(parent),
      ui_(std::make_unique<Ui::TDataRepeaterProd>()),
      product_(product),
      creationIndex_(CreationIndex),
      marketDay_(MarketDay) {
  ui_->setupUi(this);
  ui_->ProdName->setText(product_.Designation);
  ui_->ProdCost->setText(CostLine(product_, core::Login().FormatSettings.Get()));
  ui_->ProdZRID->setText(IdentifierLine(product_));
  ShowStock();
  ui_->AniIndicatorPending->hide();
  TMarket* market = &ParentForm;
  connect(ui_->BuyProd, &QPushButton::clicked, this,
          [this, market] { market->BuyProdClick(*this); });
}

TDataRepeaterProd::~TDataRepeaterProd() = default;

bool TDataRepeaterProd::OutOfStock() const {
  return product_.ManageStocks && core::SlotToInt(product_.Stock).value_or(0) == 0;
}

bool TDataRepeaterProd::Inserting() const {
  return !ui_->AniIndicatorPending->isHidden();
}

void TDataRepeaterProd::SetInserting(bool inserting) {
  ui_->AniIndicatorPending->setVisible(inserting);
}

void TDataRepeaterProd::ShowStock() {
  const TStockLine line = StockLine(product_);
  ui_->ProdQty->setText(line.Text);
  ui_->ProdQtyShape->setStyleSheet(DotStyle(line.Colour));
  ui_->ProdQtyShape->setProperty("colour", int(line.Colour));
}

}  // namespace zr::market
