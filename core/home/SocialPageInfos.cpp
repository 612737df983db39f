// Page information: the reply's slots by name, and the "About" texts.
#include "core/home/SocialPageInfos.h"

#include <QDate>

#include "core/request/LoggedRequest.h"
#include "core/wire/FieldLists.h"

namespace zr::core::home {
namespace {

constexpr int kPageInfosSlotCount = 12;

void ReadHeaderSlots(const Reply& reply, const settings::FormatSettings& regional,
                     TZRSocialPageInfos& infos) {
  TZRUserHeader& header = infos.ZRUserHeader;
  infos.HolderName = header.AccountHolderName = reply.Text(0);
  infos.CountryName = header.Country = reply.Text(1);
  infos.City = header.City = reply.Text(2);
  infos.ProfileImageIDAccount = header.AccountProfileImageID =
      reply.Int64(3).value_or(infos.ProfileImageIDAccount);
  infos.UserLogin = reply.Text(4);
  infos.GivenNames = reply.Text(5);
  infos.AccessAccountID = header.AccountID = reply.Int64(6).value_or(infos.AccessAccountID);
  infos.ProfileImageID = header.UserProfileImageID = reply.Int64(7).value_or(infos.ProfileImageID);
  infos.AccountType = reply.Int(8).value_or(infos.AccountType);
  infos.Region = reply.Text(9);
  infos.EmailAddress = reply.Text(10);
  infos.AddressLine1 = reply.Text(11);
  infos.BusinessSector = reply.Text(12);
  infos.Telephone1 = reply.Text(13);
  infos.POBox = reply.Text(14);
  infos.DateOfBirth = ZRDateToLocalDate(reply.Text(15), regional);
  infos.AddressLine2 = reply.Text(16);
  infos.Telephone2 = reply.Text(17);
  infos.ProfilesAlbumID = header.ProfilesAlbumID = reply.Int64(18).value_or(infos.ProfilesAlbumID);
  infos.ProfilesAlbumIDUsers = header.ProfilesAlbumIDUsers =
      reply.Int64(19).value_or(infos.ProfilesAlbumIDUsers);
  infos.ProfilesAlbumIDProducts = header.ProfilesAlbumIDProducts =
      reply.Int64(20).value_or(infos.ProfilesAlbumIDProducts);
}

// Slots 22 to 29 in a block of their own: the first that is no number ends it.
void ReadMessengerSlots(const Reply& reply, TZRSocialPageInfos& infos) {
  infos.ZRUserHeader.UserGender = 1;
  const auto gender = reply.Int(22);
  if (!gender) return;
  infos.ZRUserHeader.UserGender = *gender;
  infos.MessengerOnlineText = reply.Text(23);
  int* numbers[] = {&infos.MessengerOnlineStatus, &infos.MessengerOnline, &infos.Relation};
  for (int i = 0; i < 3; ++i) {
    const auto value = reply.Int(24 + i);
    if (!value) return;
    *numbers[i] = *value;
  }
  infos.DateRegistered = reply.Text(29);
}

QString JoinedIfSecond(const QString& first, const QString& second) {
  return second.isEmpty() ? first : first + QStringLiteral(" / ") + second;
}

}  // namespace

QStringList PageInfosSlots(const TPageInfosRequest& request) {
  QStringList slotList;
  InitializeDataBuffer(slotList, kPageInfosSlotCount);
  slotList[0] = QString::number(request.AccountID);
  slotList[1] = QString::number(request.UserID);
  slotList[2] = QString::number(request.AccountType);
  slotList[3] = QString::number(request.AccountID);
  slotList[4] = QString::number(request.UserID);
  return slotList;
}

void ReadPageInfos(const Reply& reply, qint64 UserID, const settings::FormatSettings& regional,
                   TZRSocialPageInfos& infos) {
  ReadHeaderSlots(reply, regional, infos);
  ReadMessengerSlots(reply, infos);
  infos.ZRUserHeader.UserID = UserID;
  infos.Loaded = true;
}

QString ZRDateToLocalDate(const QString& serverDate, const settings::FormatSettings& regional) {
  const QStringList parts = serverDate.trimmed().split(u'/');
  if (parts.size() != 3) return serverDate;
  const QDate date(parts[2].toInt(), parts[1].toInt(), parts[0].toInt());
  return date.isValid() ? date.toString(regional.ShortDateFormat) : serverDate;
}

TAboutValues AboutValues(const TZRSocialPageInfos& infos, qint64 AccountID, qint64 UserID) {
  TAboutValues about;
  about.AccountID = QString::number(AccountID);
  about.UserID = QString::number(UserID);
  about.Location = infos.CountryName + QStringLiteral(" -> ") + infos.City;
  about.PoBox = infos.POBox;
  about.Address = JoinedIfSecond(infos.AddressLine1, infos.AddressLine2);
  about.Telephone = JoinedIfSecond(infos.Telephone1, infos.Telephone2);
  if (infos.AccountType <= 0) {
    about.BirthLabel = QStringLiteral("Birth");
    about.Birth = infos.DateOfBirth.left(5);
  } else {
    about.BirthLabel = QStringLiteral("Created");
    about.Birth = infos.DateOfBirth;
    about.BusinessSectorVisible = true;
    about.BusinessSector = infos.BusinessSector;
  }
  return about;
}

RequestResult RequestPageInfos(TServerObject& server, const TPageInfosRequest& request) {
  return SendLogged(server, QStringLiteral("core.home"), QStringLiteral("GET_SOCIAL_PAGE_INFOS"),
                    PageInfosSlots(request));
}

}  // namespace zr::core::home
