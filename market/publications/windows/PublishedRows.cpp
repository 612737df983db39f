// Published products rows. Only a user's switching asks for a status
// change; switches set from a reply or an answer send nothing.
#include "market/publications/windows/PublishedRows.h"

#include "core/windows/OnClick.h"
#include "market/publications/windows/StockShape.h"
#include "ui_PublishedProdRow.h"
#include "ui_PublishedPubRow.h"

namespace zr::market::published {
namespace {

// While a change runs the switch gives way to the busy indicator.
void ShowPending(QCheckBox* box, QWidget* pending, bool on) {
  box->setVisible(!on);
  pending->setVisible(on);
}

// The state counts disabled while the box shows enabled, so "0" checks it and "1" clears it. The
// switch comes back whatever the answer is. setChecked does not emit clicked, so no new request
// follows.
void ApplyAnswer(QCheckBox* box, QWidget* pending, const QString& state) {
  ShowPending(box, pending, false);
  if (state == QLatin1String("0")) box->setChecked(true);
  if (state == QLatin1String("1")) box->setChecked(false);
}

}  // namespace

// Takes only the publication's own values from the line; its product values belong to the rows
// given to AddLine.
TDataRepeaterPub::TDataRepeaterPub(const TPublishedLine& line, QWidget* parent)
    : QFrame(parent),
      ui_(std::make_unique<Ui::TPublishedPubRow>()),
      pubID_(line.PubID),
      accountID_(line.AccountID) {
  ui_->setupUi(this);
  ui_->PubName->setText(line.PubName);
  ui_->AccountName->setText(line.AccountName);
  ui_->Validity->setText(line.Validity);
  QCheckBox* const days[] = {ui_->MonDays, ui_->TursDays,  ui_->WednesDays, ui_->TuesDays,
                             ui_->FriDays, ui_->SaturDays, ui_->SunDays};
  for (size_t day = 0; day < 7; ++day) {
    days[day]->setChecked(line.Days[day]);
    // Shown only: the days are changed in the editor.
    days[day]->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  // Checked means enabled, the reverse of the box's name, so the flag is inverted here and again
  // when a click is reported.
  ui_->CheckBoxDisabled->setChecked(!line.PubDisabled);
  core::windows::OnClick(ui_->PubName, [this] { emit openRequested(); });
  connect(ui_->ModifyPub, &QPushButton::clicked, this, &TDataRepeaterPub::openRequested);
  connect(ui_->DeletePub, &QPushButton::clicked, this, &TDataRepeaterPub::deleteRequested);
  connect(ui_->CheckBoxDisabled, &QCheckBox::clicked, this, [this](bool enabled) {
    // The switch stays hidden until ApplyStatus is called, so whoever handles statusSwitched must
    // answer in the end, after a failure too. Clearing a checked box gives enabled = false and
    // emits statusSwitched(true).
    ShowPending(ui_->CheckBoxDisabled, ui_->PendingActivation, true);
    emit statusSwitched(!enabled);
  });
}

TDataRepeaterPub::~TDataRepeaterPub() = default;

QString TDataRepeaterPub::PubName() const {
  return ui_->PubName->text();
}

QLabel* TDataRepeaterPub::AccountImage() const {
  return ui_->AccountImage;
}

void TDataRepeaterPub::AddLine(TDataRepeaterProd* row) {
  // The panel becomes the row's owner, so the row is destroyed with this publication and pointers
  // to it end then.
  row->setParent(ui_->PanelProducts);
  ui_->LayoutPanelProducts->addWidget(row);
}

void TDataRepeaterPub::ApplyStatus(const QString& state) {
  ApplyAnswer(ui_->CheckBoxDisabled, ui_->PendingActivation, state);
}

TDataRepeaterProd::TDataRepeaterProd(const TPublishedLine& line, const settings::FormatSettings& fs,
                                     QWidget* parent)
    : QFrame(parent),
      ui_(std::make_unique<Ui::TPublishedProdRow>()),
      pubID_(line.PubID),
      prodID_(line.ProdID),
      pubProdID_(line.PubProdID) {
  ui_->setupUi(this);
  ui_->ProdZRID->setText(QStringLiteral("ZRID: ") + QString::number(line.ProdID));
  ui_->ProdName->setText(line.ProdName);
  ui_->ProdCost->setText(PublishedCostText(line, fs));
  ui_->CheckBoxDisabled->setChecked(!line.LineDisabled);
  // The quantity stays 0 when no stock is kept, and toInt also gives 0 for text that is no whole
  // number, so 0 alone does not mean sold out.
  if (line.StockKept) quantity_ = line.Stock.toInt();
  ui_->ProdQty->setText(PublishedQtyText(line));
  PaintStock(ui_->ProdQtyShape, StockColour(line.StockKept, line.Stock));
  ui_->CBRenewStockDaily->setChecked(line.RenewDaily);
  // Mouse clicks pass through the box, as with the market days.
  ui_->CBRenewStockDaily->setAttribute(Qt::WA_TransparentForMouseEvents);
  core::windows::OnClick(ui_->ProdImage, [this] { emit openRequested(); });
  connect(ui_->DeleteProd, &QPushButton::clicked, this, &TDataRepeaterProd::removeRequested);
  // Works as the publication's switch does: the row only reports the wish and waits for
  // ApplyStatus.
  connect(ui_->CheckBoxDisabled, &QCheckBox::clicked, this, [this](bool enabled) {
    ShowPending(ui_->CheckBoxDisabled, ui_->PendingActivation, true);
    emit statusSwitched(!enabled);
  });
}

TDataRepeaterProd::~TDataRepeaterProd() = default;

QString TDataRepeaterProd::ProdName() const {
  return ui_->ProdName->text();
}

QLabel* TDataRepeaterProd::ProdImage() const {
  return ui_->ProdImage;
}

void TDataRepeaterProd::ApplyStatus(const QString& state) {
  ApplyAnswer(ui_->CheckBoxDisabled, ui_->PendingActivation, state);
}

}  // namespace zr::market::published
