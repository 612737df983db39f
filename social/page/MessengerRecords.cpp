// The presence answer's rules over a contact.
#include "social/page/MessengerRecords.h"

namespace zr::social::page {

TPresenceStep ApplyPresence(TMessengerContact& contact, bool onlineOnly) {
  TPresenceStep step;
  step.NewMessage = contact.NewMessages;
  // The flag is copied to the row before it is cleared, so one load's new messages are reported by
  // a single step.
  contact.NewMessageShown = contact.NewMessages;
  contact.NewMessages = false;
  // Tested before the increment at the end: the first answer sees 0 and changes nothing, the third
  // sees 2 and may toast.
  const bool counted = contact.OnlineStatusCount >= 1;
  const int mark = contact.ShapeStatusTag;
  // kMarkRedraw satisfies both branches, so such a row takes its state anew whichever way the
  // contact now stands.
  if (contact.OnlineStatus == 1 && counted && (mark == kMarkNone || mark == kMarkRedraw)) {
    step.Change = TPresenceChange::CameOnline;
    step.Toast = contact.OnlineStatusCount >= 2;
    contact.OnlinePositionned = false;
    contact.ShapeStatusTag = kMarkOnline;
    contact.Shown = true;
  } else if (contact.OnlineStatus != 1 && counted && (mark == kMarkOnline || mark == kMarkRedraw)) {
    step.Change = TPresenceChange::WentOffline;
    step.Toast = true;
    contact.OnlinePositionned = false;
    contact.ShapeStatusTag = kMarkNone;
    contact.Shown = !onlineOnly;
  }
  ++contact.OnlineStatusCount;
  return step;
}

bool ContactMatches(const TMessengerContact& contact, const QString& search) {
  return contact.ContactLogin.toUpper().contains(search.toUpper());
}

}  // namespace zr::social::page
