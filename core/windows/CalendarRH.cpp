// Date picker window.
#include "core/windows/CalendarRH.h"

#include <QEvent>
#include <QSignalBlocker>
#include <cmath>

#include "core/windows/DialogChrome.h"
#include "core/windows/logic/DialogProvider.h"
#include "ui_CalendarRH.h"

namespace zr::core::windows {

TCalendarRH::TCalendarRH(TCalendarEnvironment environment, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TCalendarRH>()),
      environment_(std::move(environment)) {
  ui_->setupUi(this);
  PrepareDialogWindow(this);
  // The lists and the slider's range come before the first date, which is shown by picking entries
  // from them, and both come before the connections, so filling them calls no handler.
  FillLists();
  SetCalendarDate(environment_.Today());
  connect(ui_->B_MoisPrecedent, &QPushButton::clicked, this, [this] { MoveMonthsBy(-1); });
  connect(ui_->B_Mois_Suivant, &QPushButton::clicked, this, [this] { MoveMonthsBy(1); });
  connect(ui_->B_annee_Precedente, &QPushButton::clicked, this, [this] { MoveMonthsBy(-12); });
  connect(ui_->B_Annee_Suivante, &QPushButton::clicked, this, [this] { MoveMonthsBy(12); });
  // Qt sends activated only for a user's pick, so entries set by the program do not come back
  // through PickedFromLists.
  for (QComboBox* box : {ui_->ComboBoxDay, ui_->ComboBoxMonth, ui_->ComboBoxYear})
    connect(box, &QComboBox::activated, this, &TCalendarRH::PickedFromLists);
  connect(ui_->TrackBar1, &QSlider::valueChanged, this, &TCalendarRH::TrackBarMoved);
  connect(ui_->ZRCalendar, &QCalendarWidget::selectionChanged, this, &TCalendarRH::RefreshDisplay);
  connect(ui_->ZRCalendar, &QCalendarWidget::activated, this, &TCalendarRH::Select);
  connect(ui_->B_Valider, &QPushButton::clicked, this, &TCalendarRH::Select);
  connect(ui_->B_Annuler, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
}

TCalendarRH::~TCalendarRH() = default;

void TCalendarRH::FillLists() {
  for (int day = 1; day <= 31; ++day) ui_->ComboBoxDay->addItem(QString::number(day));
  for (int month = 1; month <= 12; ++month) ui_->ComboBoxMonth->addItem(QString::number(month));
  const QDate today = environment_.Today();
  const QStringList years = CalendarYears(today);
  ui_->ComboBoxYear->addItems(years);
  ui_->ComboBoxYear->setCurrentText(QString::number(today.year()));
  // The range runs from the first listed year to the last, so CalendarYears has to answer at least
  // one year, in rising order.
  ui_->TrackBar1->setRange(years.front().toInt(), years.back().toInt());
}

QString TCalendarRH::GetDdate(const QString& GotoDate, const QString&, const QString&,
                              const QString&) {
  // The date is set before exec(), because showEvent builds the display from the calendar; the
  // answer is read after it, once Select or a cancel has settled resultat_.
  const QString fallback = Prepare(GotoDate);
  exec();
  return Outcome(fallback);
}

QString TCalendarRH::Prepare(const QString& GotoDate) {
  const QString fallback = CalendarFallback(GotoDate);
  if (fallback.isEmpty()) {
    SetCalendarDate(environment_.Today());
  } else if (const auto date = ParseShortDate(GotoDate, environment_.Format())) {
    SetCalendarDate(*date);
  }
  return fallback;
}

QString TCalendarRH::Outcome(const QString& fallback) const {
  return resultat_ ? dateSelectionnee_ : fallback;
}

QDate TCalendarRH::CalendarDate() const {
  return ui_->ZRCalendar->selectedDate();
}

QString TCalendarRH::HeaderText() const {
  return ui_->LabelHeader->text();
}

void TCalendarRH::showEvent(QShowEvent* event) {
  // Each showing starts out as cancelled, or a choice from an earlier one would count for this
  // one. RefreshDisplay fills dateSelectionnee_ again at once, so only resultat_ tells whether a
  // date was chosen.
  resultat_ = false;
  dateSelectionnee_.clear();
  RefreshDisplay();
  QDialog::showEvent(event);
}

void TCalendarRH::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) RefreshDisplay();
  QDialog::changeEvent(event);
}

void TCalendarRH::SetCalendarDate(const QDate& date) {
  {
    // With the calendar silent, selectionChanged does not refresh halfway through, before the page
    // is set; the one refresh below runs even when the date is the same.
    const QSignalBlocker block(ui_->ZRCalendar);
    ui_->ZRCalendar->setSelectedDate(date);
    ui_->ZRCalendar->setCurrentPage(date.year(), date.month());
  }
  RefreshDisplay();
}

void TCalendarRH::RefreshDisplay() {
  const QDate date = CalendarDate();
  dateSelectionnee_ = ShortDateText(date, environment_.Format());
  ui_->LabelHeader->setText(CalendarHeader(date, ui_->ZRCalendar->locale()));
  // The slider must be silent here: it clamps a year outside its range, and TrackBarMoved would
  // then move the date. With a range ending in 2030 and a date in 2035, it would go back 60
  // months.
  const QSignalBlocker blockDay(ui_->ComboBoxDay), blockMonth(ui_->ComboBoxMonth),
      blockYear(ui_->ComboBoxYear), blockTrack(ui_->TrackBar1);
  ui_->ComboBoxDay->setCurrentText(QString::number(date.day()));
  ui_->ComboBoxMonth->setCurrentText(QString::number(date.month()));
  ui_->ComboBoxYear->setCurrentText(QString::number(date.year()));
  ui_->TrackBar1->setValue(date.year());
}

void TCalendarRH::MoveMonthsBy(int months) {
  SetCalendarDate(MoveMonths(CalendarDate(), months));
}

void TCalendarRH::PickedFromLists() {
  const auto date = ComposeDate(ui_->ComboBoxYear->currentText().toInt(),
                                ui_->ComboBoxMonth->currentText().toInt(),
                                ui_->ComboBoxDay->currentText().toInt());
  // The day list offers 1 to 31 whatever the month, so 31 can be picked with month 2. The calendar
  // has not changed yet, so a refresh puts the lists back to its date.
  if (!date) {
    DialogProvider()->ShowMessage(QStringLiteral("Invalid date."), QStringLiteral("Alert"), 0, 0,
                                  -1);
    RefreshDisplay();
    return;
  }
  SetCalendarDate(*date);
}

void TCalendarRH::TrackBarMoved(int value) {
  // The slider's value is a year: going from 2024 to 2027 gives 3, a move of 36 months. A
  // difference of zero moves nothing.
  const int years = static_cast<int>(std::lround(value - CalendarDate().year()));
  if (years != 0) MoveMonthsBy(years * 12);
}

void TCalendarRH::Select() {
  // Set before accept(), which ends exec(), so that Outcome returns the chosen text and not the
  // fallback.
  resultat_ = true;
  dateSelectionnee_ = ShortDateText(CalendarDate(), environment_.Format());
  accept();
}

}  // namespace zr::core::windows
