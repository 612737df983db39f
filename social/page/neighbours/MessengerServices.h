// What the messenger and softphone subsystem gives the social page: the
// messenger panel's loads and rows, the chat slots, the softphone, and the
// emotion pictures.
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

#include "social/page/MessengerRecords.h"

class QPixmap;
class QWidget;

namespace zr::social::page {

class IPageMessenger {
 public:
  virtual ~IPageMessenger() = default;
  // TZRMessage of an open chat slot: polling on or off.
  virtual void SetChatPolling(qint64 ContactUserID, bool enabled) = 0;
  // TZRSIPPhone.OpenPhone; false when it cannot open.
  virtual bool OpenPhone() = 0;
  virtual QWidget* PhonePanel() = 0;
  virtual bool PhoneKeyDown(int Key) = 0;
  // The loads and saves of the page's messenger panel; each tells its end
  // on the main thread (false: failed). The contacts and chat groups loaded
  // are read after it as records; the presence load writes into the
  // records shown.
  using TDone = std::function<void(bool ok)>;
  virtual void LoadMessengerContacts(TDone done) { (void)done; }
  virtual void MessengerChatsGroups(TDone done) { (void)done; }
  virtual void MessengerUsersStatus(std::vector<TMessengerContact*> contacts,
                                    std::vector<TMessengerChatGroup*> groups, TDone done) {
    (void)contacts;
    (void)groups;
    (void)done;
  }
  virtual std::vector<TMessengerContact> MessengerContacts() { return {}; }
  virtual std::vector<TMessengerChatGroup> MessengerChatGroups() { return {}; }
  // The own status switch and online status.
  virtual void SaveMessengerStatus(bool on, TDone done) {
    (void)on;
    (void)done;
  }
  virtual void UpdateMessengerOnlineStatus(int status, TDone done) {
    (void)status;
    (void)done;
  }
  // Opens or focuses the chat with a contact or chat group.
  virtual void ContactSelect(qint64 ContactUserID, qint64 GroupID) {
    (void)ContactUserID;
    (void)GroupID;
  }
  // TZRMessage.CallStatusInit of an open chat with the mode written first.
  virtual void CallStatusInit(qint64 ContactUserID, int OpenMode) {
    (void)ContactUserID;
    (void)OpenMode;
  }
  virtual void HideTyping(qint64 ContactUserID) { (void)ContactUserID; }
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
