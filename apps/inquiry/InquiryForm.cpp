// Filling the inquiry model from a load reply and building its save.
#include "apps/inquiry/InquiryForm.h"

#include "apps/inquiry/InquiryControls.h"
#include "apps/record/AccessPointSlots.h"

namespace zr::apps::inquiry {
namespace {

using S = TAccessPointSlots;
using R = TAccessPointReplySlots;

// Converts between the inquiry editor's model and the text slots exchanged with the server.
// FillInquiryForm reads a reply in four steps, for scalars, dates, choices and lists, and
// InquirySaveSlots writes the model back into a fresh slot list with matching helpers. Whatever
// lies outside the form, such as today's date, the time and the identifier lists, comes from
// TInquiryContext, so positions in the form have meaning only with the context they were filled
// from. ValidateInquiry is a separate step that InquirySaveSlots does not call.
constexpr int kStopDateDays = 36135;
constexpr int kCrmDataType = 2;

// The fallback applies only to flags that are not read back; a text that is neither "0" nor "1" is
// still settled by the flag's own rule.
bool ReadFlagAs(const QString& text, TFlagRead read, bool fallback) {
  if (read == TFlagRead::ExactlyOne) return ReadFlag(text);
  if (read == TFlagRead::UnlessZero) return ReadFlagUnlessZero(text);
  return fallback;
}

void FillScalars(TInquiryForm& form, const core::Reply& reply) {
  for (const TTextControl& text : TextControls())
    form.Texts[text.Control] = reply.Text(text.ReplySlot);
  for (const TFlagControl& flag : FlagControls())
    form.Flags[flag.Control] = ReadFlagAs(reply.Text(flag.ReplySlot), flag.Read, flag.Default);
  for (const TIndexControl& index : IndexControls()) {
    const TEnumeration& e = Enumeration(index.Enum);
    const std::optional<int> read = ReadIndex(reply.Text(e.ReplySlot), int(e.Entries.size()));
    // With no position read and a negative fallback the entry is not touched, so the form keeps
    // the choice it had before this reply.
    if (read)
      form.Indexes[index.Control] = *read;
    else if (index.Fallback >= 0)
      form.Indexes[index.Control] = index.Fallback;
  }
  form.Requirements = ReadRequirements(reply.Text(R::Requirements));
  form.DisplayOptions = ReadDisplayOptions(reply.Text(R::DisplayOptions));
  // Each colour edit is written by its panel, so it shows the colour read as "$AARRGGBB".
  static const std::array<QString, 3> kColourEdits{QStringLiteral("EditMenuColour"),
                                                   QStringLiteral("EditMenuBorderColour"),
                                                   QStringLiteral("EditMenuTextColour")};
  // Index k joins a reply slot, a stored colour and an edit, so the two arrays must keep the same
  // order. This runs after the text loop because it replaces the raw text put there; a colour that
  // cannot be read leaves that raw text and the earlier colour.
  for (size_t k = 0; k < kColourReplySlots.size(); ++k) {
    if (const std::optional<qint32> colour = ReadColour(reply.Text(kColourReplySlots[k]))) {
      form.Colours[k] = *colour;
      form.Texts[kColourEdits[k]] = ColourText(*colour);
    }
  }
  form.MenuMargins = ReadMargins(reply.Text(R::MenuMargins));
  form.ActivityMargins = ReadMargins(reply.Text(R::ActivityMargins));
}

void FillDates(TInquiryForm& form, const core::Reply& reply, const TInquiryContext& ctx) {
  // A missing start time becomes midnight, but a missing stop time becomes the context's current
  // time.
  form.StartTime = ReadTime(reply.Text(R::StartTime)).value_or(QTime(0, 0));
  form.StopTime = ReadTime(reply.Text(R::StopTime)).value_or(ctx.Now);
  // Without a stop date the inquiry ends 36135 days after today, which is 99 times 365.
  form.StopDate = ReadDate(reply.Text(R::StopDate)).value_or(ctx.Today.addDays(kStopDateDays));
  form.StartDate = ReadDate(reply.Text(R::StartDate)).value_or(ctx.Today);
}

void FillChoices(TInquiryForm& form, const core::Reply& reply, const TInquiryContext& ctx) {
  // Looks in the currency entries already in the form; they are not read from this reply.
  form.Currency.Chosen =
      ChooseCurrency(form.Currency.Entries, reply.Text(R::DefaultCurrency)).value_or(-1);
  // A new inquiry has ID 0 and keeps the application chosen before. For an existing one an unknown
  // id gives -1, which InquirySaveSlots later refuses.
  if (ctx.ID > 0) form.Application = int(ctx.AppIDs.indexOf(reply.Text(R::ApplicationID)));
  form.TableName = int(ctx.CrmFileIDs.indexOf(reply.Text(R::CrmFileID)));
  form.Restriction = int(ctx.CrmFileIDs.indexOf(reply.Text(R::RestrictionCrmFile)));
  form.ImportPassword = ctx.Inquiries.PositionOf(reply.Text(R::PasswordInquiry));
  form.EndPointInquiry = ctx.Inquiries.PositionOf(reply.Text(R::EndPointInquiry));
  form.EndPointVote = ctx.Votes.PositionOf(reply.Text(R::EndPointVote));
  // The entries have to be replaced first, because the choice below is a position in the new list.
  form.AccessCode.Entries = ReadList(reply.Text(R::AccessCodes));
  form.AccessCode.Chosen =
      ChooseAccessCode(form.AccessCode.Entries, reply.Text(R::AccessCode), true).value_or(-1);
}

void FillLists(TInquiryForm& form, const core::Reply& reply) {
  const auto list = [&reply](int slot) { return ReadList(reply.Text(slot)); };
  form.BillOnly.Replace(list(R::BillOnly));
  form.DoNotBill.Replace(list(R::DoNotBill));
  form.Phones.Replace(list(R::AuthorisedPhones));
  // Ids and names come from two slots and are matched by position only.
  form.Shares.IDs = list(R::ShareAccounts);
  form.Shares.Names = list(R::ShareNames);
  form.Admins.Replace(list(R::AdminPhones));
  form.Codes.Replace(list(R::AuthorisedCodes));
  form.Crm.Fill(list(R::CrmFieldNames), list(R::CrmFieldLabels), list(R::CrmExpressions),
                list(R::CrmFreeFields));
}

// Lookups past the end of a list give an empty text, so "nothing chosen" also ends up as "0" here.
QString IdentifierOr0(const QString& id) {
  return IsInt64(id) ? id : QStringLiteral("0");
}

void WriteScalars(QStringList& s, const TInquiryForm& form, const TInquiryContext& ctx) {
  for (const TTextControl& text : TextControls())
    if (text.SaveSlot >= 0) s[text.SaveSlot] = form.Texts.value(text.Control);
  // A flag missing from the form is saved as the table's default, not as off.
  for (const TFlagControl& flag : FlagControls())
    s[flag.SaveSlot] = FlagText(form.Flags.value(flag.Control, flag.Default));
  for (const TIndexControl& index : IndexControls()) {
    const int chosen = form.Indexes.value(index.Control, -1);
    // No choice is sent as an empty text, because position 0 is itself a valid choice.
    s[Enumeration(index.Enum).SaveSlot] = chosen >= 0 ? IndexText(chosen) : QString();
  }
  for (const TFixedSlot& fixed : FixedSlots()) s[fixed.SaveSlot] = QString::fromLatin1(fixed.Text);
  s[S::StopDate] = DateText(form.StopDate);
  s[S::StartDate] = DateText(form.StartDate);
  s[S::StartTime] = TimeText(form.StartTime);
  s[S::StopTime] = TimeText(form.StopTime);
  s[S::Requirements] = RequirementsText(form.Requirements);
  s[S::DisplayOptions] = DisplayOptionsText(form.DisplayOptions);
  s[S::MenuMargins] = MarginsText(form.MenuMargins);
  s[S::ActivityMargins] = MarginsText(form.ActivityMargins);
}

void WriteChoices(QStringList& s, const TInquiryForm& form, const TInquiryContext& ctx) {
  // The chosen file counts only for this type: with TableName 3, type 1 saves "0" and type 2 saves
  // the fourth identifier. A form without a type reads as 0 and also saves "0".
  const bool crmData = form.Indexes.value(QStringLiteral("ComboBoxType")) == kCrmDataType;
  s[S::CrmFileID] =
      crmData ? IdentifierOr0(ctx.CrmFileIDs.value(form.TableName)) : QStringLiteral("0");
  s[S::RestrictionCrmFile] = IdentifierOr0(ctx.CrmFileIDs.value(form.Restriction));
  s[S::PasswordInquiry] = IdentifierOr0(ctx.Inquiries.IDAt(form.ImportPassword));
  s[S::EndPointInquiry] = IdentifierOr0(ctx.Inquiries.IDAt(form.EndPointInquiry));
  s[S::EndPointVote] = IdentifierOr0(ctx.Votes.IDAt(form.EndPointVote));
  // A position of -1 is passed on as an empty optional and not as a number.
  std::optional<int> currency;
  if (form.Currency.Chosen >= 0) currency = form.Currency.Chosen;
  s[S::DefaultCurrency] = CurrencyText(form.Currency.Entries, currency);
  // With -1 chosen, value gives an empty text, so no check is needed.
  s[S::AccessCode] = form.AccessCode.Entries.value(form.AccessCode.Chosen);
}

void WriteLists(QStringList& s, const TInquiryForm& form) {
  const QChar comma = u',';
  s[S::AuthorisedPhones] = form.Phones.Visible().join(comma);
  s[S::AdminPhones] = form.Admins.Visible().join(comma);
  s[S::BillOnly] = form.BillOnly.Numbers().join(comma);
  s[S::DoNotBill] = form.DoNotBill.Numbers().join(comma);
  s[S::ShareAccounts] = form.Shares.IDs.join(comma);
  s[S::AuthorisedCodes] = form.Codes.CheckedCodes().join(comma);
  QStringList names, labels, expressions;
  // Only the checked fields come back, so the three slots below leave out the unchecked ones.
  form.Crm.SaveLists(names, labels, expressions);
  // All three lists are written with the number of names as their count, which keeps a field's
  // name, label and expression aligned.
  s[S::CrmFieldNames] = PerItemList(names, int(names.size()));
  s[S::CrmFieldLabels] = PerItemList(labels, int(names.size()));
  s[S::CrmExpressions] = PerItemList(expressions, int(names.size()));
}

}  // namespace

// The currency entries in the form and the lists and catalogues in the context must be loaded
// before this call, since saved ids are turned into positions in them.
void FillInquiryForm(TInquiryForm& form, const core::Reply& reply, const TInquiryContext& ctx) {
  FillScalars(form, reply);
  FillDates(form, reply, ctx);
  FillChoices(form, reply, ctx);
  FillLists(form, reply);
}

// Checks run in the order name, type, file, and the first failure is the one returned. A missing
// type counts as 0 and is refused like position 0.
std::optional<TValidation> ValidateInquiry(const TInquiryForm& form) {
  const QString alert = QStringLiteral("Alert");
  if (form.Texts.value(QStringLiteral("EditName")).isEmpty())
    return TValidation{QStringLiteral("Invalid Inquiry name..."), alert};
  const int type = form.Indexes.value(QStringLiteral("ComboBoxType"), 0);
  if (type <= 0) return TValidation{QStringLiteral("Select valid type mode..."), alert};
  if (type == kCrmDataType && form.TableName < 0)
    return TValidation{QStringLiteral("No crm file selected..."), QStringLiteral("Information")};
  return std::nullopt;
}

std::optional<QStringList> InquirySaveSlots(const TInquiryForm& form, const TInquiryContext& ctx) {
  const QString application = ctx.AppIDs.value(form.Application);
  // A position of -1 or one past the end gives no slots at all, so the caller must test the result
  // before sending.
  if (form.Application < 0 || application.isEmpty()) return std::nullopt;
  // The Write helpers assign by index, which needs a list that already has its full length; slots
  // they do not touch keep their initial text.
  QStringList s = NewAccessPointSlots();
  s[S::ID] = QString::number(ctx.ID);
  s[S::AccountID] = QString::number(ctx.AccountID);
  s[S::ApplicationID] = application;
  WriteScalars(s, form, ctx);
  WriteChoices(s, form, ctx);
  WriteLists(s, form);
  return s;
}

}  // namespace zr::apps::inquiry
