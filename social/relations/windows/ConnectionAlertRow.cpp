// A toast row: its texts come from the window, its click opens the chat.
#include "social/relations/windows/ConnectionAlertRow.h"

#include <QMouseEvent>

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
}

TDataRepeaterConnection::~TDataRepeaterConnection() = default;

int TDataRepeaterConnection::StackedHeight() const {
  return height() + kBottomMargin;
}

void TDataRepeaterConnection::TimerDelayTimer() {
  hide();
}

void TDataRepeaterConnection::mouseReleaseEvent(QMouseEvent* event) {
  QFrame::mouseReleaseEvent(event);
  emit Clicked(this);
}

}  // namespace zr::social::relations
