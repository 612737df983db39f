// The vote editor's slot table, its load display step and its save.
#include "votes/editor/VoteRecord.h"

#include <array>

#include "apps/inquiry/ScriptTexts.h"
#include "apps/record/AccessPointSlots.h"

namespace zr::votes {
namespace {

using S = apps::TAccessPointSlots;
using R = apps::TAccessPointReplySlots;
using K = TVoteKind;

// Moves a vote service between a load reply, the editor's record and the save slots. One table,
// kFields, ties each control name to its kind and its slots; FillScalars and WriteScalars walk it
// in opposite directions, and the form walks the same table through VoteFields. Dates, choices and
// lists have their own fill steps because they need defaults from the context or a lookup in other
// entries. ValidateVote, NormaliseRate and ScriptsHoldBackquote are not called by VoteSaveSlots:
// the form runs them first, and only then asks for the slots.
constexpr int kStopDateDays = 36135;
const QString kDuplicate = QStringLiteral("ComboBoxDuplicate");
const QString kGateway = QStringLiteral("ComboBoxGateway");

// The form finds its widgets by these names, so a name must match the form and the kind must match
// the widget's type. A slot of -1 drops the field from that direction only: EditUniqueID is read
// but not saved, while EditMenuTextColour is saved but filled outside the table loop.
const std::array<TVoteField, 49> kFields{{
    {"EditName", K::Text, S::Name, R::Name},
    {"MemoDescription", K::Text, S::Description, R::Description},
    {"EditRate", K::Text, S::Rate, 16},
    {"EditVoteMsg", K::Text, S::VoteMessage, 20},
    {"EditDailyAccesses", K::Text, S::DailyAccesses, R::DailyAccesses},
    {"EditSessions", K::Text, S::Sessions, 36},
    {"EditMinimumBet", K::Text, S::MinimumBet, 62},
    {"EditPromptRedirect", K::Text, S::PromptRedirect, R::PromptRedirect},
    {"EditMaxItemTextLength", K::Text, S::MaxItemTextLength, R::MaxItemTextLength},
    {"EditMaxCombination", K::Text, S::MaxCombinedBet, 69},
    {"EditRestrictionMessage", K::Text, S::RestrictionMessage, R::RestrictionMessage},
    {"EditControlKey", K::Text, S::ControlKey, R::ControlKey},
    {"MemoControlExpression", K::Text, S::ControlExpression, R::ControlExpression},
    {"EditMenuColour", K::Text, S::MenuColour, R::MenuColour},
    {"EditMenuBorderColour", K::Text, S::MenuBorderColour, R::MenuBorderColour},
    {"EditMenuTextColour", K::Text, S::MenuTextColour, -1},
    {"EditMinCombination", K::Text, S::MinCombinedBet, 96},
    {"EditMaximumBet", K::Text, S::MaximumBet, 98},
    {"EditBeforeVoteKey", K::Text, S::BeforeVoteKey, 102},
    {"MemoBeforeVote", K::Text, S::BeforeVoteScript, 101},
    {"EditAfterVoteKey", K::Text, S::AfterVoteKey, 105},
    {"MemoAfterVote", K::Text, S::AfterVoteScript, 104},
    {"EditMaximumGain", K::Text, S::MaximumGain, 114},
    {"EditUniqueID", K::Text, -1, R::ScriptFileID},
    {"CheckBoxDisabled", K::Flag, S::Disabled, R::Disabled},
    {"CheckBoxPublic", K::FlagUnlessZero, S::Public, R::Public, 1},
    {"CheckBoxGrantAllAccess", K::Flag, S::GrantAllAccess, R::GrantAllAccess},
    {"CheckBoxSelfStatistics", K::Flag, 14, 15},
    {"CheckBoxAllStatistics", K::Flag, S::ShowAllStatistics, 21},
    {"CheckBoxSuspended", K::Flag, S::Suspended, R::Suspended},
    {"CheckBoxPromptDescription", K::Flag, S::PromptDescription, R::PromptDescription},
    {"CheckBoxSkipBilling", K::Flag, S::SkipBilling, R::SkipBilling},
    {"CheckBoxChargeDefaultSession", K::Flag, S::ChargeDefaultSession, 37},
    {"CheckBoxShowBillingDetails", K::Flag, S::ShowBillingDetails, R::ShowBillingDetails},
    {"CheckBoxDisableSocialShare", K::Flag, S::DisableSocialShare, R::DisableSocialShare},
    {"CheckBoxDenySubCredit", K::Flag, S::DenySubCredit, R::DenySubCredit},
    {"CheckBoxDisableSocialOption", K::Flag, S::DisableSocialOption, R::DisableSocialOption},
    {"CheckBoxDisplayControlReturn", K::Flag, S::DisplayControlReturn, R::DisplayControlReturn},
    {"CheckBoxDisableAds", K::Flag, S::DisableAds, R::DisableAds},
    {"CheckBoxSystemMultiselect", K::Flag, S::SystemItemsMultiselect, 100},
    {"CheckBoxDisplayBeforeVote", K::Flag, S::DisplayBeforeVote, 103},
    {"CheckBoxDisplayAfterVote", K::Flag, S::DisplayAfterVote, 106},
    {"CheckBoxHideItemIDs", K::Flag, S::HideItemIDs, R::HideItemIDs},
    {"ComboBoxNumberOfVotes", K::Index, S::ContentType, R::ContentType, 1, 1000},
    {"ComboBoxFrequency", K::Index, S::VotingFrequency, 17, 0, 2},
    {"ComboBoxDuplicate", K::Index, S::DuplicateVotes, 45, -1, 4},
    {"ComboBoxPromptType", K::Index, S::PromptType, R::PromptType, 0, 3},
    {"ComboBoxGateway", K::Index, S::Gateway, R::Gateway, -1, 5},
    {"ComboBoxMenuIconsType", K::Index, S::MenuIconsType, R::MenuIconsType, -1, 4},
}};

QString Control(const TVoteField& field) {
  return QString::fromLatin1(field.Control);
}

// Stores one reply text under the control's name, in the map that belongs to its kind, where
// ShowRecord later looks it up.
void FillField(TVoteRecord& record, const TVoteField& field, const QString& text) {
  const QString control = Control(field);
  switch (field.Kind) {
    case K::Text:
      record.Texts[control] = text;
      break;
    case K::Flag:
      record.Flags[control] = apps::ReadFlag(text);
      break;
    case K::FlagUnlessZero:
      record.Flags[control] = apps::ReadFlagUnlessZero(text);
      break;
    case K::Index:
      // With no usable index the fallback decides: a frequency becomes 0 and a number of votes
      // becomes 1, but a duplicate policy, with fallback -1, leaves the record's earlier position
      // in place.
      if (const std::optional<int> index = apps::ReadIndex(text, field.Count))
        record.Indexes[control] = *index;
      else if (field.Fallback >= 0)
        record.Indexes[control] = field.Fallback;
      break;
  }
}

void FillScalars(TVoteRecord& record, const core::Reply& reply) {
  // A duplicate policy that does not convert keeps the gateway as well.
  const bool keepGateway = !apps::ReadIndex(reply.Text(45), 4);
  for (const TVoteField& field : VoteFields()) {
    // A skipped field keeps what the record held before. So when slot 45 does not convert, the
    // gateway stays unchanged even if its own slot is readable.
    if (field.Reply < 0 || (keepGateway && Control(field) == kGateway)) continue;
    FillField(record, field, reply.Text(field.Reply));
  }
  record.Requirements = apps::ReadRequirements(reply.Text(R::Requirements));
  record.DisplayOptions = apps::ReadDisplayOptions(reply.Text(R::DisplayOptions));
  // A colour that does not convert keeps its earlier value. This loop has to run before the text
  // colour edit is written below, which takes its text from Colours[2] and not from the reply.
  for (size_t k = 0; k < apps::inquiry::kColourReplySlots.size(); ++k)
    if (const auto colour = apps::ReadColour(reply.Text(apps::inquiry::kColourReplySlots[k])))
      record.Colours[k] = *colour;
  // The text colour edit is written only by its colour box.
  if (apps::ReadColour(reply.Text(R::MenuTextColour)))
    record.Texts[QStringLiteral("EditMenuTextColour")] = apps::ColourText(record.Colours[2]);
  record.MenuMargins = apps::ReadMargins(reply.Text(R::MenuMargins));
  record.ActivityMargins = apps::ReadMargins(reply.Text(R::ActivityMargins));
}

// Each part falls back on its own. A reply with no readable date or time gives a vote that starts
// today at 00:00 and stops 36135 days later at the present time of day.
void FillDates(TVoteRecord& record, const core::Reply& reply, const TVoteContext& ctx) {
  using apps::ReadDate;
  using apps::ReadTime;
  record.StartTime = ReadTime(reply.Text(R::StartTime)).value_or(QTime(0, 0));
  record.StopTime = ReadTime(reply.Text(R::StopTime)).value_or(ctx.Now);
  record.StopDate = ReadDate(reply.Text(R::StopDate)).value_or(ctx.Today.addDays(kStopDateDays));
  record.StartDate = ReadDate(reply.Text(R::StartDate)).value_or(ctx.Today);
}

void FillChoices(TVoteRecord& record, const core::Reply& reply, const TVoteContext& ctx) {
  record.Currency.Chosen =
      apps::ChooseCurrency(record.Currency.Entries, reply.Text(R::DefaultCurrency)).value_or(-1);
  // Skipped while the service has no ID, so a new vote keeps the application already chosen. An
  // application that is not in AppIDs gives -1, and VoteSaveSlots then refuses the save.
  if (ctx.ID > 0) record.Application = int(ctx.AppIDs.indexOf(reply.Text(R::ApplicationID)));
  // The codes come from the same reply and must be in place before the stored code is looked up
  // among them. An empty or unmatched code leaves -1, which also blocks saving.
  record.AccessCode.Entries = apps::ReadList(reply.Text(R::AccessCodes));
  const QString stored = reply.Text(R::AccessCode);
  record.AccessCode.Chosen =
      stored.isEmpty()
          ? -1
          : apps::ChooseAccessCode(record.AccessCode.Entries, stored, false).value_or(-1);
}

void FillLists(TVoteRecord& record, const core::Reply& reply) {
  const auto list = [&reply](int slot) { return apps::ReadList(reply.Text(slot)); };
  record.BillOnly.Replace(list(R::BillOnly));
  record.DoNotBill.Replace(list(R::DoNotBill));
  record.Phones.Import(list(R::AuthorisedPhones));
  record.Codes.Replace(list(R::AuthorisedCodes));
  // The shares are appended one by one below, so the old ones must go first or a second load would
  // add to them.
  record.Shares.IDs.clear();
  record.Shares.Names.clear();
  const QStringList ids = list(R::ShareAccounts);
  const QStringList names = list(R::ShareNames);
  // Accounts and names are paired by position, and the accounts set the length. With two accounts
  // and one name the second account gets an empty name, which keeps both lists equally long;
  // surplus names are dropped.
  for (qsizetype i = 0; i < ids.size(); ++i) {
    record.Shares.IDs << ids[i];
    record.Shares.Names << names.value(i);
  }
}

// Colours are saved as the texts of their edits, through the table, and not from record.Colours.
void WriteScalars(QStringList& s, const TVoteRecord& record, const TVoteContext& ctx) {
  for (const TVoteField& field : VoteFields()) {
    if (field.Save < 0) continue;
    const QString control = Control(field);
    if (field.Kind == K::Text) {
      s[field.Save] = record.Texts.value(control);
    } else if (field.Kind == K::Index) {
      const int chosen = record.Indexes.value(control, -1);
      // No choice is sent as an empty text rather than as "-1". A control missing from the record
      // counts as no choice.
      s[field.Save] = chosen >= 0 ? apps::IndexText(chosen) : QString();
    } else {
      // For flags the fallback only matters when the record has no entry for the control:
      // CheckBoxPublic then goes out as on, the others as off.
      s[field.Save] = apps::FlagText(record.Flags.value(control, field.Fallback != 0));
    }
  }
  s[S::ServiceType] = QStringLiteral("3");
  s[S::StopDate] = apps::DateText(record.StopDate);
  s[S::StartDate] = apps::DateText(record.StartDate);
  s[S::StartTime] = apps::TimeText(record.StartTime);
  s[S::StopTime] = apps::TimeText(record.StopTime);
  s[S::Requirements] = apps::RequirementsText(record.Requirements);
  s[S::DisplayOptions] = apps::DisplayOptionsText(record.DisplayOptions);
  s[S::MenuMargins] = apps::MarginsText(record.MenuMargins);
  s[S::ActivityMargins] = apps::MarginsText(record.ActivityMargins);
}

// Each list travels in one slot with commas between its entries, so an entry that held a comma
// itself would be read as two.
void WriteLists(QStringList& s, const TVoteRecord& record) {
  const QChar comma = u',';
  s[S::AuthorisedPhones] = record.Phones.Visible().join(comma);
  s[S::BillOnly] = record.BillOnly.Numbers().join(comma);
  s[S::DoNotBill] = record.DoNotBill.Numbers().join(comma);
  s[S::ShareAccounts] = record.Shares.IDs.join(comma);
  s[S::AuthorisedCodes] = record.Codes.CheckedCodes().join(comma);
  std::optional<int> currency;
  // The record marks "no currency" with -1, while CurrencyText is given an empty optional for it,
  // so the marker is never used as a position.
  if (record.Currency.Chosen >= 0) currency = record.Currency.Chosen;
  s[S::DefaultCurrency] = apps::CurrencyText(record.Currency.Entries, currency);
}

}  // namespace

// The span points into the static table, so callers may keep it without owning anything.
std::span<const TVoteField> VoteFields() {
  return kFields;
}

// Expects record.Currency.Entries and ctx.AppIDs to be set already, since the reply's currency and
// application are looked up in them. Fields the reply cannot fill may keep earlier values, so the
// result also depends on what the record held before.
void FillVoteRecord(TVoteRecord& record, const core::Reply& reply, const TVoteContext& ctx) {
  FillScalars(record, reply);
  FillDates(record, reply, ctx);
  FillChoices(record, reply, ctx);
  FillLists(record, reply);
}

// Only the name is checked, and an empty result means it was accepted. A missing application or
// access code is caught later, by VoteSaveSlots.
std::optional<TValidation> ValidateVote(const TVoteRecord& record) {
  if (record.Texts.value(QStringLiteral("EditName")).isEmpty())
    return TValidation{QStringLiteral("Invalid Vote name..."), QStringLiteral("Alert")};
  return std::nullopt;
}

bool NormaliseRate(TVoteRecord& record) {
  // The reference changes the record in place, so a rate of "12.5" is "0" from here on. The true
  // result tells the form to bring its edit into line.
  QString& rate = record.Texts[QStringLiteral("EditRate")];
  if (apps::IsInt32(rate)) return false;
  rate = QStringLiteral("0");
  return true;
}

// Looks at the three script memos only; a backquote in another text, such as the description, does
// not make this true.
bool ScriptsHoldBackquote(const TVoteRecord& record) {
  for (const char* memo : {"MemoControlExpression", "MemoBeforeVote", "MemoAfterVote"})
    if (record.Texts.value(QString::fromLatin1(memo)).contains(u'`')) return true;
  return false;
}

std::optional<QStringList> VoteSaveSlots(const TVoteRecord& record, const TVoteContext& ctx) {
  // Both lookups come before the range checks because value() returns an empty text for a position
  // outside the list, -1 included.
  const QString application = ctx.AppIDs.value(record.Application);
  const QString code = record.AccessCode.Entries.value(record.AccessCode.Chosen);
  if (record.Application < 0 || application.isEmpty() || record.AccessCode.Chosen < 0 ||
      record.AccessCode.Chosen >= record.AccessCode.Entries.size())
    return std::nullopt;
  // The slots start from a prepared list and are then overwritten by position. Those of the items
  // are left for TVoteItems::Write, which PrepareVoteSave calls on the result.
  QStringList s = apps::NewAccessPointSlots();
  s[S::ID] = QString::number(ctx.ID);
  s[S::AccountID] = QString::number(ctx.AccountID);
  s[S::ApplicationID] = application;
  s[S::AccessCode] = code;
  WriteScalars(s, record, ctx);
  WriteLists(s, record);
  return s;
}

QStringList ImportedLines(const QByteArray& bytes) {
  QStringList lines;
  // The limit is applied to the bytes before decoding, so the last line of a longer file may be
  // cut short. Every CR is removed, not just a final one, and a line that held nothing else
  // becomes empty and is skipped.
  for (QString& line : apps::inquiry::DecodeImportLines(bytes.left(apps::inquiry::kMaxImportBytes)))
    if (!line.remove(u'\r').isEmpty()) lines << line;
  return lines;
}

}  // namespace zr::votes
