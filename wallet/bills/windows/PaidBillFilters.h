// The filters the paid and settled bill lists share, read from either form:
// three periods, the currency, the search, the account and the country.
#pragma once

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>

#include "core/windows/logic/DialogProvider.h"
#include "wallet/bills/BillRequests.h"
#include "wallet/common/windows/ListWindowParts.h"
#include "wallet/common/windows/PeriodEdits.h"

namespace zr::wallet {

// Gathers the filter controls of a bill list form into one TBillListFilter. A window first builds
// its three periods with MakeBillPeriods, gives them dates through SetToday, and then calls
// PaidBillFilter for each block it requests. The functions are templates over the form, so any
// form with the same widget names fits.
struct TBillPeriods {
  TPeriodEdits* Payment = nullptr;
  TPeriodEdits* Expiry = nullptr;
  TPeriodEdits* Bill = nullptr;

  // 20 days before `today` to `today`, each.
  void SetToday(const QDate& today) const {
    for (TPeriodEdits* period : {Payment, Expiry, Bill})
      period->SetDates(today.addDays(-20), today);
  }
};

// The initialiser order must follow the fields of TBillPeriods: payment, expiry, bill. All three
// take the same type, so a swap would compile and silently filter on the wrong dates.
template <class Form>
TBillPeriods MakeBillPeriods(Form& ui, QObject* parent) {
  return {new TPeriodEdits({ui.EditDebutEnregistrement, ui.BDebut, "Select start date"},
                           {ui.EditFinEnregistrement, ui.BFin, "Select stop date"}, parent),
          new TPeriodEdits({ui.EditExpiryBegin, ui.BExpiryBegin, "Select expiry start date"},
                           {ui.EditExpiryEnd, ui.BExpiryEnd, "Select expiry stop date"}, parent),
          new TPeriodEdits({ui.EditBillBegin, ui.BBillBegin, "Select bills start date"},
                           {ui.EditBillEnd, ui.BBillEnd, "Select bills stop date"}, parent)};
}

template <class Form>
TBillListFilter PaidBillFilter(const Form& ui, const TBillPeriods& periods, int block) {
  TBillListFilter f;
  f.Currency = ui.ComboBoxCurrency->currentText();
  f.Begin = periods.Payment->BeginID();
  f.End = periods.Payment->EndID();
  // The expiry and bill limits are filled in even when their checkbox is clear; the flag beside
  // them carries whether the box was ticked.
  f.Expiry = ui.CheckBoxActiveExpiry->isChecked();
  f.ExpiryBegin = periods.Expiry->BeginID();
  f.ExpiryEnd = periods.Expiry->EndID();
  f.BillPeriod = ui.CheckBoxBillPeriod->isChecked();
  f.BillBegin = periods.Bill->BeginID();
  f.BillEnd = periods.Bill->EndID();
  f.Search = ui.EditSearch->text();
  f.Account = ui.EditAccount->text();
  f.CountryCode = ChosenCountryCode(ui.ComboBoxCountries);
  // Passed on as typed, with no number check here.
  f.MaxPageLines = ui.EditMaxPagelines->text();
  f.Block = block;
  return f;
}

// The account picker writes the chosen account's name; the eraser empties it.
template <class Form>
void ConnectAccountPicker(Form& ui, QObject* context) {
  // The lambda keeps the widget pointer, not the form reference, so it does not depend on how long
  // the caller's reference lives.
  QLineEdit* edit = ui.EditAccount;
  QObject::connect(ui.BGetAccount, &QPushButton::clicked, context, [edit] {
    const core::records::TAllResultType pick =
        core::windows::DialogProvider()->GetAccountName(edit->text());
    // A pick that reports false leaves the account already entered untouched.
    if (pick.ResultBoolean) edit->setText(pick.ResultString);
  });
  QObject::connect(ui.BitBtn3, &QPushButton::clicked, edit, &QLineEdit::clear);
}

}  // namespace zr::wallet
