// A period filter: two read-only date edits whose buttons pick a date with
// the date picker; each date is sent as the platform's date identifier.
#pragma once

#include <QDate>
#include <QObject>
#include <QString>

class QAbstractButton;
class QLineEdit;

namespace zr::wallet {

struct TDateEdit {
  QLineEdit* Edit = nullptr;
  QAbstractButton* Button = nullptr;
  QString PickerTitle;
};

class TPeriodEdits final : public QObject {
  Q_OBJECT

 public:
  TPeriodEdits(TDateEdit begin, TDateEdit end, QObject* parent);

  // Written in the short date format of the regional settings.
  void SetDates(const QDate& begin, const QDate& end);
  // 0 for an empty edit, -1 for a text that is no date.
  int BeginID() const;
  int EndID() const;
  bool IsEmpty() const;

 private:
  void Pick(const TDateEdit& edit);

  TDateEdit begin_, end_;
};

}  // namespace zr::wallet
