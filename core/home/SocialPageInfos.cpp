// Page information: the reply's slots by name, and the "About" texts.
#include "core/home/SocialPageInfos.h"

#include <QDate>

#include "core/request/LoggedRequest.h"
#include "core/wire/FieldLists.h"

namespace zr::core::home {
namespace {

// Requests a social page's data, maps the numbered reply slots onto TZRSocialPageInfos and derives
// the "About" texts from it. Three readers share ReadHeaderSlots for slots 0 to 20: ReadPageInfos
// tolerates bad slots, while the two strict ones stop at the first through an exception they catch
// themselves. All write straight into the caller's record, so a stopped reading leaves it partly
// updated. The online slots do not throw in either mode; a bad number merely ends them.
constexpr int kPageInfosSlotCount = 12;

// Carries no data; callers of the strict readers see an empty result or false instead.
struct TMissingSlot {};

// Reads slots as the home window does (a slot that is no number keeps the
// former value) or strictly (it throws TMissingSlot).
class TSlotReader final {
 public:
  TSlotReader(const Reply& reply, bool strict) : reply_(reply), strict_(strict) {}
  QString Text(int slot) const {
    if (strict_ && !reply_.Has(slot)) throw TMissingSlot{};
    return reply_.Text(slot);
  }
  // The former value is returned only in lenient mode; a strict reader throws before reaching it.
  qint64 Id(int slot, qint64 former) const {
    const auto value = reply_.Int64(slot);
    if (value) return *value;
    if (strict_) throw TMissingSlot{};
    return former;
  }

