// A relation row: its look comes from the list's rules; its buttons call
// the window, which runs the row's requests.
#include "social/relations/windows/DataRepeaterContacts.h"

#include "ui_DataRepeaterContacts.h"

namespace zr::social::relations {
namespace {

QString ArrowText(TRowArrow arrow) {
  switch (arrow) {
    case TRowArrow::SentGreen:
      return QStringLiteral("<span style=\"color:#2e9d3a\">&#x2192;</span>");
    case TRowArrow::ReceivedRed:
      return QStringLiteral("<span style=\"color:#d0312d\">&#x2190;</span>");
    case TRowArrow::None:
      break;
  }
  return {};
}

}  // namespace

TDataRepeaterContacts::TDataRepeaterContacts(TRelationList list, TRelationRecord record,
                                             const TRowHandlers& handlers, QWidget* parent)
    : QFrame(parent),
      ui_(std::make_unique<Ui::DataRepeaterContacts>()),
      list_(list),
      record_(std::move(record)),
      look_(RowLook(list_, record_)) {
  ui_->setupUi(this);
  ApplyLook();
  // The initial state is set above, so only the user's changes reach here.
  connect(ui_->CheckBoxEnabled, &QCheckBox::toggled, this, [this, h = handlers.Switched] {
    if (h) h(*this);
  });
  connect(ui_->BAction, &QPushButton::clicked, this, [this, h = handlers.Action] {
    if (h) h(*this);
  });
  connect(ui_->BMessage, &QPushButton::clicked, this, [this, h = handlers.Message] {
    if (h) h(*this);
  });
}

TDataRepeaterContacts::~TDataRepeaterContacts() = default;

void TDataRepeaterContacts::ApplyLook() {
  ui_->LabelContactLogin->setText(record_.Name);
  ui_->LabelContactInfos->setText(look_.Info);
  ui_->ShapeStatus->setVisible(list_ == TRelationList::Confirmed && record_.Online);
  ui_->ImageDirection->setText(ArrowText(look_.Arrow));
  ui_->ImageDirection->setVisible(look_.Arrow != TRowArrow::None);
  ui_->BAction->setText(look_.ActionText);
  ui_->BAction->setVisible(look_.Action != TRowAction::None);
  ui_->CheckBoxEnabled->setChecked(look_.SwitchOn);
  ui_->CheckBoxEnabled->setVisible(look_.SwitchShown);
}

bool TDataRepeaterContacts::SwitchOn() const {
  return ui_->CheckBoxEnabled->isChecked();
}

void TDataRepeaterContacts::SetPending(bool on) {
  ui_->PendingImage->setVisible(on);
}

void TDataRepeaterContacts::ShowSwitch() {
  ui_->CheckBoxEnabled->show();
}

}  // namespace zr::social::relations
