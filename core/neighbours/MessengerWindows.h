// What the client core resets of the messenger (chat windows go through the
// form helper).
#pragma once

namespace zr::core::neighbours {

class IMessengerWindows {
 public:
  virtual ~IMessengerWindows() = default;
  // TZRMailsBox exists (its reset acts only then).
  virtual bool MailboxCreated() const = 0;
  // TZRMailsBox.ActionInit: rows freed, polling stopped.
  virtual void MailboxActionInit() = 0;
};

}  // namespace zr::core::neighbours
