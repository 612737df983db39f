// What the messenger and softphone subsystem gives the social page: the
// messenger panel's loads and rows, the chat slots, the softphone, and the
// emotion pictures.
#pragma once

#include <QString>
#include <QtGlobal>

class QPixmap;
class QWidget;

namespace zr::social::page {

class IPageMessenger {
 public:
  virtual ~IPageMessenger() = default;
  virtual void LoadMessengerContacts() = 0;
  virtual void MessengerChatsGroups() = 0;
  virtual void MessengerUsersStatus() = 0;
  virtual void DisPlayMessengerContacts() = 0;
  virtual void DisPlayGroupsChatMessenger() = 0;
  virtual void MessengerContactsPositionsUpdate() = 0;
  // TZRMessage of an open chat slot: polling on or off.
  virtual void SetChatPolling(qint64 ContactUserID, bool enabled) = 0;
  // TZRSIPPhone.OpenPhone; false when it cannot open.
  virtual bool OpenPhone() = 0;
  virtual QWidget* PhonePanel() = 0;
  virtual bool PhoneKeyDown(int Key) = 0;
};

// The 48 "ImageEmo" pictures of the chat window with their style names.
class IEmotionBoard {
 public:
  virtual ~IEmotionBoard() = default;
  virtual QPixmap Emotion(int number) const = 0;
  // The label, a blank and the "-<:" token of the picture.
  virtual QString StyleName(int number) const = 0;
};

}  // namespace zr::social::page
