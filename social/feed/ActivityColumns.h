// The activity reply's columns by slot, the order in which a row is copied
// into an item's record, and the one reader of a row.
#pragma once

#include <QString>
#include <span>

#include "apps/neighbours/IActivityFeed.h"
#include "social/feed/ActivityRecord.h"

namespace zr::social::feed {

using apps::neighbours::kActivityColumnCount;
using apps::neighbours::TActivityColumns;
using apps::neighbours::TActivityReply;

enum TActivitySlot : int {
  kSlotNEng = 2,
  kSlotAccountID = 3,
  kSlotUserID = 4,
  kSlotItemText = 5,
  kSlotActivityType = 6,
  kSlotItemAccountID = 7,
  kSlotItemID2 = 8,
  kSlotAlbumID = 9,
  kSlotItemUserID = 10,
  kSlotItemText1 = 11,
  kSlotImagesIDs = 12,
  kSlotDateTime = 13,
  kSlotGroupActionReference = 14,
  kSlotProdsIDs = 15,
  kSlotUsersIDs = 16,
  kSlotReferenceID = 17,
  kSlotShared = 18,
  kSlotUserIDLeft = 19,
  kSlotUserProfileImageIDLeft = 20,
  kSlotUserProfileImageIDLeftAccount = 21,
  kSlotItemText2 = 22,
  kSlotItemProdID = 23,
  kSlotItemProdPubID = 24,
  kSlotAccountHolderNameLeft = 25,
  kSlotUserIDRight = 26,
  kSlotUserProfileImageIDRight = 27,
  kSlotUserProfileImageIDRightAccount = 28,
  kSlotAccountHolderNameRight = 29,
  kSlotPageSubscribed = 30,
  kSlotActivityTypeSub = 31,
  kSlotGroupID = 32,
  kSlotGroupName = 33,
  kSlotUserIDActivity = 34,
  kSlotActorProfileImageID = 35,
  kSlotActorProfileImageIDAccount = 36,
  kSlotActorHolderName = 37,
  kSlotActorAccountID = 38,
  kSlotPhotoSuggestionAccepted = 39,
  kSlotVisibility = 40,
  kSlotUserGenderLeft = 41,
  kSlotUserGenderRight = 42,
  kSlotIsGroupMember = 43,
  kSlotGroupVisibility = 44,
  kSlotUserIDPage = 45,
  kSlotItemWebLink = 46,
  kSlotItemWebLinkImage = 47,
  kSlotItemWebLinkTitle = 48,
  kSlotProductOrderImages = 49,
  kSlotProdDesignation = 50,
  kSlotProdCost = 51,
  kSlotProdCurrency = 52,
  kSlotMediaType = 53,
  kSlotMediaTypeID = 54,
  kSlotT4Width = 55,
  kSlotT4Height = 56,
  kSlotMediaDevice = 57,
  kSlotItemUssdLink = 58,
};

// How a cell is read: Int32 and Word refuse what a 32-bit integer cannot
// hold; the Low kinds read 64 bits and keep the low ones.
enum class TSlotKind {
  Text,
  Int32,
  Int64,
  Int64Low32,
  Word,
  Int64LowWord,
  Cost,
  ReversedIDs,
  Genders
};
// What a cell that cannot be read ends: the row (Plain, IfGroup, Actor),
// nothing (Alone) or the rest of the guarded group (Guarded). IfGroup is read
// only for a group's activity, Actor only when slot 34 is above 0.
enum class TSlotGroup { Plain, IfGroup, Alone, Guarded, Actor };

struct TSlotCopy {
  int Slot;
  TSlotKind Kind;
  TSlotGroup Group;
};

// Every step of a row's copy, in order (Genders sets both genders to 1).
std::span<const TSlotCopy> ActivityCopyOrder();

struct TActivityRowRead {
  bool Filled = false;
  // The refused cell, as the dialog tells it.
  QString Error;
};

// Row `row` of the store into `record`, over what it holds already. A cell
// the store lacks reads as empty text.
TActivityRowRead ReadActivityRow(const TActivityColumns& columns, int row, TActivityRecord& record);

}  // namespace zr::social::feed
