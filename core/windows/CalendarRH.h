// The shared date picker: returns the chosen date as short date text, or the
// given date when cancelled.
#pragma once

#include <QDate>
#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

#include "core/windows/logic/CalendarLogic.h"
#include "platform/clock/Clock.h"
#include "platform/settings/RegionalSettings.h"

namespace Ui {
class TCalendarRH;
}

namespace zr::core::windows {

// What the picker reads from its surroundings; tests pin both.
struct TCalendarEnvironment {
  TodayFn Today = &clock::Today;
  std::function<settings::FormatSettings()> Format = [] { return settings::Regional(); };
};

class TCalendarRH final : public QDialog {
  Q_OBJECT

 public:
  explicit TCalendarRH(TCalendarEnvironment environment = {}, QWidget* parent = nullptr);
  ~TCalendarRH() override;

  // MinDate, MaxDate and Info are accepted and not used.
  QString GetDdate(const QString& GotoDate, const QString& MinDate, const QString& MaxDate,
                   const QString& Info);

  // The modal road in steps (tests drive these): Prepare returns the
  // fallback, Outcome the answer once the dialog has closed.
  QString Prepare(const QString& GotoDate);
  QString Outcome(const QString& fallback) const;

  QDate CalendarDate() const;
  bool Resultat() const { return resultat_; }
  QString DateSelectionnee() const { return dateSelectionnee_; }
  QString HeaderText() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void FillLists();
  void SetCalendarDate(const QDate& date);
  void RefreshDisplay();
  void MoveMonthsBy(int months);
  void PickedFromLists();
  void TrackBarMoved(int value);
  void Select();

  std::unique_ptr<Ui::TCalendarRH> ui_;
  TCalendarEnvironment environment_;
  bool resultat_ = false;
  QString dateSelectionnee_;
};

}  // namespace zr::core::windows
