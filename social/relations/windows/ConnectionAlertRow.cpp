// A toast row: its texts come from the window, its click opens the chat.
#include "social/relations/windows/ConnectionAlertRow.h"

#include "core/windows/OnClick.h"
#include "ui_ConnectionAlertRow.h"

namespace zr::social::relations {
namespace {

constexpr int kBottomMargin = 2;

}  // namespace

TDataRepeaterConnection::TDataRepeaterConnection(const core::TZRUserHeader& header,
                                                 int DisplayIndex, QWidget* parent)
    : QFrame(parent),
      ui_(std::make_unique<Ui::ConnectionAlertRow>()),
      header_(header),
      displayIndex_(DisplayIndex) {
  ui_->setupUi(this);
  ui_->UserNameProto->setText(header.AccountHolderName);
  // Every row's picture is its own, so its name is too.
  ui_->ImagePrototypeLeft->setObjectName(QStringLiteral("ImageLeft%1").arg(DisplayIndex));
  for (QWidget* child : findChildren<QWidget*>())
    child->setAttribute(Qt::WA_TransparentForMouseEvents);
  core::windows::OnClick(this, [this] { emit Clicked(this); });
}

TDataRepeaterConnection::~TDataRepeaterConnection() = default;

int TDataRepeaterConnection::StackedHeight() const {
  return height() + kBottomMargin;
}

void TDataRepeaterConnection::TimerDelayTimer() {
  hide();
}

}  // namespace zr::social::relations
