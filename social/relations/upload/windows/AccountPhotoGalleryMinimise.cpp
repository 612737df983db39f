// Minimising the picture uploader: the run ends unsaved, the rows go on
// posting and a counter in the caller's panel (or the chat's list) shows
// the window again. A window no entry holds any more is released once its
// last showing ended saved or cancelled.
#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include "social/relations/upload/windows/AccountPhotoGalleryMultiUpload.h"
#include "ui_AccountPhotoGalleryMultiUpload.h"

namespace zr::social::relations::upload {
namespace {

void Append(QWidget* parent, QWidget* child) {
  child->setParent(parent);
  if (auto* layout = qobject_cast<QBoxLayout*>(parent->layout())) layout->addWidget(child);
  child->show();
}

// The chat's message list, where a chat picture shows its counter.
QScrollArea* ChatList(QObject* uploaderForm) {
  if (!uploaderForm) return nullptr;
  auto* list = uploaderForm->findChild<QScrollArea*>(QStringLiteral("ScrollBoxMessenger"));
  return list && list->widget() ? list : nullptr;
}

}  // namespace

void TAccountPhotoGalleryMultiUpload::Minimise() {
  if (minimize_ || validated_) return;
  minimize_ = true;
  QDialog::done(QDialog::Rejected);
  minimisedCounter_ = PlaceMinimisedCounter();
  if (header_.SetAsMessenger) {
    // After every message: the list ends with the counter.
    if (QScrollArea* list = ChatList(header_.UploaderForm); list && minimisedCounter_)
      QTimer::singleShot(0, list, [list] {
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
      });
    return;
  }
  auto* target = qobject_cast<QWidget*>(header_.NonBlockingParent.data());
  if (target && target->parentWidget()) target->parentWidget()->show();
  if (auto* action = qobject_cast<QAction*>(header_.ActionExecute.data())) action->trigger();
}

// Made anew in the caller's widget, which owns it: a caller closed meanwhile
// takes it along and leaves the window intact.
QWidget* TAccountPhotoGalleryMultiUpload::PlaceMinimisedCounter() {
  QScrollArea* chat = header_.SetAsMessenger ? ChatList(header_.UploaderForm) : nullptr;
  QWidget* target = header_.SetAsMessenger
                        ? (chat ? chat->widget() : nullptr)
                        : qobject_cast<QWidget*>(header_.NonBlockingParent.data());
  if (!target) return nullptr;
  auto* panel = new QFrame;
  panel->setObjectName(QStringLiteral("PanelNonBlockingParent"));
  auto* layout = new QHBoxLayout(panel);
  if (header_.SetAsMessenger)
    layout->addWidget(new QLabel(QStringLiteral("Sending photo(s)..."), panel));
  minimisedText_ = new QPushButton(ui_->TextFinishedCount->text(), panel);
  minimisedText_->setObjectName(QStringLiteral("TextFinishedCount"));
  minimisedText_->setFlat(true);
  layout->addWidget(minimisedText_, 0, Qt::AlignHCenter);
  connect(minimisedText_, &QPushButton::clicked, this, &TAccountPhotoGalleryMultiUpload::ShowAgain);
  Append(target, panel);
  return panel;
}

void TAccountPhotoGalleryMultiUpload::ShowAgain() {
  if (!minimize_) return;
  // The click that brought us here may come from the counter itself.
  if (minimisedCounter_) {
    minimisedCounter_->hide();
    minimisedCounter_->deleteLater();
  }
  minimize_ = false;
  exec();
  if (detached_ && !minimize_) deleteLater();
}

void TAccountPhotoGalleryMultiUpload::ReleaseWhenDone() {
  detached_ = true;
  // Still minimised at the end of the program: released with it.
  connect(qApp, &QCoreApplication::aboutToQuit, this, &QObject::deleteLater);
}

}  // namespace zr::social::relations::upload
