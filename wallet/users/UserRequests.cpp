// Users and flags requests.
#include "wallet/users/UserRequests.h"

#include "apps/common/PagerReader.h"
#include "core/request/LoggedRequest.h"
#include "core/wire/FieldLists.h"

namespace zr::wallet {
namespace {

// Turns typed values into positional slot lists, sends them under one category, and turns replies
// back into records. Each Request function passes its builder's list to Send and returns the raw
// result, which the caller hands to the matching reader. The user record travels both ways through
// kTextSlots and the flag table, but the load reply and the save agree only up to slot 47. From
// slot 48 on the same number can mean different things, so those slots are written out by hand in
// ReadAccountUser and UserUpdateSlots.
const QString kCategory = QStringLiteral("wallet");

// Callers fill the list by index, so the count must exceed the highest slot they write.
QStringList Blank(int count) {
  QStringList s;
  core::InitializeDataBuffer(s, count);
  return s;
}

QString Flag(bool set) {
  return set ? QStringLiteral("1") : QStringLiteral("0");
}

core::RequestResult Send(core::TServerObject& server, const char* command,
                         const QStringList& slotList) {
  return core::SendLogged(server, kCategory, QString::fromLatin1(command), slotList);
}

// The edits' slots, in the order of the record's fields.
struct TTextSlot {
  int Slot;
  QString TAccountUserRecord::*Field;
};
using R = TAccountUserRecord;
// Read by ReadAccountUser and written by UserUpdateSlots, so a new row changes both the load and
// the save. A slot belongs here only if it means the same in both, and it must stay clear of the
// flag slots, 18 to 30, 32 to 43 and 50 to 52.
constexpr TTextSlot kTextSlots[] = {
    {1, &R::CardSN},
    {7, &R::GivenNames},
    {8, &R::SurNames},
    {9, &R::DateOfBirth},
    {10, &R::PlaceOfBirth},
    {11, &R::EMail},
    {12, &R::NationalIDDoc},
    {13, &R::NationalIDNumber},
    {14, &R::NationalIDExpiry},
    {15, &R::InternationalDoc},
    {16, &R::InternationalDocNumber},
    {17, &R::InternationalDocExpiry},
    {31, &R::AccessExpiry},
    {45, &R::SMSPhoneNumber},
    {46, &R::Login},
};
// The five fingerprint texts take slots 2 to 6, the gap between CardSN at 1 and GivenNames at 7.
constexpr int kFirstTemplateSlot = 2;
constexpr int kLastReadSlot = 55;
// Lies past kLastReadSlot, so a reply that ends at slot 55 is still accepted.
constexpr int kTelCodeReplySlot = 56;

}  // namespace

QStringList PrivAlertInfosSlots(qint64 AccountID) {
  QStringList s = Blank(4);
  s[0] = QString::number(AccountID);
  return s;
}

QStringList PrivAndAlertsUpdateSlots(qint64 AccountID, const QString& AccountName,
                                     const TFlagValues& flags) {
  QStringList s = Blank(60);
  s[0] = QString::number(AccountID);
  s[1] = AccountName;
  // Flag slots start at 18, so the identifier and the name in slots 0 and 1 are not overwritten.
  WriteFlags(s, flags);
  return s;
}

QStringList UserInfosSlots(const QString& UserID) {
  QStringList s = Blank(4);
  s[0] = UserID;
  return s;
}

std::optional<TAccountUserRecord> ReadAccountUser(const core::RequestResult& result) {
  if (!result || !result->Has(kLastReadSlot)) return std::nullopt;
  const core::Reply& reply = *result;
  const auto image = reply.Int64(53);
  const auto gender = reply.Int(54);
  const auto marital = reply.Int(55);
  // One bad number refuses the whole record, before any field is filled.
  if (!image || !gender || !marital) return std::nullopt;
  TAccountUserRecord user;
  for (const TTextSlot& t : kTextSlots) user.*t.Field = reply.Text(t.Slot);
  for (int i = 0; i < 5; ++i) user.FingerPrint[i] = reply.Text(kFirstTemplateSlot + i);
  // Dereferenced without a test: the highest flag slot, 52, lies below the slot 55 required above.
  user.Flags = *ReadFlags(reply);
  user.ReInitialisePassword = reply.Text(47) == QLatin1String("1");
  user.Certified = reply.Text(48);
  user.ProfileImageID = *image;
  user.Gender = *gender;
  user.Marital = *marital;
  user.TelCode = reply.Text(kTelCodeReplySlot);
  return user;
}

QStringList UserUpdateSlots(const TUserUpdate& update) {
  const TAccountUserRecord& user = update.User;
  QStringList s = Blank(65);
  s[0] = update.UserID;
  for (const TTextSlot& t : kTextSlots) s[t.Slot] = user.*t.Field;
  for (int i = 0; i < 5; ++i) s[kFirstTemplateSlot + i] = user.FingerPrint[i];
  WriteFlags(s, user.Flags);
  s[47] = Flag(user.ReInitialisePassword);
  // The reply has Certified in this slot; the save puts the account identifier here and sends
  // neither Certified nor ProfileImageID.
  s[48] = QString::number(update.AccountID);
  // With no image identifier in the save, gender and marital move down one slot, from 54 and 55 in
  // the reply to 53 and 54 here, while TelCode moves up from 56 to 57.
  s[53] = QString::number(user.Gender);
  s[54] = QString::number(user.Marital);
  s[55] = QString::number(update.AccountType);
  s[56] = QString::number(update.AccountID);
  s[57] = user.TelCode;
  return s;
}

QStringList UsersListSlots(qint64 AccountID, int type) {
  QStringList s = Blank(4);
  s[0] = QString::number(AccountID);
  s[1] = QString::number(type);
  return s;
}

std::optional<std::vector<TAccountUserRow>> ReadUsersList(const core::RequestResult& result) {
  // None means no usable reply; a reply with zero rows gives an empty vector instead, which lets a
  // caller clear its list.
  if (!result || result->Size() == 0) return std::nullopt;
  // The rows below are built by position, so the five columns must stay in the order of
  // TAccountUserRow's fields.
  const apps::TPagedReply list = apps::ReadColumnGroup(*result, 0, {1, 2, 3, 4, 5});
  std::vector<TAccountUserRow> rows;
  rows.reserve(size_t(list.Rows));
  for (int i = 0; i < list.Rows; ++i)
    rows.push_back({list.Columns[0][i], list.Columns[1][i], list.Columns[2][i], list.Columns[3][i],
                    list.Columns[4][i]});
  return rows;
}

QStringList NewUserSlots(const QString& login, const QString& password, qint64 AccountID) {
  QStringList s = Blank(5);
  s[0] = login;
  s[1] = password;
  s[2] = QString::number(AccountID);
  return s;
}

std::optional<TNewUserReply> ReadNewUser(const core::RequestResult& result) {
  if (!result) return std::nullopt;
  const auto id = result->Int64(2);
  if (!id) return std::nullopt;
  // Anything but exactly "OK" gives Ok false, and the message is kept for the caller to show.
  return TNewUserReply{result->Text(0) == QLatin1String("OK"), result->Text(1), *id};
}

QStringList DeleteUserSlots(const QString& UserID, const QString& login, const QString& AccountName,
                            qint64 AccountID) {
  QStringList s = Blank(5);
  s[0] = UserID;
  s[1] = login;
  s[2] = AccountName;
  s[3] = QString::number(AccountID);
  return s;
}

core::RequestResult RequestPrivAlertInfos(core::TServerObject& server, qint64 AccountID) {
  return Send(server, kPrivAlertInfosCommand, PrivAlertInfosSlots(AccountID));
}

core::RequestResult RequestPrivAndAlertsUpdate(core::TServerObject& server, qint64 AccountID,
                                               const QString& AccountName,
                                               const TFlagValues& flags) {
  return Send(server, kPrivAndAlertsUpdateCommand,
              PrivAndAlertsUpdateSlots(AccountID, AccountName, flags));
}

core::RequestResult RequestUserInfos(core::TServerObject& server, const QString& UserID) {
  return Send(server, kUserInfosCommand, UserInfosSlots(UserID));
}

core::RequestResult RequestUserUpdate(core::TServerObject& server, const TUserUpdate& update) {
  return Send(server, kUserUpdateCommand, UserUpdateSlots(update));
}

core::RequestResult RequestUsersList(core::TServerObject& server, qint64 AccountID, int type) {
  return Send(server, kUsersListCommand, UsersListSlots(AccountID, type));
}

core::RequestResult RequestNewUser(core::TServerObject& server, const QString& login,
                                   const QString& password, qint64 AccountID) {
  return Send(server, kNewUserCommand, NewUserSlots(login, password, AccountID));
}

core::RequestResult RequestDeleteUser(core::TServerObject& server, const QString& UserID,
                                      const QString& login, const QString& AccountName,
                                      qint64 AccountID) {
  return Send(server, kDeleteUserCommand, DeleteUserSlots(UserID, login, AccountName, AccountID));
}

}  // namespace zr::wallet
