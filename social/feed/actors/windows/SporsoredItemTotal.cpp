/*
 * Sets up the sponsoring total's dialog: a table with the columns Operator and Total, to which no
 * rows are added here, and a Close button that ends the dialog as rejected.
 */
#include "social/feed/actors/windows/SporsoredItemTotal.h"

#include "core/windows/DialogChrome.h"
#include "ui_SporsoredItemTotal.h"

namespace zr::social::actors {

TSporsoredItemTotal::TSporsoredItemTotal(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TSporsoredItemTotal>()) {
  ui_->setupUi(this);
  core::windows::PrepareDialogWindow(this);
  setWindowTitle(QStringLiteral("Total"));
  ui_->StringGridTotal->setColumnCount(2);
  ui_->StringGridTotal->setHorizontalHeaderLabels({"Operator", "Total"});
  connect(ui_->BClose, &QPushButton::clicked, this, &QDialog::reject);
}

TSporsoredItemTotal::~TSporsoredItemTotal() = default;

}  // namespace zr::social::actors
