// What the client core needs of the messenger's chat windows: a new chat
// window opened on a contact. The messenger registers its implementation.
#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

namespace zr::core::windows {

class IChatOpener {
 public:
  virtual ~IChatOpener() = default;
  // A new chat window (`TZRMessage`); the caller owns it.
  virtual QWidget* CreateChatWindow() = 0;
  // Opens the chat window on the contact (only prepares it when CreateOnly).
  virtual bool ZRSendMessageDirect(QWidget* chat, qint64 ContactUserID, const QString& ContactName,
                                   bool CreateOnly, int OpenMode, int CallLineID) = 0;
};

}  // namespace zr::core::windows
