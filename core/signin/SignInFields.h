// The sign-in field table: which QR reply member or "USER_LOGIN" reply slot
// fills which session field, in the order both sign-in roads fill them.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "core/login/SessionState.h"

namespace zr::core {
class TLogin;
}

namespace zr::core::signin {

enum class TFieldConversion {
  Text,
  Int,            // 32-bit; 64-bit fields get it sign-extended
  IntIfNotEmpty,  // an empty item leaves the field as it was
  TextIfNotEmpty,
};

// The records a sign-in writes.
struct TSignInRecords {
  TSessionIdentity Identity;
  TSessionPrivileges Privileges;
  TSessionAlerts Alerts;
  TSessionLocations Locations;
};

struct TSignInField {
  const char* Key;  // the QR reply member
  int Slot;         // the "USER_LOGIN" reply slot; -1: what the user typed
  TFieldConversion Conversion;
  std::function<void(TSignInRecords&, const QString& text, qint32 number)> Apply;
};

// The table, in its order.
const std::vector<TSignInField>& SignInFieldTable();

struct TSignInResult {
  bool Complete = false;
  QString FailedKey;  // the field whose item was missing or no number
};

// Where the items come from: none for a missing item.
using TSignInItem = std::function<std::optional<QString>(const TSignInField& field)>;

// Fills the session from the table. A missing or non-numeric item of a
// numeric field stops there: the fields before it stay filled. When the table
// completes, AccountPasswordInit and AccountIDInit follow.
TSignInResult ApplySignInFields(TLogin& session, const TSignInItem& item);

// The first field whose item is missing or no number, without touching any
// session; none when the whole table would be filled.
std::optional<QString> FirstFaultySignInField(const TSignInItem& item);

}  // namespace zr::core::signin
