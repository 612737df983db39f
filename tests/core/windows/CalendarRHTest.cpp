// The date picker with a pinned "today" and date format.
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "core/windows/CalendarRH.h"
#include "tests/core/windows/ModalDriver.h"
#include "tests/support/core/windows/ScriptedDialogProvider.h"

namespace zr::core::windows {
namespace {

// Exercises the date picker through its child widgets, found by object name, with the clock and
// the format supplied by this environment, so results depend on neither the day nor the machine.
// Prepare loads a date and returns the fallback text; clicks and combo choices then move the
// calendar, its header and its combo boxes together. GetDdate does the same inside a modal loop,
// so the tests queue their clicks with WhenModal before calling it.
TCalendarEnvironment Pinned(QDate today) {
  return {[today] { return today; }, [] { return settings::FormatSettings::Invariant(); }};
}

class CalendarRHTest : public ::testing::Test {
 protected:
  void Click(const char* name) {
    QTest::mouseClick(calendar.findChild<QPushButton*>(name), Qt::LeftButton);
  }
  // Setting the index from code does not emit activated, which Qt reserves for a user's choice, so
  // it is emitted by hand. The text must be in the list, or the index is -1.
  void Choose(const char* combo, const QString& text) {
    auto* box = calendar.findChild<QComboBox*>(combo);
    const int index = box->findText(text);
    box->setCurrentIndex(index);
    emit box->activated(index);
  }
  TCalendarRH calendar{Pinned(QDate(2023, 6, 15))};
};

TEST_F(CalendarRHTest, NextMonthFromJanuaryThe31stGivesTheEndOfFebruary) {
  calendar.Prepare("31/01/2023");
  calendar.show();
  Click("B_Mois_Suivant");
  EXPECT_EQ(calendar.CalendarDate(), QDate(2023, 2, 28));
  EXPECT_EQ(calendar.HeaderText(), "Tuesday 28 February 2023");
  EXPECT_EQ(calendar.findChild<QComboBox*>("ComboBoxMonth")->currentText(), "2");
  // The year step starts from the clamped 28 February, not from the 31st first given.
  Click("B_annee_Precedente");
  EXPECT_EQ(calendar.CalendarDate(), QDate(2022, 2, 28));
  EXPECT_EQ(calendar.DateSelectionnee(), "28/02/2022");
}

// One language per calendar, the locale's: the header names the weekday and
// the month in the language of the calendar's day columns.
TEST(CalendarRHLocale, HeaderSpeaksTheCalendarsLanguage) {
  const struct {
    QLocale locale;
    const char* header;
  } cases[] = {{QLocale::c(), "Wednesday 31 January 2024"},
               {QLocale(QLocale::English, QLocale::UnitedStates), "Wednesday 31 January 2024"},
               {QLocale(QLocale::French, QLocale::France), "mercredi 31 janvier 2024"}};
  for (const auto& c : cases) {
    TCalendarRH calendar{Pinned(QDate(2024, 1, 10))};
    // The locale is set before Prepare, so the header is built in the language under test.
    calendar.setLocale(c.locale);
    calendar.Prepare("31/01/2024");
    EXPECT_EQ(calendar.HeaderText(), QString::fromUtf8(c.header)) << c.locale.name().toStdString();
    EXPECT_EQ(calendar.findChild<QCalendarWidget*>("ZRCalendar")->locale(), c.locale);
  }
}

TEST_F(CalendarRHTest, ImpossibleDayShowsInvalidDateAndKeepsTheDate) {
  const auto provider = std::make_shared<TScriptedDialogProvider>();
  // The scripted provider records the message in place of a real dialog, which would wait for an
  // answer.
  TScopedDialogProvider scope(provider);
  calendar.Prepare("15/04/2023");
  calendar.show();
  // April has no 31st, so the choice is refused and the box must fall back to 15, in step with the
  // unchanged date.
  Choose("ComboBoxDay", "31");
  EXPECT_EQ(calendar.CalendarDate(), QDate(2023, 4, 15));
  EXPECT_EQ(calendar.findChild<QComboBox*>("ComboBoxDay")->currentText(), "15");
  const auto messages = provider->CallsOf("ShowMessage");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages.front().Texts.front(), "Invalid date.");
  // A valid choice after the refusal shows that the picker still works: 30 April, then the same
  // day in 2030.
  Choose("ComboBoxDay", "30");
  Choose("ComboBoxYear", "2030");
  EXPECT_EQ(calendar.CalendarDate(), QDate(2030, 4, 30));
}

TEST_F(CalendarRHTest, CancelReturnsTheGivenDateOrNothing) {
  test::WhenModal([](QWidget* modal) {
    QTest::mouseClick(modal->findChild<QPushButton*>("B_Annuler"), Qt::LeftButton);
  });
  EXPECT_EQ(calendar.GetDdate("12/12/2012", "", "", ""), "12/12/2012");
  EXPECT_EQ(calendar.CalendarDate(), QDate(2012, 12, 12));
  test::WhenModal([](QWidget* modal) {
    QTest::mouseClick(modal->findChild<QPushButton*>("CornerButton3"), Qt::LeftButton);
  });
  // "0" counts as no date: the picker opens on the pinned today and cancelling returns empty text.
  EXPECT_EQ(calendar.GetDdate("0", "", "", ""), "");
  EXPECT_EQ(calendar.CalendarDate(), QDate(2023, 6, 15));  // today
}

TEST_F(CalendarRHTest, SelectReturnsThePickedDate) {
  test::WhenModal([this](QWidget* modal) {
    Click("B_MoisPrecedent");
    QTest::mouseClick(modal->findChild<QPushButton*>("B_Valider"), Qt::LeftButton);
  });
  // One month back from 12 December is 12 November; the format puts the day first, hence 12/11.
  EXPECT_EQ(calendar.GetDdate("12/12/2012", "", "", ""), "12/11/2012");
  test::WhenModal([this](QWidget*) {
    auto* days = calendar.findChild<QCalendarWidget*>("ZRCalendar");
    days->setSelectedDate(QDate(2020, 2, 29));  // the first click of a double-click
    EXPECT_EQ(calendar.HeaderText(), "Saturday 29 February 2020");
    emit days->activated(QDate(2020, 2, 29));
  });
  EXPECT_EQ(calendar.GetDdate("", "", "", ""), "29/02/2020");
}

TEST_F(CalendarRHTest, UnreadableGotoDateKeepsTheCalendarButIsTheFallback) {
  calendar.Prepare("05/05/2021");
  // The text cannot be read as a date, yet it is returned unchanged as the fallback while the
  // calendar stays on 5 May 2021.
  EXPECT_EQ(calendar.Prepare("someday"), "someday");
  EXPECT_EQ(calendar.CalendarDate(), QDate(2021, 5, 5));
  auto* years = calendar.findChild<QComboBox*>("ComboBoxYear");
  // The years are counted from the pinned 2023, not from the shown 2021, which would end at 2121.
  EXPECT_EQ(years->itemText(years->count() - 1), "2123");
}

}  // namespace
}  // namespace zr::core::windows
