// The account's flags, its users' records and the users list: slots, reply
// readers and one typed request per command.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "core/request/RequestResult.h"
#include "wallet/users/PrivilegeAlertSlots.h"

namespace zr::core {
// Pairs each command with a builder for its positional slots and a function that sends them.
// Replies come back raw: ReadFlags, ReadAccountUser, ReadUsersList and ReadNewUser turn loads and
// creations into values, and give none when the reply cannot be used. A user's record is loaded,
// edited and then wrapped in TUserUpdate, which adds the identifiers the record itself lacks.
class TServerObject;
}

namespace zr::wallet {

inline constexpr auto kPrivAlertInfosCommand = "ACCOUNT_PRIV_ALERT_INFOS";
inline constexpr auto kPrivAndAlertsUpdateCommand = "ACCOUNT_PRIV_AND_ALERTS_UPDATE";
inline constexpr auto kUserInfosCommand = "ACCOUNT_USER_INFOS";
inline constexpr auto kUserUpdateCommand = "ACCOUNT_USER_UPDATE";
inline constexpr auto kUsersListCommand = "ACCOUNT_USERS_LIST";
inline constexpr auto kNewUserCommand = "ACCOUNT_NEW_USER";
inline constexpr auto kDeleteUserCommand = "ACCOUNT_DELETE_USER";

// The account's general flags.
QStringList PrivAlertInfosSlots(qint64 AccountID);
QStringList PrivAndAlertsUpdateSlots(qint64 AccountID, const QString& AccountName,
                                     const TFlagValues& flags);

// One user as the editor shows and saves it.
struct TAccountUserRecord {
  QString CardSN;
  // Slots 2 to 6 by index, in the load and in the save.
  std::array<QString, 5> FingerPrint;
  QString GivenNames, SurNames, DateOfBirth, PlaceOfBirth, EMail;
  QString NationalIDDoc, NationalIDNumber, NationalIDExpiry;
  QString InternationalDoc, InternationalDocNumber, InternationalDocExpiry;
  // In the order of kPrivilegeAlertSlots, not of slot numbers: index 2 is slot 27.
  TFlagValues Flags{};
  QString AccessExpiry, SMSPhoneNumber, Login;
  bool ReInitialisePassword = false;
  // Filled by the load only; UserUpdateSlots does not send it.
  QString Certified;  // "0": not certified
  // Also load only. Its reply slot, 53, carries Gender in a save.
  qint64 ProfileImageID = 0;
  int Gender = 0;
  int Marital = 0;
  // Slot 56 in the reply but 57 in the save.
  QString TelCode;
};
QStringList UserInfosSlots(const QString& UserID);
// None unless slots 1 to 55 came, with numbers in 53 to 55.
std::optional<TAccountUserRecord> ReadAccountUser(const core::RequestResult& result);
// A save: the record with the account's identifier and type.
struct TUserUpdate {
  // Kept as text, as the users list delivers it.
  QString UserID;
  TAccountUserRecord User;
  // Sent twice, in slots 48 and 56.
  qint64 AccountID = 0;
  int AccountType = 0;
};
// 65 slots.
QStringList UserUpdateSlots(const TUserUpdate& update);

struct TAccountUserRow {
  // Built by position in ReadUsersList, so reordering these fields would silently mix the columns.
  QString Login, SurNames, GivenNames, DateTime, UserID;
};
// `type`: 0 all, 1 "Yes".
QStringList UsersListSlots(qint64 AccountID, int type);
// None for a failed or empty reply, an empty vector for an answer without rows.
std::optional<std::vector<TAccountUserRow>> ReadUsersList(const core::RequestResult& result);

QStringList NewUserSlots(const QString& login, const QString& password, qint64 AccountID);
struct TNewUserReply {
  // True only when slot 0 is exactly "OK".
  bool Ok = false;
  QString Message;
  qint64 UserID = 0;
};
// None unless slot 2 holds the new identifier.
std::optional<TNewUserReply> ReadNewUser(const core::RequestResult& result);

QStringList DeleteUserSlots(const QString& UserID, const QString& login, const QString& AccountName,
                            qint64 AccountID);

// These return the reply unread, so the caller must test it or pass it to a reader that does.
core::RequestResult RequestPrivAlertInfos(core::TServerObject& server, qint64 AccountID);
core::RequestResult RequestPrivAndAlertsUpdate(core::TServerObject& server, qint64 AccountID,
                                               const QString& AccountName,
                                               const TFlagValues& flags);
core::RequestResult RequestUserInfos(core::TServerObject& server, const QString& UserID);
core::RequestResult RequestUserUpdate(core::TServerObject& server, const TUserUpdate& update);
// The list window passes its radio group's index straight through as the type, so the buttons'
// order must match the values above.
core::RequestResult RequestUsersList(core::TServerObject& server, qint64 AccountID, int type);
core::RequestResult RequestNewUser(core::TServerObject& server, const QString& login,
                                   const QString& password, qint64 AccountID);
core::RequestResult RequestDeleteUser(core::TServerObject& server, const QString& UserID,
                                      const QString& login, const QString& AccountName,
                                      qint64 AccountID);

}  // namespace zr::wallet
