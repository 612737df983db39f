// Period edits.
#include "wallet/common/windows/PeriodEdits.h"

#include <QAbstractButton>
#include <QLineEdit>

#include "core/records/DateIdentifiers.h"
#include "core/windows/logic/DialogProvider.h"
#include "platform/settings/RegionalSettings.h"

namespace zr::wallet {

// Runs a begin and an end date edit as one period filter. The edit texts are the state: SetDates
// and the picker write them, and the identifiers are worked out from them at each call.
TPeriodEdits::TPeriodEdits(TDateEdit begin, TDateEdit end, QObject* parent)
    : QObject(parent), begin_(std::move(begin)), end_(std::move(end)) {
  for (const TDateEdit* edit : {&begin_, &end_}) {
    edit->Edit->setReadOnly(true);
    // The copied pointer aims at a member, so it stays valid as long as this object, which also
    // bounds the connection.
    connect(edit->Button, &QAbstractButton::clicked, this, [this, edit] { Pick(*edit); });
  }
}

void TPeriodEdits::SetDates(const QDate& begin, const QDate& end) {
  const QString format = settings::Regional().ShortDateFormat;
  begin_.Edit->setText(begin.toString(format));
  end_.Edit->setText(end.toString(format));
}

int TPeriodEdits::BeginID() const {
  return core::GetIDDate(begin_.Edit->text());
}

int TPeriodEdits::EndID() const {
  return core::GetIDDate(end_.Edit->text());
}

bool TPeriodEdits::IsEmpty() const {
  return begin_.Edit->text().isEmpty();
}

void TPeriodEdits::Pick(const TDateEdit& edit) {
  const QString chosen =
      core::windows::DialogProvider()->GetDdate(edit.Edit->text(), {}, {}, edit.PickerTitle);
  // An empty answer from the picker keeps the date that was there.
  if (!chosen.isEmpty()) edit.Edit->setText(chosen);
}

}  // namespace zr::wallet
