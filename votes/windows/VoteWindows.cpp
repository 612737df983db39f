// Made on first use and kept; the editor for a new vote service goes when it
// closes.
#include "votes/windows/VoteWindows.h"

#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

#include "votes/windows/UssdVoteForm.h"

namespace zr::votes {

// Opens the vote editor and two plain dialogs that show a class name and an ID. The shared editor
// and both dialogs are built on first use and reused, while OpenNew runs a separate editor that
// lives only for the call.
TVoteWindows::TVoteWindows() = default;

// The dialogs have no parent, so they are deleted here; a null pointer is harmless.
TVoteWindows::~TVoteWindows() {
  delete voteStatistics_.data();
  delete inquiryStatistics_.data();
}

TUssdVoteForm& TVoteWindows::UssdVoteForm() {
  if (!form_) form_ = std::make_unique<TUssdVoteForm>();
  return *form_;
}

bool TVoteWindows::Open(qint64 ID, qint64 AppID) {
  return UssdVoteForm().Open(ID, AppID);
}

bool TVoteWindows::OpenNew(qint64 AppID) {
  const auto form = std::make_unique<TUssdVoteForm>();
  return form->Open(0, AppID);
}

void TVoteWindows::VoteStatisticsOpen(qint64 ID) {
  ShowStandIn(voteStatistics_, QStringLiteral("TVoteStatistics"), ID);
}

void TVoteWindows::InquiryStatisticsOpen(qint64 ID) {
  ShowStandIn(inquiryStatistics_, QStringLiteral("TInquiryStatistics"), ID);
}

void TVoteWindows::ShowStandIn(QPointer<QDialog>& window, const QString& className, qint64 ID) {
  if (!window) {
    window = new QDialog();
    window->setObjectName(className);
    window->setWindowTitle(className);
    auto* label = new QLabel(window);
    label->setObjectName(QStringLiteral("LabelClassName"));
    label->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(window))->addWidget(label);
    window->resize(360, 160);
  }
  // The label is found by its object name, so this name must match the one set at creation.
  window->findChild<QLabel*>(QStringLiteral("LabelClassName"))
      ->setText(QStringLiteral("%1 ID=%2").arg(className).arg(ID));
  // exec blocks until the dialog closes. If it is already showing, only its text changes and no
  // second modal loop starts.
  if (!window->isVisible()) window->exec();
}

}  // namespace zr::votes