 private:
  // Held by reference, so the reply must outlive the reader.
  const Reply& reply_;
  bool strict_;
};

void ReadHeaderSlots(const TSlotReader& in, const settings::FormatSettings& regional,
                     TZRSocialPageInfos& infos) {
  TZRUserHeader& header = infos.ZRUserHeader;
  infos.HolderName = header.AccountHolderName = in.Text(0);
  infos.CountryName = header.Country = in.Text(1);
  infos.City = header.City = in.Text(2);
  // The fallback is the value in infos, so a bad slot leaves that one unchanged and copies it into
  // the header, replacing what the header held.
  infos.ProfileImageIDAccount = header.AccountProfileImageID =
      in.Id(3, infos.ProfileImageIDAccount);
  infos.UserLogin = in.Text(4);
  infos.GivenNames = in.Text(5);
  infos.AccessAccountID = header.AccountID = in.Id(6, infos.AccessAccountID);
  infos.ProfileImageID = header.UserProfileImageID = in.Id(7, infos.ProfileImageID);
  // A 64-bit text keeps its low 32 bits.
  infos.AccountType = qint32(in.Id(8, infos.AccountType));
  infos.Region = in.Text(9);
  infos.EmailAddress = in.Text(10);
  infos.AddressLine1 = in.Text(11);
  infos.BusinessSector = in.Text(12);
  infos.Telephone1 = in.Text(13);
  infos.POBox = in.Text(14);
  infos.DateOfBirth = ZRDateToLocalDate(in.Text(15), regional);
  infos.AddressLine2 = in.Text(16);
  infos.Telephone2 = in.Text(17);
  infos.ProfilesAlbumID = header.ProfilesAlbumID = in.Id(18, infos.ProfilesAlbumID);
  infos.ProfilesAlbumIDUsers = header.ProfilesAlbumIDUsers = in.Id(19, infos.ProfilesAlbumIDUsers);
  infos.ProfilesAlbumIDProducts = header.ProfilesAlbumIDProducts =
      in.Id(20, infos.ProfilesAlbumIDProducts);
}

// Slots 22 to 26 under one guard: the first that is no number ends them;
// an unreadable gender leaves 1.
bool ReadOnlineSlots(const Reply& reply, TZRSocialPageInfos& infos) {
  // Set before slot 22 is read, so an earlier page's gender does not survive a bad slot.
  infos.ZRUserHeader.UserGender = 1;
  const auto gender = reply.Int(22);
  if (!gender) return false;
  infos.ZRUserHeader.UserGender = *gender;
  infos.MessengerOnlineText = reply.Text(23);
  // The order must match slots 24, 25 and 26. If 24 is "2" and 25 is "x", the status becomes 2,
  // the other two keep their former values and the result is false.
  int* numbers[] = {&infos.MessengerOnlineStatus, &infos.MessengerOnline, &infos.Relation};
  for (int i = 0; i < 3; ++i) {
    const auto value = reply.Int(24 + i);
    if (!value) return false;
    *numbers[i] = *value;
  }
  return true;
}

// Slots 22 to 29 in a block of their own: the first that is no number ends it.
void ReadMessengerSlots(const Reply& reply, TZRSocialPageInfos& infos) {
  // Slot 29 is taken only if slots 22 and 24 to 26 were all numbers; otherwise the former date
  // stays.
  if (ReadOnlineSlots(reply, infos)) infos.DateRegistered = reply.Text(29);
}

// "A" and "B" give "A / B"; an empty second text gives "A" without a dangling slash.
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
  slotList[3] = QString::number(request.Viewer.AccountID);
  slotList[4] = QString::number(request.Viewer.UserID);
  return slotList;
}

void ReadPageInfos(const Reply& reply, qint64 UserID, const settings::FormatSettings& regional,
                   TZRSocialPageInfos& infos) {
  ReadHeaderSlots(TSlotReader(reply, false), regional, infos);
  ReadMessengerSlots(reply, infos);
  // The user comes from the caller here, while the strict readers take it from slot 21.
  infos.ZRUserHeader.UserID = UserID;
  infos.Loaded = true;
}

std::optional<TPageIdentifiers> ReadPageInfosStrict(const Reply& reply,
                                                    const settings::FormatSettings& regional,
                                                    TZRSocialPageInfos& infos) {
  try {
    const TSlotReader in(reply, true);
    ReadHeaderSlots(in, regional, infos);
    ReadMessengerSlots(reply, infos);
    // Slot 21 is checked only now, after the other fields have been written. If it is no number,
    // Loaded and the header's UserID keep their former values.
    const TPageIdentifiers page{in.Id(6, 0), in.Id(21, 0)};
    TZRUserHeader& header = infos.ZRUserHeader;
    header.UserID = page.UserID;
    header.AccountID = page.AccountID;
    infos.Loaded = true;
    return page;
  } catch (const TMissingSlot&) {
    return std::nullopt;
  }
}

bool ReadCardPageInfos(const Reply& reply, const settings::FormatSettings& regional,
                       TZRSocialPageInfos& infos) {
  try {
    const TSlotReader in(reply, true);
    ReadHeaderSlots(in, regional, infos);
    infos.ZRUserHeader.SIPLocalEndPoint = in.Text(27);
    infos.ZRUserHeader.SIPPublicEndPoint = in.Text(28);
    // Read directly, so unlike in ReadMessengerSlots the date does not depend on slots 22 to 26.
    infos.DateRegistered = in.Text(29);
    // The result is ignored on purpose of the guard: bad online numbers do not fail the card.
    ReadOnlineSlots(reply, infos);
    infos.ZRUserHeader.UserID = in.Id(21, 0);
    infos.Loaded = true;
    return true;
  } catch (const TMissingSlot&) {
    return false;
  }
}

QString ZRDateToLocalDate(const QString& serverDate, const settings::FormatSettings& regional) {
  const QStringList parts = serverDate.trimmed().split(u'/');
  if (parts.size() != 3) return serverDate;
  // QDate takes the year first, so the parts go in reverse: "05/03/1990" becomes 1990, 3, 5. A
  // text such as "31/02/2000" has three parts but is no valid date and is returned unchanged.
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
    // Keeps the first five characters, which under a dd/MM/yyyy format turns "05/03/1990" into
    // "05/03" and drops the year. DateOfBirth is already in the local format at this point.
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
