// Basket row.
#include "market/purchase/windows/BasketRow.h"

#include <QEvent>

#include "core/records/DateIdentifiers.h"
#include "ui_BasketRow.h"

namespace zr::market {

// Shows one pending purchase and reports what the buyer does with it through signals; it sends no
// request itself. The constructor copies the row into the widgets once, and from then on the
// answers are read from the edit boxes, so Row() keeps the answers as they were loaded. SetRemoved
// and SetBought record how the row left the basket and decide whether it stays in view.
TDataRepeater::TDataRepeater(const TBasketRow& row, int DisplayIndex, QWidget* parent)
    : QFrame(parent),
      ui_(std::make_unique<Ui::TDataRepeater>()),
      row_(row),
      displayIndex_(DisplayIndex) {
  ui_->setupUi(this);
  busy_ = core::windows::TBusyState(ui_->AniIndicatorPending);
  ui_->ProdName->setText(row_.ProdName);
  ui_->ProdCost->setText(row_.Cost + QLatin1Char(' ') + row_.Currency);
  ui_->ProdQuantity->setText(QString::number(row_.Quantity) + QLatin1Char(' ') + row_.Unit);
  // A date that can't be converted is shown as the platform wrote it.
  ui_->TextMarketDay->setText(core::GetZRDateToLocalDate(row_.MarketDay).value_or(row_.MarketDay));
  ui_->ActionDateTime->setText(
      core::GetZRDateTimeToLocalDateTime(row_.ActionDateTime).value_or(row_.ActionDateTime));
  ui_->TextMessage->hide();
  ui_->AniIndicatorPending->hide();
  const struct {
    QLabel* label;
    QLineEdit* box;
    QString text, answer;
  } answers[] = {{ui_->TextID1, ui_->EditID1, row_.Label1, row_.Answer1},
                 {ui_->TextID2, ui_->EditID2, row_.Label2, row_.Answer2}};
  for (const auto& a : answers) {
    a.label->setText(a.text);
    a.label->setVisible(!a.text.isEmpty());
    // A question without a label hides its box, which also makes MissingAnswer pass over it.
    a.box->setVisible(!a.text.isEmpty());
    a.box->setText(a.answer);
    a.box->installEventFilter(this);
    // textEdited is emitted for typing but not for setText, so filling a box from code doesn't
    // count as an answer.
    connect(a.box, &QLineEdit::textEdited, this, &TDataRepeater::answerClicked);
  }
  connect(ui_->BPay, &QPushButton::clicked, this, &TDataRepeater::buyClicked);
  connect(ui_->BRemove, &QPushButton::clicked, this, &TDataRepeater::removeClicked);
}

TDataRepeater::~TDataRepeater() = default;

QString TDataRepeater::Answer1() const {
  return ui_->EditID1->text();
}

QString TDataRepeater::Answer2() const {
  return ui_->EditID2->text();
}

QString TDataRepeater::MissingAnswer() const {
  for (const auto& [label, box] :
       {std::pair{ui_->TextID1, ui_->EditID1}, {ui_->TextID2, ui_->EditID2}})
    if (!box->isHidden() && box->text().isEmpty())
      return QLatin1Char('[') + label->text() + QStringLiteral("] missing...");
  return {};
}

void TDataRepeater::ShowMessage(const QString& text) {
  ui_->TextMessage->setText(text);
  ui_->TextMessage->show();
}

void TDataRepeater::SetRemoved() {
  removed_ = true;
  // A bought row stays in view even if its removal is reported afterwards.
  if (!bought_) hide();
}

void TDataRepeater::SetBought(const QString& message) {
  bought_ = true;
  removed_ = true;
  ShowMessage(message);
  ui_->BPay->hide();
  ui_->BRemove->hide();
  ui_->EditID1->setReadOnly(true);
  ui_->EditID2->setReadOnly(true);
}

// Focus alone is no change: it comes back to a box after every message, a
// save's answer included.
bool TDataRepeater::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) emit answerClicked();
  // The click is only observed and still reaches the box.
  return QFrame::eventFilter(watched, event);
}

}  // namespace zr::market
