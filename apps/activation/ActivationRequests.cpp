// Slots and replies of the service activation.
#include "apps/activation/ActivationRequests.h"

#include "apps/common/PagerReader.h"
#include "core/request/LoggedRequest.h"
#include "core/wire/FieldLists.h"
#include "platform/settings/Settings.h"

namespace zr::apps {
namespace {

// Builds the slot lists of the service activation and turns the price reply into typed lists.
// ServicesSlots lays out the price request, ReadServicePrices reads its answer,
// TakeActivationChoice picks one row from it, and ActivateSlots lays that choice out for sending.
// Between the last two the caller adds the account, the service and the typed codes, which
// TakeActivationChoice leaves at their defaults. Nothing is remembered between calls.
QString Category() {
  return QStringLiteral("apps.activation");
}

constexpr int kLoadSlotCount = 7;
constexpr int kActivateSlotCount = 15;

// Positions in the price reply, in two groups with a row count each: durations use 1 to 5 with
// their count at 11, access prices use 15, 16 and 18 with theirs at 12. The gaps are why the
// values are written out.
enum TServicesReply : int {
  PriceNames = 1,
  PriceDescriptions = 2,
  DurationTexts = 3,
  DurationAmounts = 4,
  Durations = 5,
  DurationCount = 11,
  AccessCount = 12,
  AccessTexts = 15,
  AccessAmounts = 16,
  AccessCounts = 18,
};

QString At(const QStringList& list, int index) {
  return index >= 0 && index < list.size() ? list[index] : QString();
}

}  // namespace

QStringList ServicesSlots(qint64 AccountID, qint64 SertiveID, int SertiveType) {
  QStringList slotList;
  core::InitializeDataBuffer(slotList, kLoadSlotCount);
  slotList[0] = QString::number(AccountID);
  // The type comes before the id here, while ActivateSlots sends the id in slot 1 and the type in
  // slot 2. Slots 3 to 6 stay as InitializeDataBuffer left them.
  slotList[1] = QString::number(SertiveType);
  slotList[2] = QString::number(SertiveID);
  return slotList;
}

QStringList ActivateSlots(const TActivationChoice& choice) {
  QStringList slotList;
  core::InitializeDataBuffer(slotList, kActivateSlotCount);
  slotList[0] = QString::number(choice.AccountID);
  slotList[1] = QString::number(choice.SertiveID);
  slotList[2] = QString::number(choice.SertiveType);
  slotList[3] = choice.Amount;
  slotList[4] = choice.Duration;
  slotList[5] = choice.Currency;
  slotList[6] = choice.OperatorID;
  // Slot 7 is passed over and keeps its initial content, as do slots 12 to 14.
  slotList[8] = choice.AccessCount;
  slotList[9] = choice.Code;
  slotList[10] = choice.Pin;
  slotList[11] = choice.AccessAmount;
  return slotList;
}

std::optional<TServicePrices> ReadServicePrices(const core::RequestResult& result) {
  if (!result || result->Text(0) != QStringLiteral("OK")) return std::nullopt;
  // Columns are used in the order of this list, not by position number: DurationTexts comes first
  // although PriceNames is the lower number. The order must match the fields of TDurationPrices,
  // which the return below fills by place; swapping two entries would still compile.
  TPagedReply duration =
      ReadColumnGroup(*result, DurationCount,
                      {DurationTexts, PriceNames, PriceDescriptions, DurationAmounts, Durations});
  TPagedReply access =
      ReadColumnGroup(*result, AccessCount, {AccessTexts, AccessAmounts, AccessCounts});
  auto& d = duration.Columns;
  auto& a = access.Columns;
  return TServicePrices{
      {std::move(d[0]), std::move(d[1]), std::move(d[2]), std::move(d[3]), std::move(d[4])},
      {std::move(a[0]), std::move(a[1]), std::move(a[2])}};
}

std::optional<TActivationChoice> TakeActivationChoice(const TServicePrices& prices,
                                                      const TPaymentOperators& operators,
                                                      int durationIndex, int accessIndex,
                                                      int operatorIndex) {
  const TDurationPrices& d = prices.Duration;
  // Both lists are tested because both are read at this index. With two amounts but one duration,
  // index 1 is refused; so is the -1 of an empty selector.
  if (durationIndex < 0 || durationIndex >= d.Amounts.size() || durationIndex >= d.Durations.size())
    return std::nullopt;
  if (operatorIndex < 0 || operatorIndex >= operators.IDs.size() ||
      operatorIndex >= operators.Currencies.size())
    return std::nullopt;
  TActivationChoice choice;
  choice.Amount = d.Amounts[durationIndex];
  choice.Duration = d.Durations[durationIndex];
  choice.Currency = operators.Currencies[operatorIndex];
  choice.OperatorID = operators.IDs[operatorIndex];
  const TAccessPrices& a = prices.Access;
  // Count and amount are taken as a pair. With three counts and two amounts, index 2 leaves both
  // at their defaults, so a count is not sent without its price.
  if (accessIndex >= 0 && accessIndex < a.Counts.size() && accessIndex < a.Amounts.size()) {
    choice.AccessCount = At(a.Counts, accessIndex);
    choice.AccessAmount = At(a.Amounts, accessIndex);
  }
  return choice;
}

QString PinPrompt(const QString& label, const QString& defaultCode) {
  return defaultCode.isEmpty() ? label : label + QStringLiteral(" (default %1)").arg(defaultCode);
}

QString FinancialCodePrompt(const QString& label) {
  return PinPrompt(label, settings::Settings::instance().Deployment(
                              QString::fromLatin1(kFinancialCodeHintKey),
                              QString::fromLatin1(kFinancialCodeHintDefault)));
}

core::RequestResult RequestOperators(core::TServerObject& server, qint64 AccountID) {
  return RequestPaymentOperators(server, Category(), AccountID);
}

core::RequestResult RequestServicePrices(core::TServerObject& server, qint64 AccountID,
                                         qint64 SertiveID, int SertiveType) {
  return SendLogged(server, Category(), kServicesCommand,
                    ServicesSlots(AccountID, SertiveID, SertiveType));
}

core::RequestResult RequestActivate(core::TServerObject& server, const TActivationChoice& choice) {
  return SendLogged(server, Category(), kActivateCommand, ActivateSlots(choice));
}

}  // namespace zr::apps
