// The inquiry editor's control table.
#include "apps/inquiry/InquiryControls.h"

#include <array>

#include "apps/record/AccessPointSlots.h"

namespace zr::apps::inquiry {
namespace {

using S = TAccessPointSlots;
using R = TAccessPointReplySlots;
using F = TFlagRead;
using E = TAccessPointEnum;

// Ties the inquiry editor's widgets to the slots of a save and of a load reply, as constant
// tables. The functions at the end hand them out as spans, and the form code loops over the rows
// when it fills the model and when it writes the save, so a plain new control needs a row here and
// no code there. The array sizes are written by hand: a row too many does not compile, but a row
// too few leaves an empty one at the end whose save slot is 0, and the save would then write to
// slot 0.
const std::array<TTextControl, 18> kTexts{{
    {"EditName", S::Name, R::Name},
    {"MemoDescription", S::Description, R::Description},
    {"MemoCode", S::Body, R::Body},
    {"EditDailyAccesses", S::DailyAccesses, R::DailyAccesses},
    {"EditCodeRequestMessage", S::CodeRequestMessage, R::CodeRequestMessage},
    {"EditCodeNotFoundMessage", S::CodeNotFoundMessage, R::CodeNotFoundMessage},
    {"EditPromptRedirect", S::PromptRedirect, R::PromptRedirect},
    {"EditMaxItemTextLength", S::MaxItemTextLength, R::MaxItemTextLength},
    {"EditRestrictionMessage", S::RestrictionMessage, R::RestrictionMessage},
    {"EditControlKey", S::ControlKey, R::ControlKey},
    {"MemoControlExpression", S::ControlExpression, R::ControlExpression},
    {"MemoSQLFields", S::SearchHintFields, R::SearchHintFields},
    {"EditMaxSearchHints", S::MaxSearchHints, R::MaxSearchHints},
    {"EditMenuColour", S::MenuColour, R::MenuColour},
    {"EditMenuBorderColour", S::MenuBorderColour, R::MenuBorderColour},
    {"EditMenuTextColour", S::MenuTextColour, R::MenuTextColour},
    {"EditScriptFileID", -1, R::ScriptFileID},
    {"EditShareKey", -1, R::ShareKey},
}};

// The reading rule decides what an unexpected reply means: for an empty text CheckBoxDisabled goes
// off, while CheckBoxPublic goes on because the text is not "0". The two UnlessZero rows are also
// the two that default to on. The default is used in a save when the form holds no value for the
// control, and on a load for CheckBoxSetAsMain, which is therefore off again after each fill.
const std::array<TFlagControl, 25> kFlags{{
    {"CheckBoxDisabled", S::Disabled, R::Disabled, false, F::ExactlyOne},
    {"CheckBoxPublic", S::Public, R::Public, true, F::UnlessZero},
    {"CheckBoxGrantAllAccess", S::GrantAllAccess, R::GrantAllAccess, false, F::ExactlyOne},
    {"CheckBoxOwnDataOnly", S::OwnDataOnly, R::OwnDataOnly, false, F::ExactlyOne},
    {"CheckBoxSuspended", S::Suspended, R::Suspended, false, F::ExactlyOne},
    {"CheckBoxPromptDescription", S::PromptDescription, R::PromptDescription, false, F::ExactlyOne},
    {"CheckBoxSkipBilling", S::SkipBilling, R::SkipBilling, false, F::ExactlyOne},
    {"CheckBoxShowBillingDetails", S::ShowBillingDetails, R::ShowBillingDetails, false,
     F::ExactlyOne},
    {"CheckBoxMapIds", S::MapIdsToCustomerCode, R::MapIdsToCustomerCode, false, F::ExactlyOne},
    {"CheckBoxDisableSocialShare", S::DisableSocialShare, R::DisableSocialShare, false,
     F::ExactlyOne},
    {"CheckBoxDenySubCredit", S::DenySubCredit, R::DenySubCredit, false, F::ExactlyOne},
    {"CheckBoxDisableSocialOption", S::DisableSocialOption, R::DisableSocialOption, true,
     F::UnlessZero},
    {"CheckBoxRestrictToCrmPhone", S::RestrictToCrmPhone, R::RestrictToCrmPhone, false,
     F::ExactlyOne},
    {"CheckBoxCrmRecordSecurity", S::CrmRecordSecurity, R::CrmRecordSecurity, false, F::ExactlyOne},
    {"CheckBoxCrmSearchHint", S::CrmSearchHint, R::CrmSearchHint, false, F::ExactlyOne},
    {"CheckBoxAllowCrmFilePhones", S::AllowCrmFilePhones, R::AllowCrmFilePhones, false,
     F::ExactlyOne},
    {"CheckBoxPasswordSecurity", S::PasswordSecurity, R::PasswordSecurity, false, F::ExactlyOne},
    {"CheckBoxDisplayControlReturn", S::DisplayControlReturn, R::DisplayControlReturn, false,
     F::ExactlyOne},
    {"CheckBoxBillingExpiryToCrm", S::BillingExpiryToCrm, R::BillingExpiryToCrm, false,
     F::ExactlyOne},
    {"CheckBoxDisableAds", S::DisableAds, R::DisableAds, false, F::ExactlyOne},
    {"CheckBoxZrApi", S::ZrApi, R::ZrApi, false, F::ExactlyOne},
    {"CheckBoxHideItemIDs", S::HideItemIDs, R::HideItemIDs, false, F::ExactlyOne},
    {"CheckBoxDeepCatching", S::DeepCatching, R::DeepCatching, false, F::ExactlyOne},
    {"CheckBoxMinimise", S::Minimise, R::Minimise, false, F::ExactlyOne},
    {"CheckBoxSetAsMain", S::SetAsMain, -1, false, F::None},
}};

// The last column is the position taken when the reply gives none. ComboBoxType falls to 1, which
// passes the check in ValidateInquiry that refuses 0; a row with -1 leaves the form's earlier
// position in place.
const std::array<TIndexControl, 9> kIndexes{{
    {"ComboBoxType", E::ContentType, 1},
    {"ComboBoxFileType", E::FileType, -1},
    {"ComboBoxWebApi", E::WebApi, -1},
    {"ComboBoxZrsExecute", E::ZrsExecute, -1},
    {"ComboBoxObfuscationLevel", E::ObfuscationLevel, -1},
    {"ComboBoxPromptType", E::PromptType, 0},
    {"ComboBoxGateway", E::Gateway, 0},
    {"ComboBoxNotifications", E::BillingNotifications, -1},
    {"ComboBoxMenuIconsType", E::MenuIconsType, -1},
}};

// Written after the texts, flags and option lists, so a slot that also stood in one of those
// tables would end up with the text given here.
const std::array<TFixedSlot, 6> kFixed{{
    {S::ServiceType, "1"},
    {S::Sessions, "0"},
    {S::ChargeDefaultSession, "0"},
    {S::DuplicateVotes, "0"},
    {S::MaximumBet, "0"},
    {111, ""},
}};

}  // namespace

// The span views an array with static storage, so nothing is copied and a caller may keep it.
std::span<const TTextControl> TextControls() {
  return kTexts;
}

// Unlike the texts, flags are saved without a test for -1, so a row needs a real save slot even
// when it has no reply slot.
std::span<const TFlagControl> FlagControls() {
  return kFlags;
}

// A row has no slots of its own: the caller looks them up, with the number of entries, through
// Enumeration.
std::span<const TIndexControl> IndexControls() {
  return kIndexes;
}

std::span<const TFixedSlot> FixedSlots() {
  return kFixed;
}

}  // namespace zr::apps::inquiry
