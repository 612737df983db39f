// Wait window.
#include "core/windows/EcranPatienterTraitement.h"

#include "core/windows/DialogChrome.h"
#include "ui_EcranPatienterTraitement.h"

namespace zr::core::windows {

// Shows a frameless wait window whose message and optional parts are set on each Start, and passes
// a click on its cancel button on as CancelRequested, leaving the window open.
TEcranPatienterTraitement::TEcranPatienterTraitement(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TEcranPatienterTraitement>()) {
  ui_->setupUi(this);
  PrepareDialogWindow(this);
  setWindowTitle(QStringLiteral("Traitement long"));
  connect(ui_->BCancel, &QPushButton::clicked, this, &TEcranPatienterTraitement::CancelRequested);
}

TEcranPatienterTraitement::~TEcranPatienterTraitement() = default;

void TEcranPatienterTraitement::Start(const QString& message, TWaitParts parts) {
  ui_->LabelMsg->setText(message);
  // Set both ways each time, so parts shown by an earlier Start do not linger.
  ui_->Gauge1->setVisible(parts.Gauges);
  ui_->Gauge2->setVisible(parts.Gauges);
  ui_->BCancel->setVisible(parts.Cancel);
  show();
  raise();
}

void TEcranPatienterTraitement::Finish() {
  hide();
}

QString TEcranPatienterTraitement::Message() const {
  return ui_->LabelMsg->text();
}

}  // namespace zr::core::windows
