// The messenger panel's rows.
#include "social/page/windows/MessengerRows.h"

#include <QFrame>
#include <QPixmap>

#include "ui_MessengerChatRow.h"
#include "ui_MessengerContactRow.h"

namespace zr::social::page {

TMessengerContactRow::TMessengerContactRow(TMessengerContact record, QWidget* parent)
    : Record(std::move(record)),
      ui_(std::make_unique<Ui::MessengerContactRow>()),
      layer_(new QFrame(parent)) {
  ui_->setupUi(layer_);
  layer_->setProperty("Tag", Record.ContactAccountID);
  ui_->LabelContactLogin->setText(Record.ContactLogin);
}

TMessengerContactRow::~TMessengerContactRow() {
  // The parent widget may have deleted the frame first; the QPointer is then null and the delete
  // does nothing.
  delete layer_.data();
}

void TMessengerContactRow::Hide() {
  if (layer_) layer_->hide();
}

void TMessengerContactRow::Show(const QPixmap& statusMark, const QString& connectionMedium) {
  ui_->LabelContactInfos->setText(Record.OnlineText);
  ui_->ShapeNewMsg->setVisible(Record.NewMessageShown);
  // A tag other than these two leaves the present picture in place.
  if (Record.ShapeStatusTag == kMarkOnline)
    ui_->ShapeStatus->setPixmap(statusMark);
  else if (Record.ShapeStatusTag == kMarkNone)
    ui_->ShapeStatus->clear();
  ui_->ShapeStatus->setProperty("Tag", Record.ShapeStatusTag);
  ui_->TextConnectionMedial->setVisible(Record.OnlineStatus == 1);
  // The medium's text is emptied for a contact who is not online.
  ui_->TextConnectionMedial->setText(Record.OnlineStatus == 1 ? connectionMedium : QString());
  layer_->setVisible(Record.Shown);
}

TMessengerChatRow::TMessengerChatRow(qint64 id, const QString& name, QWidget* parent)
    : ID(id), ui_(std::make_unique<Ui::MessengerChatRow>()), layer_(new QFrame(parent)) {
  ui_->setupUi(layer_);
  ui_->LabelChatName->setText(name);
}

TMessengerChatRow::~TMessengerChatRow() {
  delete layer_.data();
}

void TMessengerChatRow::Hide() {
  if (layer_) layer_->hide();
}

void TMessengerChatRow::ShowNewMessage(bool shown) {
  ui_->ShapeNewMsg->setVisible(shown);
}

}  // namespace zr::social::page
