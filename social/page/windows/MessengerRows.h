// The messenger panel's rows over their records: a contact with its
// presence marks, an open chat's slot and a chat group.
#pragma once

#include <QPointer>
#include <memory>

#include "social/page/MessengerRecords.h"
#include "social/page/ZRSession.h"

class QFrame;
class QPixmap;
class QWidget;

namespace Ui {
class MessengerContactRow;
class MessengerChatRow;
}  // namespace Ui

namespace zr::social::page {

// TDataRepeaterMessengerContacts.
class TMessengerContactRow final : public IPageRow {
 public:
  TMessengerContactRow(TMessengerContact record, QWidget* parent);
  ~TMessengerContactRow() override;
  void Hide() override;

  TMessengerContact Record;
  // Shows the record: texts, the marks and the row itself.
  void Show(const QPixmap& statusMark, const QString& connectionMedium);
  QFrame* Layer() const { return layer_; }
  Ui::MessengerContactRow& Controls() const { return *ui_; }

 private:
  std::unique_ptr<Ui::MessengerContactRow> ui_;
  QPointer<QFrame> layer_;
};

// TDataRepeaterMessengerTchat and the chat-group row: a name and its
// new-message mark.
class TMessengerChatRow final : public IPageRow {
 public:
  TMessengerChatRow(qint64 ID, const QString& name, QWidget* parent);
  ~TMessengerChatRow() override;
  void Hide() override;

  qint64 ID = 0;  // ContactUserID of a slot, the group of a chat group
  TMessengerChatGroup Group;
  void ShowNewMessage(bool shown);
  QFrame* Layer() const { return layer_; }
  Ui::MessengerChatRow& Controls() const { return *ui_; }

 private:
  std::unique_ptr<Ui::MessengerChatRow> ui_;
  QPointer<QFrame> layer_;
};

}  // namespace zr::social::page
