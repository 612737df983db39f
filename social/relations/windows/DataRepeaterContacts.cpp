// A relation row: its look comes from the list's rules; its buttons call
// the window, which runs the row's requests.
#include "social/relations/windows/DataRepeaterContacts.h"

#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/windows/OnClick.h"
#include "ui_DataRepeaterContacts.h"

namespace zr::social::relations {
namespace {

// The row form's least height.
constexpr int kLeastHeight = 76;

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
  // The picture and the name open as the row does.
  ui_->ImageLeft->setAttribute(Qt::WA_TransparentForMouseEvents);
  ui_->LabelContactLogin->setAttribute(Qt::WA_TransparentForMouseEvents);
  if (handlers.Open) core::windows::OnClick(this, [this, h = handlers.Open] { h(*this); });
  ApplyLook();
  // The look sets the switch quietly, so only the user's changes reach here.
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
  {
    // Only the user's clicks reach the handler.
    const QSignalBlocker quiet(ui_->CheckBoxEnabled);
    ui_->CheckBoxEnabled->setChecked(look_.SwitchOn);
  }
  ui_->CheckBoxEnabled->setVisible(look_.SwitchShown);
}

bool TDataRepeaterContacts::SwitchOn() const {
  return ui_->CheckBoxEnabled->isChecked();
}

core::home::TPictureAsk TDataRepeaterContacts::PictureAsk() const {
  core::home::TPictureAsk ask;
  ask.ItemID = record_.ContactUserID;
  ask.ItemType = 2;
  ask.ThumbNumber = 1;
  ask.ImageID = record_.UserProfileImageID;
  ask.DisplayLoading = true;
  ask.Placeholder = -1;
  return ask;
}

void TDataRepeaterContacts::SetPending(bool on) {
  ui_->PendingImage->setVisible(on);
}

void TDataRepeaterContacts::Bind(const TRelationRecord& record, const TRowState& state) {
  record_ = record;
  look_ = RowLook(list_, record_);
  // The previous record's picture never stands for this one while it loads.
  ui_->ImageLeft->clear();
  ApplyLook();
  ApplyState(state);
}

void TDataRepeaterContacts::ApplyState(const TRowState& state) {
  {
    const QSignalBlocker quiet(ui_->CheckBoxEnabled);
    ui_->CheckBoxEnabled->setChecked(state.SwitchOn.value_or(look_.SwitchOn));
  }
  ui_->CheckBoxEnabled->setVisible(look_.SwitchShown && !state.SwitchHidden);
  ui_->BAction->setVisible(look_.Action != TRowAction::None && !state.ActionHidden);
  ui_->PendingImage->setVisible(state.Pending);
}

void TDataRepeaterContacts::SetStrips(std::unique_ptr<page::IDataRepeaterImagesTags> people,
                                      std::unique_ptr<page::IDataRepeaterImagesTags> photos) {
  people_ = std::move(people);
  photos_ = std::move(photos);
  // Under the texts, before the buttons' strip; each keeps the height it built.
  int at = ui_->LayoutTexts->indexOf(ui_->PanelContactBottom);
  for (page::IDataRepeaterImagesTags* strip : {people_.get(), photos_.get()}) {
    auto* panel = strip ? qobject_cast<QWidget*>(strip->PanelZRTags()) : nullptr;
    if (!panel) continue;
    panel->setMinimumHeight(panel->height());
    ui_->LayoutTexts->insertWidget(at++, panel);
  }
  // The strips change what the row holds: the list asks its height again.
  updateGeometry();
}

int TDataRepeaterContacts::heightForWidth(int width) const {
  return std::max(kLeastHeight, layout()->totalHeightForWidth(width));
}

void TDataRepeaterContacts::ShowResult(TSearchResult result, const QString& actionText) {
  isResult_ = true;
  // A relation row's fixed height would cap the result at its one-line
  // hint: the list gives it the height its width wraps its texts to.
  QSizePolicy grows = sizePolicy();
  grows.setVerticalPolicy(QSizePolicy::Preferred);
  setSizePolicy(grows);
  SetStrips(nullptr, nullptr);
  result_ = std::move(result);
  look_ = {};
  record_ = {};
  record_.ContactUserID = result_.ContactUserID;
  record_.ContactAccountID = result_.ContactAccountID;
  record_.UserProfileImageID = result_.UserProfileImageID;
  record_.AccountProfileImageID = result_.AccountProfileImageID;
  record_.Name = result_.ContactAccountName;
  const TResultTexts texts = ResultTexts(result_);
  ui_->LabelContactLogin->setText(texts.Title);
  ui_->LabelContactInfos->setText(texts.Info);
  // A group carries its details in its title.
  ui_->LabelContactInfos->setVisible(!texts.Info.isEmpty());
  ui_->ShapeStatus->hide();
  ui_->ImageDirection->hide();
  ui_->CheckBoxEnabled->hide();
  ui_->PendingImage->hide();
  ui_->BAction->setText(actionText);
  ui_->BAction->setVisible(!actionText.isEmpty());
  ui_->BAction->raise();
}

}  // namespace zr::social::relations
