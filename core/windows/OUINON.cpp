// Yes/no dialog window.
#include "core/windows/OUINON.h"

#include <QStyle>

#include "core/windows/DialogChrome.h"
#include "core/windows/WindowStacking.h"
#include "ui_OUINON.h"

namespace zr::core::windows {

// Asks one question modally and reports the answer as a bool, from a dialog that can be reused.
// SelectAction fills it, blocks in exec and returns action_, which showEvent clears and Answer
// sets; the exec code itself is not read.
TOUINON::TOUINON(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TOUINON>()) {
  ui_->setupUi(this);
  PrepareDialogWindow(this);
  KeepInFront(this);
  resize(520, 325);
  ui_->Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(28, 28));
  connect(ui_->B_Oui, &QPushButton::clicked, this, [this] { Answer(true); });
  connect(ui_->B_Non, &QPushButton::clicked, this, [this] { Answer(false); });
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
}

TOUINON::~TOUINON() = default;

bool TOUINON::SelectAction(const QString& Texte, const QString& Header, int FontSize) {
  if (isVisible()) {
    TOUINON second;
    return second.SelectAction(Texte, Header, 0);
  }
  Prepare(Texte, Header, FontSize);
  exec();
  return action_;
}

void TOUINON::Prepare(const QString& Texte, const QString& Header, int FontSize) {
  SetMemoFontSize(ui_->MemoMSG, FontSize);
  ui_->MemoMSG->setPlainText(Texte);
  setWindowTitle(Header);
  ui_->TextZrText->setText(Header);
}

void TOUINON::Answer(bool yes) {
  action_ = yes;
  if (yes)
    accept();
  else
    reject();
}

void TOUINON::showEvent(QShowEvent* event) {
  // Clears the previous answer: after a Yes, closing the next question by the corner button, which
  // bypasses Answer, would otherwise still return true.
  action_ = false;
  QDialog::showEvent(event);
  // Set at each showing, since a reused dialog may still have its focus on the button pressed last
  // time.
  ui_->B_Non->setFocus();
}

QString TOUINON::MemoText() const {
  return ui_->MemoMSG->toPlainText();
}
QString TOUINON::HeaderText() const {
  return ui_->TextZrText->text();
}
int TOUINON::MemoFontSize() const {
  return ui_->MemoMSG->font().pixelSize();
}

}  // namespace zr::core::windows
