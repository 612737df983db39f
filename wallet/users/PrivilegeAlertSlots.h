// The slots of the privilege and alert flags, the same in the account's
// general flags and in each user's record: one row per flag with its check
// box and caption, so both flag windows read and write them alike.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "core/request/RequestResult.h"

namespace zr::wallet {

struct TPrivilegeAlertSlot {
  int Slot;
  const char* CheckBox;
  const char* Caption;
};

inline constexpr int kFlagCount = 28;
inline constexpr int kDisabledSlot = 18;
inline constexpr int kRootUserSlot = 19;

// Privileges first (in the windows' tab order), then the alerts.
inline constexpr std::array<TPrivilegeAlertSlot, kFlagCount> kPrivilegeAlertSlots{{
    {18, "CheckBoxDisabled", "Disabled"},
    {19, "CheckBoxRootUser", "Root User"},
    {27, "CheckBoxCanTransfer", "Can Transfer"},
    {20, "CheckBoxCanBuy", "Can Buy"},
    {21, "CheckBoxCanCreateProduct", "Can Create Product"},
    {26, "CheckBoxCanRecharge", "Can Recharge"},
    {22, "CheckBoxCanPayBill", "Can Pay Bill"},
    {23, "CheckBoxCanPublishProduct", "Can Publish Product"},
    {29, "CheckBoxCanCertifyAccount", "Can Certify Account"},
    {28, "CheckBoxCanWithDraw", "Can WithDraw"},
    {24, "CheckBoxSkipBiometric", "Skip Biometric"},
    {25, "CheckBoxCanPublishBill", "Can Publish Bill"},
    {30, "CheckBoxCanCertifyUser", "Can Certify User"},
    {50, "CheckBoxCanExchange", "Can Exchange"},
    {51, "CheckBoxCanPayDirect", "Can Pay Direct"},
    {52, "CheckBoxCanSocial", "Social"},
    {32, "CheckBoxSMSSystem", "System"},
    {33, "CheckBoxSMSSales", "Sales"},
    {34, "CheckBoxSMSTransfers", "Transfers"},
    {35, "CheckBoxSMSPayBill", "PayBill"},
    {36, "CheckBoxSMSPurchases", "Purchases"},
    {37, "CheckBoxSMSWithDraw", "WithDraw"},
    {39, "CheckBoxSMSPaidBill", "Paid Bill"},
    {38, "CheckBoxSMSLogin", "Login"},
    {40, "CheckBoxSMSRecharge", "Recharge"},
    {41, "CheckBoxSMSExchange", "Exchange"},
    {42, "CheckBoxSMSStocks", "Stocks"},
    {43, "CheckBoxSMSSocial", "Social"},
}};
// The first alert's row in the table.
inline constexpr int kFirstAlertRow = 16;

// In the table's order.
using TFlagValues = std::array<bool, kFlagCount>;

// A flag is set only by exactly "1"; none when a flag slot is missing.
std::optional<TFlagValues> ReadFlags(const core::Reply& reply);
// "1" or "0" into each flag slot.
void WriteFlags(QStringList& slotList, const TFlagValues& flags);
// The row of a flag slot, -1 for another slot.
int FlagRow(int slot);

}  // namespace zr::wallet
