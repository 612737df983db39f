// The "Most popular" strip.
#include "market/market/windows/MarketSelection.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/OnClick.h"
#include "ui_SelectionRow.h"

namespace zr::market {

// Fills a narrow column with one row per product the server returns. A load empties the column,
// shows the indicator and starts a request task; its reply is turned into rows, each with its own
// picture request. The strip passes a row's click on as its own signal, carrying the product. The
// loading flag spans the whole task, so a second load asked for meanwhile does nothing.
inline constexpr int kStripThumbnail = 4;
inline constexpr int kStripItemType = 3;

// A product that is not valid still gets a row, but a hidden one without a click handler.
TDataRepeaterSelection::TDataRepeaterSelection(const TSelectionProduct& product, int DisplayIndex,
                                               QWidget* parent)
    : QFrame(parent),
      ui_(std::make_unique<Ui::TDataRepeaterSelection>()),
      product_(product),
      displayIndex_(DisplayIndex) {
  ui_->setupUi(this);
  ui_->TextDescription->setText(product.Designation);
  setVisible(product.Valid);
  // Its picture and text pass their clicks up: the row is one stop.
  if (product.Valid) core::windows::OnClick(this, [this] { emit clicked(product_); });
}

TDataRepeaterSelection::~TDataRepeaterSelection() = default;

QLabel* TDataRepeaterSelection::Photo() const {
  return ui_->Photo;
}

TMarketSelection::TMarketSelection(core::home::TPictureLoader pictures, QWidget* parent)
    : QFrame(parent), pictures_(std::move(pictures)) {
  setObjectName(QStringLiteral("PanelProdSelection"));
  setFixedWidth(156);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(1, 1, 1, 1);
  auto* header = new QLabel(QStringLiteral("Most popular"), this);
  header->setStyleSheet(QStringLiteral("font-weight: bold;"));
  layout->addWidget(header);
  indicator_ = new QLabel(QStringLiteral("Loading…"), this);
  indicator_->setObjectName(QStringLiteral("AniIndicatorMostSocial"));
  indicator_->hide();
  layout->addWidget(indicator_);
  rowsLayout_ = new QVBoxLayout;
  layout->addLayout(rowsLayout_);
  layout->addStretch(1);
}

void TMarketSelection::ActionLoadSelection() {
  if (loading_) return;
  loading_ = true;
  // Rows go through deleteLater because a load may start while a row's click signal is still being
  // handled; clearing the vector at once keeps Rows() free of dying rows.
  for (auto it = rows_.rbegin(); it != rows_.rend(); ++it) (*it)->deleteLater();
  rows_.clear();
  indicator_->show();
  const core::TSessionIdentity id = core::Login().Identity.Get();
  core::StartRequestTask(
      this,
      [account = id.AccountID, root = id.UserIDRoot](core::TServerObject& server) {
        return ReadProductsSelection(RequestProductsSelection(server, account, root));
      },
      [](TMarketSelection& strip, std::optional<std::vector<TSelectionProduct>> products) {
        // Without a value no row is added, and since the old rows are already gone the strip stays
        // empty until another load.
        if (products) strip.DisPlaySelection(std::move(*products));
      },
      [](TMarketSelection& strip) {
        strip.loading_ = false;
        strip.indicator_->hide();
      });
}

void TMarketSelection::DisPlaySelection(std::vector<TSelectionProduct> products) {
  for (const TSelectionProduct& product : products) {
    // The vector's size before the push is the row's index, and hidden rows count too: if the
    // second of three products is invalid, the third still gets DisplayIndex 2.
    auto* row = new TDataRepeaterSelection(product, int(rows_.size()), this);
    connect(row, &TDataRepeaterSelection::clicked, this, &TMarketSelection::productClicked);
    rowsLayout_->addWidget(row);
    rows_.push_back(row);
    if (!product.Valid) continue;
    core::home::TPictureAsk picture;
    picture.ItemID = product.ProdID;
    picture.ItemType = kStripItemType;
    picture.ThumbNumber = kStripThumbnail;
    picture.ImageID = product.ProfileImageID;
    picture.Placeholder = -1;
    pictures_(row->Photo(), picture);
  }
}

}  // namespace zr::market
