// A non-zero slot 34 names an actor other than the account's own user (a
// page's editor), who then takes the left side.
#include "social/feed/ActivityColumns.h"

#include <algorithm>
#include <array>
#include <variant>

#include "platform/settings/RegionalSettings.h"

namespace zr::social::feed {
namespace {

using S = TSlotKind;
using G = TSlotGroup;
using R = TActivityRecord;

// Reads one row of column-wise text into an activity record. ReadActivityRow walks this table from
// top to bottom: Applies decides whether a step is read, Cell fetches the text, Parse converts it
// by kind, and Store writes it to the field FieldOf names. The order matters: GroupID must come
// before the group's visibility, UserIDActivity before the actor steps, and the plain left-side
// steps before the actor steps that overwrite them. A step's group also decides what a bad number
// does: refuse the row, skip the field or close the guarded steps.
constexpr std::array kCopyOrder{
    TSlotCopy{kSlotNEng, S::Int64, G::Plain},
    TSlotCopy{kSlotAccountID, S::Int64, G::Plain},
    TSlotCopy{kSlotUserID, S::Int64, G::Plain},
    TSlotCopy{kSlotItemText, S::Text, G::Plain},
    TSlotCopy{kSlotActivityType, S::Int32, G::Plain},
    TSlotCopy{kSlotItemAccountID, S::Int64, G::Plain},
    TSlotCopy{kSlotItemID2, S::Int64, G::Plain},
    TSlotCopy{kSlotAlbumID, S::Int64, G::Plain},
    TSlotCopy{kSlotItemUserID, S::Int64, G::Plain},
    TSlotCopy{kSlotItemProdID, S::Int64, G::Plain},
    TSlotCopy{kSlotItemProdPubID, S::Int64, G::Plain},
    TSlotCopy{kSlotItemText1, S::Text, G::Plain},
    TSlotCopy{kSlotDateTime, S::Text, G::Plain},
    TSlotCopy{kSlotItemText2, S::Text, G::Plain},
    TSlotCopy{kSlotGroupActionReference, S::Text, G::Plain},
    TSlotCopy{kSlotReferenceID, S::Int64, G::Plain},
    TSlotCopy{kSlotShared, S::Int32, G::Plain},
    TSlotCopy{kSlotPageSubscribed, S::Int32, G::Plain},
    TSlotCopy{kSlotActivityTypeSub, S::Int32, G::Plain},
    TSlotCopy{kSlotGroupID, S::Int64, G::Plain},
    TSlotCopy{kSlotGroupName, S::Text, G::Plain},
    TSlotCopy{kSlotGroupVisibility, S::Word, G::IfGroup},
    TSlotCopy{kSlotUserIDActivity, S::Int64, G::Plain},
    TSlotCopy{kSlotVisibility, S::Word, G::Plain},
    TSlotCopy{kSlotMediaType, S::Int32, G::Plain},
    TSlotCopy{kSlotMediaTypeID, S::Int64, G::Plain},
    TSlotCopy{kSlotT4Width, S::Int32, G::Plain},
    TSlotCopy{kSlotT4Height, S::Int64Low32, G::Plain},
    TSlotCopy{kSlotItemWebLink, S::Text, G::Plain},
    TSlotCopy{kSlotItemWebLinkImage, S::Text, G::Plain},
    TSlotCopy{kSlotItemWebLinkTitle, S::Text, G::Plain},
    TSlotCopy{kSlotItemUssdLink, S::Text, G::Plain},
    TSlotCopy{kSlotMediaDevice, S::Int64Low32, G::Alone},
    TSlotCopy{kSlotIsGroupMember, S::Int64LowWord, G::Guarded},
    TSlotCopy{0, S::Genders, G::Guarded},
    TSlotCopy{kSlotUserGenderLeft, S::Int32, G::Guarded},
    TSlotCopy{kSlotUserGenderRight, S::Int32, G::Guarded},
    TSlotCopy{kSlotUserIDPage, S::Int64, G::Guarded},
    TSlotCopy{kSlotProductOrderImages, S::ReversedIDs, G::Guarded},
    TSlotCopy{kSlotProdDesignation, S::Text, G::Guarded},
    TSlotCopy{kSlotProdCost, S::Cost, G::Guarded},
    TSlotCopy{kSlotProdCurrency, S::Text, G::Guarded},
    TSlotCopy{kSlotUserIDLeft, S::Int64, G::Plain},
    TSlotCopy{kSlotUserProfileImageIDLeft, S::Int64, G::Plain},
    TSlotCopy{kSlotUserProfileImageIDLeftAccount, S::Int64, G::Plain},
    TSlotCopy{kSlotAccountHolderNameLeft, S::Text, G::Plain},
    TSlotCopy{kSlotActorAccountID, S::Int64, G::Actor},
    TSlotCopy{kSlotActorProfileImageID, S::Int64, G::Actor},
    TSlotCopy{kSlotActorProfileImageIDAccount, S::Int64, G::Actor},
    TSlotCopy{kSlotActorHolderName, S::Text, G::Actor},
    TSlotCopy{kSlotPhotoSuggestionAccepted, S::Int64Low32, G::Actor},
    TSlotCopy{kSlotUserIDRight, S::Int64, G::Plain},
    TSlotCopy{kSlotUserProfileImageIDRight, S::Int64, G::Plain},
    TSlotCopy{kSlotUserProfileImageIDRightAccount, S::Int64, G::Plain},
    TSlotCopy{kSlotAccountHolderNameRight, S::Text, G::Plain},
    TSlotCopy{kSlotImagesIDs, S::Text, G::Plain},
    TSlotCopy{kSlotProdsIDs, S::Text, G::Plain},
    TSlotCopy{kSlotUsersIDs, S::Text, G::Plain},
};

using TField =
    std::variant<std::monostate, QString R::*, qint64 R::*, qint32 R::*, quint16 R::*, double R::*>;

// The record field each slot fills; the actor's slots fill the left side.
TField FieldOf(int slot) {
  // An actor slot shares the field of its left-side or account slot, so whichever step comes later
  // in kCopyOrder wins. The type of the returned pointer must suit the step's kind, as Put takes
  // the value out by it.
  switch (slot) {
    case kSlotNEng:
      return &R::NEng;
    case kSlotAccountID:
    case kSlotActorAccountID:
      return &R::AccountID;
    case kSlotUserID:
      return &R::UserID;
    case kSlotItemText:
      return &R::ItemText;
    case kSlotActivityType:
      return &R::ActivityType;
    case kSlotItemAccountID:
      return &R::ItemAccountID;
    case kSlotItemID2:
      return &R::ItemID2;
    case kSlotAlbumID:
      return &R::AlbumID;
    case kSlotItemUserID:
      return &R::ItemUserID;
    case kSlotItemText1:
      return &R::ItemText1;
    case kSlotImagesIDs:
      return &R::ImagesIDs;
    case kSlotDateTime:
      return &R::DateTime;
    case kSlotGroupActionReference:
      return &R::GroupActionReference;
    case kSlotProdsIDs:
      return &R::ProdsIDs;
    case kSlotUsersIDs:
      return &R::UsersIDs;
    case kSlotReferenceID:
      return &R::ReferenceID;
    case kSlotShared:
      return &R::Shared;
    case kSlotUserIDLeft:
      return &R::UserIDLeft;
    case kSlotUserProfileImageIDLeft:
    case kSlotActorProfileImageID:
      return &R::UserProfileImageIDLeft;
    case kSlotUserProfileImageIDLeftAccount:
    case kSlotActorProfileImageIDAccount:
      return &R::UserProfileImageIDLeftAccount;
    case kSlotItemText2:
      return &R::ItemText2;
    case kSlotItemProdID:
      return &R::ItemProdID;
    case kSlotItemProdPubID:
      return &R::ItemProdPubID;
    case kSlotAccountHolderNameLeft:
    case kSlotActorHolderName:
      return &R::AccountHolderNameLeft;
    case kSlotUserIDRight:
      return &R::UserIDRight;
    case kSlotUserProfileImageIDRight:
      return &R::UserProfileImageIDRight;
    case kSlotUserProfileImageIDRightAccount:
      return &R::UserProfileImageIDRightAccount;
    case kSlotAccountHolderNameRight:
      return &R::AccountHolderNameRight;
    case kSlotPageSubscribed:
      return &R::PageSubscribed;
    case kSlotActivityTypeSub:
      return &R::ActivityTypeSub;
    case kSlotGroupID:
      return &R::GroupID;
    case kSlotGroupName:
      return &R::GroupName;
    case kSlotUserIDActivity:
      return &R::UserIDActivity;
    case kSlotPhotoSuggestionAccepted:
      return &R::PhotoSuggestionAccepted;
    case kSlotVisibility:
      return &R::Visibility;
    case kSlotUserGenderLeft:
      return &R::UserGenderLeft;
    case kSlotUserGenderRight:
      return &R::UserGenderRight;
    case kSlotIsGroupMember:
      return &R::IsGroupMember;
    case kSlotGroupVisibility:
      return &R::GroupVisibility;
    case kSlotUserIDPage:
      return &R::UserIDPage;
    case kSlotItemWebLink:
      return &R::ItemWebLink;
    case kSlotItemWebLinkImage:
      return &R::ItemWebLinkImage;
    case kSlotItemWebLinkTitle:
      return &R::ItemWebLinkTitle;
    case kSlotProductOrderImages:
      return &R::ProductOrderImages;
    case kSlotProdDesignation:
      return &R::ProdDesignation;
    case kSlotProdCost:
      return &R::ProdCost;
    case kSlotProdCurrency:
      return &R::ProdCurrency;
    case kSlotMediaType:
      return &R::MediaType;
    case kSlotMediaTypeID:
      return &R::MediaTypeID;
    case kSlotT4Width:
      return &R::T4Width;
    case kSlotT4Height:
      return &R::T4Height;
    case kSlotMediaDevice:
      return &R::MediaDevice;
    case kSlotItemUssdLink:
      return &R::ItemUssdLink;
    default:
      // An unlisted slot yields the empty alternative, and Store then drops the value without an
      // error, so a new slot in kCopyOrder also needs a case here.
      return {};
  }
}

// A row outside its column reads as empty text: a plain number step then refuses the row, a text
// step stores an empty field. The slot is not checked and must be a valid index of columns. The
// result may refer into columns, so it must not outlive them.
const QString& Cell(const TActivityColumns& columns, int slot, int row) {
  static const QString empty;
  const QStringList& column = columns[std::size_t(slot)];
  return row >= 0 && row < column.size() ? column[row] : empty;
}

QString Reversed(const QString& ids) {
  // Empty parts are dropped, so "12,,7," becomes "7,12".
  QStringList list = ids.split(u',', Qt::SkipEmptyParts);
  std::reverse(list.begin(), list.end());
  return list.join(u',');
}

using TValue = std::variant<QString, qint64, double>;

// No value means the text does not convert; the caller decides by the step's group what follows.
// Integers of all widths travel as qint64.
std::optional<TValue> Parse(TSlotKind kind, const QString& text) {
  bool ok = true;
  switch (kind) {
    case S::Text:
      return text;
    case S::ReversedIDs:
      return Reversed(text);
    case S::Int32: {
      const qint32 value = text.toInt(&ok);
      return ok ? std::optional<TValue>(qint64(value)) : std::nullopt;
    }
    case S::Word: {
      // The text must fit 32 bits, then the low 16 are kept: 70000 gives 4464 and -1 gives 65535.
      const qint32 value = text.toInt(&ok);
      return ok ? std::optional<TValue>(qint64(quint16(value))) : std::nullopt;
    }
    case S::Int64LowWord: {
      // Accepts a full 64-bit number before the cut to 16 bits, so 4294967297 gives 1 where Word
      // would fail.
      const qint64 value = text.toLongLong(&ok);
      return ok ? std::optional<TValue>(qint64(quint16(value))) : std::nullopt;
    }
    case S::Int64:
    case S::Int64Low32: {
      const qint64 value = text.toLongLong(&ok);
      if (!ok) return std::nullopt;
      // Low32 wraps instead of failing: 3000000000 gives -1294967296, while an Int32 step does not
      // accept that text.
      return kind == S::Int64 ? value : qint64(qint32(value));
    }
    case S::Cost:
      if (const auto cost = settings::TextToFloat(text)) return *cost;
      return std::nullopt;
    case S::Genders:
      return std::nullopt;
  }
  return std::nullopt;
}

// std::get throws when the alternative asked for is not the one held, so in kCopyOrder a text
// field needs a text kind, a double field Cost and an integer field an integer kind.
template <class T>
void Put(R& record, T R::*field, const TValue& value) {
  if constexpr (std::is_same_v<T, QString>)
    record.*field = std::get<QString>(value);
  else if constexpr (std::is_same_v<T, double>)
    record.*field = std::get<double>(value);
  else
    record.*field = T(std::get<qint64>(value));
}

void Store(R& record, int slot, const TValue& value) {
  std::visit(
      [&](auto field) {
        // The test must be constexpr, because Put would not compile for the empty alternative.
        if constexpr (!std::is_same_v<decltype(field), std::monostate>) Put(record, field, value);
      },
      FieldOf(slot));
}

QString Refusal(TSlotKind kind, const QString& text) {
  return kind == S::Cost ? QStringLiteral("'%1' is not a valid floating point value").arg(text)
                         : QStringLiteral("'%1' is not a valid integer value").arg(text);
}

// False when the step is not read at all for this row.
bool Applies(const TSlotCopy& copy, const R& record, bool guardedOpen) {
  // The conditions look at record fields that earlier steps have filled, not at the cells.
  switch (copy.Group) {
    case G::IfGroup:
      return record.GroupID != 0;
    case G::Guarded:
      return guardedOpen;
    case G::Actor:
      // A UserIDActivity of 0 or below leaves the left side and AccountID as the plain steps
      // filled them.
      return record.UserIDActivity > 0;
    default:
      return true;
  }
}

}  // namespace

std::span<const TSlotCopy> ActivityCopyOrder() {
  return kCopyOrder;
}

// On refusal the fields stored so far stay in record and the two derived ones at the end are not
// set, so the record is complete only after success.
TActivityRowRead ReadActivityRow(const TActivityColumns& columns, int row, R& record) {
  // Once closed it stays closed for the row: a bad ProdCost also skips ProdCurrency, but
  // ProdDesignation, read before it, stays.
  bool guardedOpen = true;
  bool actorTaken = false;
  for (const TSlotCopy& copy : kCopyOrder) {
    if (!Applies(copy, record, guardedOpen)) continue;
    if (copy.Kind == S::Genders) {
      // Both genders start at 1 before their own steps, so a bad left gender leaves both at 1.
      // This step reads no cell; its slot number 0 is not used.
      record.UserGenderLeft = record.UserGenderRight = 1;
      continue;
    }
    if (copy.Group == G::Actor && !actorTaken) {
      // Done once, at the first actor step, after the plain steps have set UserID and UserIDLeft;
      // both take the actor's id even if that step's own cell is then refused.
      record.UserID = record.UserIDLeft = record.UserIDActivity;
      actorTaken = true;
    }
    const QString& text = Cell(columns, copy.Slot, row);
    // An empty cost leaves the cost as it was.
    if (copy.Kind == S::Cost && text.isEmpty()) continue;
    if (const std::optional<TValue> value = Parse(copy.Kind, text)) {
      Store(record, copy.Slot, *value);
      continue;
    }
    // The field keeps what it held and the following steps go on.
    if (copy.Group == G::Alone) continue;
    if (copy.Group == G::Guarded) {
      guardedOpen = false;
      continue;
    }
    // Plain, group and actor steps end here; an empty AccountID cell, for one, gives "'' is not a
    // valid integer value".
    return {false, Refusal(copy.Kind, text)};
  }
  // Empty parts are kept here, so an empty UsersIDs gives a list with one empty entry, not an
  // empty list.
  record.UsersIDsList = record.UsersIDs.split(u',');
  record.NBImages = qint32(record.ItemID2);
  return {true, {}};
}

}  // namespace zr::social::feed
