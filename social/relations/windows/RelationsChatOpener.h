// The relations windows' "Message" buttons: a chat with the user through
// the registered messenger.
#pragma once

#include <QString>
#include <functional>

namespace zr::social::relations {

using TChatOpener = std::function<void(qint64 ContactUserID, const QString& ContactName)>;

// ZRSendMessage(ContactUserID, ContactName, CreateOnly false, CallMode 0).
TChatOpener MessengerChat();

}  // namespace zr::social::relations
