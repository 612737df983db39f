// Market product row.
#include "market/market/windows/DataRepeaterProd.h"

#include "core/login/Login.h"
#include "core/records/ReferenceLists.h"
#include "core/windows/OnClick.h"
#include "market/market/ProductTexts.h"
#include "market/market/windows/Market.h"
#include "market/neighbours/PictureStrips.h"
#include "ui_ProductRow.h"

namespace zr::market {
namespace {

// Shows one market product as a row. The constructor fills the texts, the stock dot and the photo
// strip from the row's own copy of the product; the counters come later through
// ShowCountersPending and ShowCounters. Clicks are passed to the TMarket form with the row as
// argument, so the form must outlive its rows.
QString DotStyle(TStockColour colour) {
  // Indexed by the value of TStockColour, so the order must match it: Orange 0, Green 1, Red 2.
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
      marketDay_(MarketDay),
      parentForm_(ParentForm) {
  // Creates the widgets, so it must come before any use of them.
  ui_->setupUi(this);
  ui_->ProdName->setText(product_.Designation);
  ui_->ProdCost->setText(CostLine(product_, core::Login().FormatSettings.Get()));
  ui_->ProdZRID->setText(IdentifierLine(product_));
  ShowStock();
  // Makes Inserting() start as false.
  ui_->AniIndicatorPending->hide();
  TMarket* market = &ParentForm;
  // With the row as context object, Qt drops the connection when the row is destroyed.
  connect(ui_->BuyProd, &QPushButton::clicked, this,
          [this, market] { market->BuyProdClick(*this); });
  connect(ui_->CommentsProd, &QPushButton::clicked, this,
          [this, market] { market->CommentsClick(*this); });
  connect(ui_->FansProd, &QPushButton::clicked, this,
          [this, market] { market->FansAction(*this); });
  connect(ui_->BFansCount, &QPushButton::clicked, this,
          [this, market] { market->FansList(*this); });
  for (QWidget* opens :
       {static_cast<QWidget*>(ui_->ProdImage), static_cast<QWidget*>(ui_->ProdName)})
    core::windows::OnClick(opens, [this] { parentForm_.CommentsClick(*this); });
  // Counters arrive one by one after the rows stand; with fixed sizes a new
  // count repaints its button instead of laying out every row again.
  for (QPushButton* button : {ui_->CommentsProd, ui_->FansProd, ui_->BFansCount})
    button->setFixedSize(button->fontMetrics().horizontalAdvance(QStringLiteral("Exit Fans")) + 16,
                         button->sizeHint().height());
  ShowPhotoStrip();
}

void TDataRepeaterProd::ShowPhotoStrip() {
  const auto& strips = neighbours::PictureStrips();
  // Without other photos or an installed strip maker the row simply has no strip.
  if (product_.OtherPhotos.isEmpty() || !strips) return;
  neighbours::TImagesTagsAsk ask;
  ask.TagsHeaderID = product_.ProdID;
  ask.TagsIDs = product_.OtherPhotos;
  photoStrip_ = strips(ui_->PanelProdTexts, ask);
  auto* panel = qobject_cast<QWidget*>(photoStrip_->PanelZRTags());
  // Without a widget to lay out, the strip object is kept but its pictures are not built.
  if (!panel) return;
  panel->setFixedHeight(72);
  photoStrip_->SetComment(QStringLiteral("More photos"));
  photoStrip_->BuildTagsImages();
  ui_->LayoutPanelProdTexts->addWidget(panel);
}

void TDataRepeaterProd::ShowCounters(const TRowCounters& counters) {
  counters_ = counters;
  ui_->CommentsProd->setText(QString::number(counters.CommentsCount));
  ui_->BFansCount->setText(QString::number(counters.FansCount));
  // The text names what a click will do, not the present state: 0 means not yet a fan and offers
  // "Join Fans".
  ui_->FansProd->setText(counters.YouAreFan == 0 ? QStringLiteral("Join Fans")
                                                 : QStringLiteral("Exit Fans"));
}

// Changes the texts only; counters_ keeps its last values.
void TDataRepeaterProd::ShowCountersPending() {
  for (QPushButton* button : {ui_->CommentsProd, ui_->FansProd, ui_->BFansCount})
    button->setText(QStringLiteral("..."));
}

// Defined here, where the Ui type is complete, as the unique_ptr needs to delete it.
TDataRepeaterProd::~TDataRepeaterProd() = default;

bool TDataRepeaterProd::OutOfStock() const {
  // An unmanaged stock is never out; a managed one whose text does not read counts as 0 and is
  // out.
  return product_.ManageStocks && core::SlotToInt(product_.Stock).value_or(0) == 0;
}

bool TDataRepeaterProd::Inserting() const {
  // Tests isHidden because isVisible is also false while a parent is hidden, which would make a
  // running insertion look finished.
  return !ui_->AniIndicatorPending->isHidden();
}

void TDataRepeaterProd::SetInserting(bool inserting) {
  ui_->AniIndicatorPending->setVisible(inserting);
}

void TDataRepeaterProd::ShowStock() {
  const TStockLine line = StockLine(product_);
  ui_->ProdQty->setText(line.Text);
  ui_->ProdQtyShape->setStyleSheet(DotStyle(line.Colour));
  // Keeps the colour readable as a number without parsing the style sheet.
  ui_->ProdQtyShape->setProperty("colour", int(line.Colour));
}

}  // namespace zr::market
