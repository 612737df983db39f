// The inquiry menu tab.
#include "apps/menu/windows/InquiryMenuTab.h"

#include "core/windows/StripWheel.h"
#include "ui_InquiryMenuTab.h"

namespace zr::apps {
namespace {

// Builds the inquiry menu tab and connects its controls to the shared item tab, which works on a
// TInquiryMenu table. The insert icons of the columns all lead to the same InsertItem, so it does
// not matter which one is clicked.
const QString kIDsHelp = QStringLiteral(
    "Extended Format : Response:Visible:Session:MultiSelect:PopTerminalLink.\n"
    "Exple : 1:1:0:0:*zr*5*1#");

}  // namespace

TInquiryMenuTab::TInquiryMenuTab(QWidget* parent)
    : TItemTab(parent), ui_(std::make_unique<Ui::TInquiryMenuTab>()) {
  // Must run first: the wiring below takes its pointers from the controls created here.
  ui_->setupUi(this);
  core::windows::RouteStripWheel(ui_->ScrollColumns);
  // "Sub Votes" and "Hints" move only when scrolled themselves.
  WireItemTab({ui_->ListBoxItemsInquiriesLimits, ui_->EditInsertItemInquiryLimit, ui_->EditInsertID,
               ui_->ImageUpdate, ui_->ImageCancel, false});
  for (QToolButton* insert :
       {ui_->ImageInsertItem, ui_->ImageInsertID, ui_->ImageInsertSubInquiry,
        ui_->ImageInsertSubVote, ui_->ImageInsertLimit, ui_->ImageInsertActivity,
        ui_->ImageInsertDescription, ui_->ImageInsertCost, ui_->ImageInsertLink,
        ui_->ImageInsertImageID, ui_->ImageInsertHint})
    connect(insert, &QToolButton::clicked, this, &TInquiryMenuTab::InsertItem);
  connect(ui_->ImageHelpIDs, &QToolButton::clicked, this,
          [] { TItemColumns::ShowPlainMessage(kIDsHelp); });
}

// Placed where the Ui type is complete, as the unique_ptr's deletion requires.
TInquiryMenuTab::~TInquiryMenuTab() = default;

}  // namespace zr::apps
