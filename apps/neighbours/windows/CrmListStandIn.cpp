// Made on first use and kept, as the real window will be.
#include "apps/neighbours/windows/CrmListStandIn.h"

#include <QLabel>
#include <QVBoxLayout>

namespace zr::apps::neighbours {

// Shows one modal dialog naming the requested file and answers false whatever the user does. Open
// builds the dialog on its first call, and the destructor deletes it because it has no parent.
TCrmListStandIn::~TCrmListStandIn() {
  delete window_.data();
}

bool TCrmListStandIn::Open(qint64 FileID) {
  if (!window_) {
    window_ = new QDialog();
    window_->setObjectName(QStringLiteral("TZRCrmList"));
    window_->setWindowTitle(QStringLiteral("TZRCrmList"));
    auto* label = new QLabel(window_);
    label->setObjectName(QStringLiteral("LabelClassName"));
    label->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(window_))->addWidget(label);
    window_->resize(360, 160);
  }
  window_->findChild<QLabel*>(QStringLiteral("LabelClassName"))
      ->setText(QStringLiteral("TZRCrmList FileID=%1").arg(FileID));
  // exec blocks until the dialog closes, so a call while it shows only changes the text.
  if (!window_->isVisible()) window_->exec();
  return false;
}

}  // namespace zr::apps::neighbours
