// Message box window.
#include "core/windows/Messsages.h"

#include <QStyle>
#include <QTimer>

#include "core/windows/DialogChrome.h"
#include "core/windows/WindowStacking.h"
#include "core/windows/logic/TextTranslation.h"
#include "ui_Messsages.h"

namespace zr::core::windows {

// Shows one information text at a time in a modal box that is reused from call to call.
// ShowMessage has Prepare fill the widgets and arm the countdown, blocks in exec, then lets Result
// read the memo back. The countdown only relabels the OK button: reaching zero closes nothing, and
// the result does not tell OK from the corner button.
TMesssages::TMesssages(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TMesssages>()), timerCount_(new QTimer(this)) {
  ui_->setupUi(this);
  PrepareDialogWindow(this);
  KeepInFront(this);
  resize(520, 325);
  ui_->Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(28, 28));
  connect(ui_->BOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
  connect(timerCount_, &QTimer::timeout, this, &TMesssages::CountdownTick);
}

TMesssages::~TMesssages() = default;

records::TAllResultType TMesssages::ShowMessage(const QString& Texte, const QString& Header,
                                                int FontSize, int DisCount, int MessageBip) {
  if (Texte.isEmpty()) return {};
  if (isVisible()) {
    // Refilling this box would overwrite the text still being read. The local box is not visible
    // yet, so the nested call goes straight on to its own exec and returns once that box closes.
    TMesssages second;
    second.ShowMessage(Texte, Header, FontSize, DisCount, MessageBip);
    return {};
  }
  Prepare(Texte, Header, FontSize, DisCount);
  raise();
  exec();
  return Result(Texte);
}

void TMesssages::Prepare(const QString& Texte, const QString& Header, int FontSize, int DisCount) {
  // Shown translated, so marked variables appear as their values.
  const TTextTranslation& translation = TextTranslation();
  const QString text = translation.LanguageDOVarTextTranslation(Texte).ResultString;
  const QString header = translation.LanguageDOVarTextTranslation(Header).ResultString;
  SetMemoFontSize(ui_->MemoMSG, FontSize);
  ui_->MemoMSG->setPlainText(text);
  setWindowTitle(header);
  ui_->TextZrText->setText(header);
  // Closing the box does not stop the timer, so a count left from the previous message is ended
  // here before the label is reset.
  timerCount_->stop();
  ui_->BOK->setText(QStringLiteral("OK"));
  if (DisCount > 0) {
    timerCount_->setInterval(countdownInterval_);
    disCount_ = DisCount;
    timerCount_->start();
    ui_->BOK->setText(QStringLiteral("OK - %1").arg(disCount_));
  }
}

records::TAllResultType TMesssages::Result(const QString& Texte) const {
  records::TAllResultType result;
  // The memo holds the translated text, while ResultString1 keeps the text as the caller passed
  // it.
  result.ResultString = MemoText();
  result.ResultString1 = Texte;
  return result;
}

void TMesssages::CountdownTick() {
  // With DisCount 3 the label starts at "OK - 3", the ticks make it "OK - 2" and "OK - 1", and the
  // third stops the timer and leaves a plain "OK".
  --disCount_;
  ui_->BOK->setText(QStringLiteral("OK - %1").arg(disCount_));
  if (disCount_ <= 0) {
    timerCount_->stop();
    ui_->BOK->setText(QStringLiteral("OK"));
  }
}

void TMesssages::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ui_->BOK->setFocus();
}

QString TMesssages::ButtonText() const {
  return ui_->BOK->text();
}
QString TMesssages::MemoText() const {
  return ui_->MemoMSG->toPlainText();
}
QString TMesssages::HeaderText() const {
  return ui_->TextZrText->text();
}
int TMesssages::MemoFontSize() const {
  return ui_->MemoMSG->font().pixelSize();
}
bool TMesssages::CountdownRunning() const {
  return timerCount_->isActive();
}

}  // namespace zr::core::windows
