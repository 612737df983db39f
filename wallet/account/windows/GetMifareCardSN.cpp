// Card serial dialog.
#include "wallet/account/windows/GetMifareCardSN.h"

#include "core/services/CardReaderService.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/logic/DialogProvider.h"
#include "ui_GetMifareCardSN.h"

namespace zr::wallet {

// Lets the user type a card serial or read it from a card. GetMifareID runs Prepare, the modal
// loop and Result in that order; the insert button alone sets resultat_, which decides whether the
// edited text or the serial first given is returned. The cancel button only empties the edit and
// leaves the dialog open.
TGetMifareCardSN::TGetMifareCardSN(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TGetMifareCardSN>()) {
  ui_->setupUi(this);
  core::windows::PrepareDialogWindow(this);
  setWindowTitle(QStringLiteral("Zandorel Card"));
  connect(ui_->BRead, &QPushButton::clicked, this, &TGetMifareCardSN::ReadCard);
  connect(ui_->BCancel, &QPushButton::clicked, ui_->EditMifareSN, &QLineEdit::clear);
  connect(ui_->BInsert, &QPushButton::clicked, this, [this] {
    resultat_ = true;
    accept();
  });
  connect(ui_->BClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
}

TGetMifareCardSN::~TGetMifareCardSN() = default;

void TGetMifareCardSN::Prepare(const QString& SN) {
  given_ = SN;
  resultat_ = false;
  ui_->EditMifareSN->setText(SN);
}

core::records::TAllResultType TGetMifareCardSN::Result() const {
  core::records::TAllResultType result;
  result.ResultBoolean = resultat_;
  // Given "A1" and edited to "B2", inserting returns true with "B2", while closing returns false
  // with "A1".
  result.ResultString = resultat_ ? ui_->EditMifareSN->text() : given_;
  return result;
}

core::records::TAllResultType TGetMifareCardSN::GetMifareID(const QString& SN) {
  Prepare(SN);
  exec();
  return Result();
}

void TGetMifareCardSN::ReadCard() {
  // The read is called directly from the click handler, so the dialog does not react until it
  // returns. A failed read keeps the text in the edit.
  const core::records::TAllResultType read = core::services::MifareGetCardSN(false);
  if (read.ResultBoolean) {
    ui_->EditMifareSN->setText(read.ResultString);
    return;
  }
  core::windows::DialogProvider()->ShowMessage(read.Errors, QStringLiteral("Alert"), 0, 0, -1);
}

}  // namespace zr::wallet
