// Publication editor line row.
#include "market/publications/windows/PublicationLineRow.h"

#include "core/services/TextHelpers.h"
#include "core/windows/OnClick.h"
#include "market/publications/windows/StockShape.h"
#include "ui_PublicationLineRow.h"

namespace zr::market::publications {

// Fills the row from one line and keeps its ids for later requests. The row sends no request
// itself: clicks on the picture, save button and tick box go out as signals.
TDataRepeaterProd::TDataRepeaterProd(const TPublicationLine& line, QWidget* parent)
    : QFrame(parent),
      ui_(std::make_unique<Ui::TPublicationLineRow>()),
      pubID_(line.PubID),
      prodID_(line.ProdID),
      pubProdID_(line.PubProdID),
      profileImageID_(line.ProdProfileImageID) {
  ui_->setupUi(this);
  ui_->ProdName->setText(line.ProdName);
  ui_->ProdCostText->setText(line.PriceText);
  ui_->EditCost->setText(line.Price);
  // A price that is no number keeps the row; the box shows it as received.
  cost_ = core::services::StrToFloatZR(line.Price).value_or(0);
  ui_->EditOrder->setText(line.Order);
  ui_->CBRenewStockDaily->setChecked(line.RenewDaily);
  ui_->ProdQtyText->setText(LineQtyText(line));
  // The quantity box shows only for a line that keeps stock. Without stock it stays hidden and
  // quantity_ is not set here; a stock text that is no whole number gives 0.
  ui_->EditQuantity->setVisible(line.StockKept);
  if (line.StockKept) {
    quantity_ = line.Stock.toInt();
    ui_->EditQuantity->setText(line.Stock);
  }
  PaintStock(ui_->ProdQtyShape, StockColour(line.StockKept, line.Stock));
  core::windows::OnClick(ui_->ProdImage, [this] { emit openRequested(); });
  connect(ui_->BSave, &QPushButton::clicked, this, &TDataRepeaterProd::saveRequested);
  // Uses clicked, not toggled, so SetSelected can tick the box from code without raising
  // selectClicked.
  connect(ui_->Select, &QCheckBox::clicked, this, &TDataRepeaterProd::selectClicked);
}

TDataRepeaterProd::~TDataRepeaterProd() = default;

QLabel* TDataRepeaterProd::ProdImage() const {
  return ui_->ProdImage;
}

bool TDataRepeaterProd::Selected() const {
  return ui_->Select->isChecked();
}

void TDataRepeaterProd::SetSelected(bool on) {
  ui_->Select->setChecked(on);
}

// Returns the texts as typed, without converting them; cost_ and quantity_ do not follow edits in
// the boxes.
TLineSave TDataRepeaterProd::ReadSave() const {
  return {pubProdID_, ui_->EditQuantity->text(), ui_->EditCost->text(), ui_->EditOrder->text(),
          ui_->CBRenewStockDaily->isChecked()};
}

void TDataRepeaterProd::SetSaving(bool on) {
  ui_->AniIndicatorItem->setVisible(on);
}

}  // namespace zr::market::publications
