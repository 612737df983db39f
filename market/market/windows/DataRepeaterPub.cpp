// Market publication row.
#include "market/market/windows/DataRepeaterPub.h"

#include "core/windows/OnClick.h"
#include "market/market/windows/DataRepeaterProd.h"
#include "market/market/windows/Market.h"
#include "ui_PublicationRow.h"

namespace zr::market {
namespace {

// Fills a publication's row from one search result and hands out its product rows one at a time.
// The constructor writes the seller's fields and keeps the products in pending_. BuildNextProduct
// later turns each into a row, with products_ recording how far it has got. Clicks go back to the
// market window, as a new search or as the seller's page.
void ShowDays(Ui::TDataRepeaterPub& ui, const TWeekDays& days) {
  QCheckBox* const boxes[] = {ui.MonDays, ui.TursDays,  ui.WednesDays, ui.TuesDays,
                              ui.FriDays, ui.SaturDays, ui.SunDays};
  for (int day = 0; day < 7; ++day) boxes[day]->setChecked(days[day]);
}

}  // namespace

TDataRepeaterPub::TDataRepeaterPub(TMarketPublication publication, int FirstRow,
                                   const QDate& MarketDay, TMarket& ParentForm, QWidget* parent)
    : QFrame(parent),
      ui_(std::make_unique<Ui::TDataRepeaterPub>()),
      parentForm_(ParentForm),
      pubID_(publication.PubID),
      accountID_(publication.AccountID),
      pending_(std::move(publication.Products)),
      firstRow_(FirstRow),
      marketDay_(MarketDay) {
  ui_->setupUi(this);
  ui_->PubName->setText(publication.PubName);
  ui_->AccountName->setText(publication.AccountName);
  ui_->Validity->setText(publication.Validity);
  ui_->SellerLocation->setText(publication.Location);
  ShowDays(*ui_, publication.Days);
  ui_->LayerVerified->setVisible(publication.Verified);
  ui_->DeletePub->hide();
  using core::windows::OnClick;
  OnClick(ui_->PubName, [this] { PubNameClick(); });
  OnClick(ui_->AccountName, [this] { PubAccountClick(); });
  OnClick(ui_->AccountImage, [this] { PubAccountPictureClick(); });
  connect(ui_->ModifyPub, &QPushButton::clicked, this, &TDataRepeaterPub::PubNameClick);
}

TDataRepeaterProd* TDataRepeaterPub::BuildNextProduct() {
  // The number of rows built is also the index of the next product. With firstRow_ 5 and two rows
  // built, the third product gets index 7.
  const size_t next = products_.size();
  if (next >= pending_.size()) return nullptr;
  auto* row = new TDataRepeaterProd(pending_[next], firstRow_ + int(next), marketDay_, parentForm_,
                                    ui_->PanelProducts);
  ui_->LayoutPanelProducts->addWidget(row);
  // A child added to a visible parent stays hidden until shown; before that, showing the parent
  // brings it up.
  if (isVisible()) row->show();
  products_.push_back(row);
  return row;
}

// Defined here, where the Ui type and its destructor are known; the header only declares it.
TDataRepeaterPub::~TDataRepeaterPub() = default;

void TDataRepeaterPub::PubNameClick() {
  parentForm_.SearchFor(ui_->PubName->text());
}

void TDataRepeaterPub::PubAccountClick() {
  parentForm_.SearchFor(ui_->AccountName->text());
}

void TDataRepeaterPub::PubAccountPictureClick() {
  parentForm_.OpenSellerPage(accountID_);
}

}  // namespace zr::market
