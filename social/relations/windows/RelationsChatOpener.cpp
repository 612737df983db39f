// The messenger's chat as the relations windows open it.
#include "social/relations/windows/RelationsChatOpener.h"

#include "core/neighbours/MessengerWindows.h"
#include "core/neighbours/Neighbours.h"

namespace zr::social::relations {

TChatOpener MessengerChat() {
  return [](qint64 ContactUserID, const QString& ContactName) {
    if (const auto& messenger = core::neighbours::Neighbours().Messenger)
      messenger->ZRSendMessage(ContactUserID, ContactName, false, 0);
  };
}

}  // namespace zr::social::relations
