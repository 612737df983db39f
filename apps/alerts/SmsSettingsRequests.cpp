// The alerts tables and the slots of their two requests.
#include "apps/alerts/SmsSettingsRequests.h"

#include <array>

#include "core/request/LoggedRequest.h"
#include "core/wire/FieldLists.h"

namespace zr::apps::alerts {
namespace {

using K = TSmsKind;

// Each row gives control name, kind, reply slot and request slot, and the two slots often differ.
// The alert switches come back owner first but are sent customer first: SwitchSaleSelfSMS is 4 and
// 4, SwitchSaleCustomerSMS 5 and 3. A slot number copied from one direction to the other would
// swap the two alerts.
const std::array<TSmsGeneral, 10> kGenerals{{
    {{"EditSMSCost", K::Text, 1, 1}, "SMS Cost"},
    {{"TextCostCurrency", K::Text, 2, -1}, "Currency"},
    {{"EditSMSHeader", K::Text, 3, 2}, "SMS Header"},
    {{"SwitchSaleSelfSMS", K::Switch, 4, 4}, "Alert me on sale"},
    {{"SwitchSaleCustomerSMS", K::Switch, 5, 3}, "Alert customer on sale"},
    {{"SwitchPaidBillSelfCustomerSMS", K::Switch, 6, 6}, "Alert me on payment"},
    {{"SwitchPaidBillCustomerSMS", K::Switch, 7, 5}, "Alert customer on payment"},
    {{"SwitchNewBillSelfCustomerSMS", K::Switch, 8, 8}, "Alert me on bill available"},
    {{"SwitchNewBillCustomerSMS", K::Switch, 9, 7}, "Alert customer on bill available"},
    {{"SwitchDisabledBusinessName", K::Switch, 11, 9}, "remove business name as signature"},
}};

// The four numbers are reply switch, reply script, request switch and request script. The first
// rows follow no common step: row one reads its switch from 14 and its script from 12, then sends
// them in 12 and 10. From MemoOnEnterBetAmount on, the script follows its switch and a request
// slot is one below its reply slot, as in 26, 27, 25, 26. The last reply slot, 59, is what makes a
// reply of 60 slots necessary.
const std::array<TSmsHook, 24> kHooks{{
    {"MemoOnPaidProductCompleted", "SwitchPaidProductExpression", "Image2", "On new sale", 14, 12,
     12, 10},
    {"MemoOnPaidBillCompleted", "SwitchPaidBillExpression", "Image13", "On new paid bill", 15, 13,
     14, 11},
    {"MemoOnAvailableBillCompleted", "SwitchAvailableBillExpression", "Image3",
     "On new available bill", 17, 16, 16, 15},
    {"MemoOnTicketWin", "SwitchOnticketWin", "Image4", "On Ticket Win", 18, 20, 17, 19},
    {"MemoOnTicketLoose", "SwitchOnTicketLoose", "Image5", "On Ticket Loose", 19, 21, 18, 20},
    {"MemoOnNewTicket", "SwitchOnNewTicket", "Image7", "On New Ticket", 22, 24, 21, 23},
    {"MemoOnTicketAddCompetition", "SwitchOnTicketAddCompetition", "Image6",
     "On Ticket Add Competition", 23, 25, 22, 24},
    {"MemoOnEnterBetAmount", "SwitchOnEnterBetAmount", "Image8", "On Enter bet Amount", 26, 27, 25,
     26},
    {"MemoOnCashIn", "SwitchOnCashIn", "Image9", "On new Cash-In", 28, 29, 27, 28},
    {"MemoOnCompetitionStatus", "SwitchOnCompetitionStatus", "Image10",
     "On Competition Status Change", 30, 31, 29, 30},
    {"MemoOnUserVote", "SwitchOnUserVote", "Image11", "On User Vote", 32, 33, 31, 32},
    {"MemoOnAfterCreditInOut", "SwitchOnAfterCreditInOut", "Image12",
     "On After Transfer Credit In-Out", 34, 35, 33, 34},
    {"MemoOnBeforeCreditInOut", "SwitchOnBeforeCreditInOut", "Image14",
     "On Before Transfer Credit In-Out", 36, 37, 35, 36},
    {"MemoOnBeforeRecharge", "SwitchOnBeforeRecharge", "Image15", "On Before Recharge", 38, 39, 37,
     38},
    {"MemoOnBeforeWithdraw", "SwitchOnBeforeWithDraw", "Image16", "On Before Withdraw", 40, 41, 39,
     40},
    {"MemoOnBeforeBillGatewaysListing", "SwitchDisabledBillGateways", "Image17",
     "On Before Bill Gateways Listing", 42, 43, 41, 42},
    {"MemoOnAfterQrScan", "SwitchOnAfterQrScan", "Image18", "On after QR scan item", 44, 45, 43,
     44},
    {"MemoOnBeforeSaleGatewaysListing", "SwitchDisabledSaleGateways", "Image19",
     "On Before Sale Gateways Listing", 46, 47, 45, 46},
    {"MemoOnBeforePlacedPruchase", "SwitchDisabledPlacedPurchase", "Image20", "On Placed Pruchase",
     48, 49, 47, 48},
    {"MemoOnMarketProductSelect", "SwitchOnMarketProductSelect", "Image21",
     "On Market Product Select", 50, 51, 49, 50},
    {"MemoOnMessageIN", "SwitchOnMessageIN", "Image22", "On Message IN", 52, 53, 51, 52},
    {"MemoOnAfterBillGatewaySelected", "SwitchOnAfterBillGatewaySelected", "Image23",
     "On After Bill Gateway Selected", 54, 55, 53, 54},
    {"MemoOnAfterProductGatewaySelected", "SwitchOnAfterProductGatewaySelected", "Image24",
     "On After Product Gateway Selected", 56, 57, 55, 56},
    {"MemoOnBeforeCreditInOutPinFail", "SwitchOnBeforeCreditInOutPinFail", "Image1",
     "On Transfer Credit PIN Fail", 58, 59, 57, 58},
}};

// Used for both reading and writing, so a switch saved as on is read back as on.
const QString kOn = QStringLiteral("1");

}  // namespace

std::span<const TSmsGeneral> SmsGenerals() {
  return kGenerals;
}

std::span<const TSmsHook> SmsHooks() {
  return kHooks;
}

// Built once, on the first call, and shared by load, save and the backquote check, so a row added
// to either table takes part in all three. The 10 general settings and two fields for each of the
// 24 hooks make 58 entries.
const std::vector<TSmsField>& SmsFields() {
  static const std::vector<TSmsField> fields = [] {
    std::vector<TSmsField> all;
    for (const TSmsGeneral& general : kGenerals) all.push_back(general.Field);
    for (const TSmsHook& hook : kHooks) {
      all.push_back({hook.Switch, K::Switch, hook.ReplySwitch, hook.RequestSwitch});
      all.push_back({hook.Memo, K::Script, hook.ReplyScript, hook.RequestScript});
    }
    return all;
  }();
  return fields;
}

QStringList SmsLoadSlots(qint64 AccountID) {
  QStringList slotList;
  // The list needs its full length first, because assigning by index does not grow a QStringList.
  core::InitializeDataBuffer(slotList, kLoadSlotCount);
  slotList[0] = QString::number(AccountID);
  return slotList;
}

std::optional<TSmsValues> ReadSmsSettings(const core::RequestResult& result) {
  // The length is checked before any slot is read, so the loop below can use every reply slot of
  // the tables without testing each one.
  if (!result || result->Size() < kReplySlotCount) return std::nullopt;
  if (result->Text(0) != QStringLiteral("OK")) return std::nullopt;
  TSmsValues values;
  for (const TSmsField& field : SmsFields()) {
    const QString text = result->Text(field.Reply);
    if (field.Kind == K::Switch)
      values.Switches.insert(field.Control, text == kOn);
    else
      values.Texts.insert(field.Control, text);
  }
  return values;
}

QStringList SmsSaveSlots(qint64 AccountID, const TSmsValues& values) {
  QStringList slotList;
  core::InitializeDataBuffer(slotList, kSaveSlotCount);
  slotList[0] = QString::number(AccountID);
  for (const TSmsField& field : SmsFields()) {
    // The currency has request slot -1: it is read for display only, and using -1 as an index
    // would be out of range.
    if (field.Request < 0) continue;
    // A control absent from the values is sent as "0" or as empty text, not left out, so callers
    // must pass a complete set or stored settings are overwritten.
    slotList[field.Request] =
        field.Kind == K::Switch ? (values.Switches.value(field.Control) ? kOn : QStringLiteral("0"))
                                : values.Texts.value(field.Control);
  }
  return slotList;
}

// Looks at the same fields that SmsSaveSlots sends as text; the currency and the switches cannot
// trigger the warning.
bool HoldsBackquote(const TSmsValues& values) {
  for (const TSmsField& field : SmsFields())
    if (field.Request >= 0 && field.Kind != K::Switch &&
        values.Texts.value(field.Control).contains(u'`'))
      return true;
  return false;
}

std::optional<TSmsValues> LoadSmsSettings(core::TServerObject& server, qint64 AccountID) {
  return ReadSmsSettings(
      SendLogged(server, QStringLiteral("apps.alerts"), kGetSmsSettings, SmsLoadSlots(AccountID)));
}

TOperationReply SaveSmsSettings(core::TServerObject& server, qint64 AccountID,
                                const TSmsValues& values) {
  // The whole set goes out in one request; there is no saving of a single setting.
  return ReadOperationReply(SendLogged(server, QStringLiteral("apps.alerts"), kSaveSmsSettings,
                                       SmsSaveSlots(AccountID, values)));
}

}  // namespace zr::apps::alerts
