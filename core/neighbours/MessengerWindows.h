// What the client core opens and resets of the messenger.
#pragma once

#include <QString>
#include <QtGlobal>

namespace zr::core::neighbours {

class IMessengerWindows {
 public:
  virtual ~IMessengerWindows() = default;
  // TZRMailsBox exists (its reset acts only then).
  virtual bool MailboxCreated() const = 0;
  // TZRMailsBox.ActionInit: rows freed, polling stopped.
  virtual void MailboxActionInit() = 0;
  // TZRMailsBox shown modally, made on first use.
  virtual void ShowMailbox() {}
  // A new chat window (TZRMessage) on the contact, through the session's
  // chat-window list; CallMode 0 is a discussion.
  virtual void ZRSendMessage(qint64 ContactUserID, const QString& ContactName, bool CreateOnly,
                             int CallMode) = 0;
};

}  // namespace zr::core::neighbours
