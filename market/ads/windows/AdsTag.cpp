// Advertisement tag.
#include "market/ads/windows/AdsTag.h"

#include <QKeyEvent>

#include "ui_AdsTag.h"

namespace zr::market::ads {

TAdsTag::TAdsTag(const QString& name, QWidget* parent)
    : QFrame(parent), ui_(std::make_unique<Ui::TAdsTag>()) {
  ui_->setupUi(this);
  ui_->EditMemberProto->setText(name);
  ui_->EditMemberProto->installEventFilter(this);
  // The clear button is the only way to change a tag: it removes it.
  connect(ui_->EditMemberProto, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (text.isEmpty()) hide();
  });
}

TAdsTag::~TAdsTag() = default;

QString TAdsTag::Name() const {
  return ui_->EditMemberProto->text();
}

bool TAdsTag::eventFilter(QObject* watched, QEvent* event) {
  // Typed keys never edit a tag's name.
  if (watched == ui_->EditMemberProto &&
      (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
    return true;
  return QFrame::eventFilter(watched, event);
}

}  // namespace zr::market::ads
