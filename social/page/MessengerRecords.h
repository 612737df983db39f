// The messenger panel's rows as records: a contact with its presence, an
// open chat's slot and a chat group; and the presence answer's rules over a
// contact.
#pragma once

#include <QString>
#include <QtGlobal>

namespace zr::social::page {

// The contact row's mark (ShapeStatus' tag).
enum TStatusMark : int { kMarkRedraw = -1, kMarkNone = 0, kMarkOnline = 1 };

struct TMessengerContact {
  qint64 ContactUserID = 0;
  qint64 ContactAccountID = 0;
  qint64 UserProfileImageID = 0;
  qint64 AccountProfileImageID = 0;
  QString ContactLogin;  // LabelContactLogin
  // Written by the presence load.
  int OnlineStatus = 0;           // 1 online
  int MessengerOnlineStatus = 0;  // 0 online, 1 invisible, 2 busy, 3 absent
  QString OnlineText;
  bool NewMessages = false;
  int ConnectionMediaID = 0;
  // The row's own state.
  int ShapeStatusTag = kMarkNone;
  int OnlineStatusCount = 0;
  bool OnlinePositionned = false;
  bool NewMessageShown = false;  // ShapeNewMsg
  bool Shown = true;             // Layer
};

struct TMessengerChatGroup {
  qint64 GroupID = 0;
  QString GroupName;
  bool NewMessages = false;
  bool NewMessageShown = false;
};

struct TMessengerChatSlot {
  qint64 ContactUserID = 0;
  QString ContactName;
};

enum class TPresenceChange { None, CameOnline, WentOffline };

// What one presence answer did to a contact, for its row to show.
struct TPresenceStep {
  TPresenceChange Change = TPresenceChange::None;
  bool Toast = false;       // the connection alert
  bool NewMessage = false;  // counts for the unread alert
};

// Applies one presence answer to the contact: its first answer only counts;
// a change shows from the second on, a coming online toasts from the third.
// While only online contacts are listed, one going offline is hidden.
TPresenceStep ApplyPresence(TMessengerContact& contact, bool onlineOnly);

// The contact search: shown when the login holds the text, case ignored.
bool ContactMatches(const TMessengerContact& contact, const QString& search);

}  // namespace zr::social::page
