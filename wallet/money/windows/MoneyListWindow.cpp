// The money movement lists' shared window. Every load is its own task; only
// the newest one shows.
#include "wallet/money/windows/MoneyListWindow.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "apps/common/windows/PagedGrid.h"
#include "core/login/Login.h"
#include "core/neighbours/Neighbours.h"
#include "core/windows/DialogChrome.h"
#include "platform/clock/Clock.h"
#include "wallet/common/windows/ListLoad.h"
#include "wallet/common/windows/PeriodEdits.h"

namespace zr::wallet {

// Runs the part the money lists have in common. A derived list sets up its form and then calls
// WireList, which finds the widgets and creates the grid and period edits that the other methods
// rely on. Each showing fills the currencies, lets the list prepare itself and asks the grid for
// its first load; the grid's callback leads to ActionLoad, which gathers the filters and starts
// the task.
TMoneyListWindow::TMoneyListWindow(TMoneyList list, QWidget* parent)
    : QDialog(parent), openers_(DefaultMoneyOpeners()), list_(list) {}

TMoneyListWindow::~TMoneyListWindow() = default;

template <class T>
T* TMoneyListWindow::Part(const char* name) const {
  // findChild gives null when name or type does not match. SwitchClose and ComboBoxCurrency are
  // used unchecked, so every list's form must have them.
  return findChild<T*>(QString::fromLatin1(name));
}

void TMoneyListWindow::WireList(int daysBack) {
  core::windows::PrepareDialogWindow(this);
  grid_ = MakeListGrid(
      Part<QTableView>("StringGridList"), Part<QBoxLayout>("LayoutPager"), list_.Columns(),
      [this](int block) { ActionLoad(block); }, this);
  period_ = new TPeriodEdits(
      {Part<QLineEdit>("EditDebutEnregistrement"), Part<QPushButton>("BDebut"),
       "Select start date"},
      {Part<QLineEdit>("EditFinEnregistrement"), Part<QPushButton>("BFin"), "Select stop date"},
      this);
  busy_ = core::windows::TBusyState(Part<QWidget>("ImageLoading"));
  const QDate today = clock::Today();
  // Needs period_ from above. With 20 days back, 21 March gives 1 to 21 March; with 0, today
  // alone.
  SetPeriod(today.addDays(-daysBack), today);
  connect(Part<QPushButton>("BActualise"), &QPushButton::clicked, grid_,
          &apps::TPagedGrid::FirstLoad);
  // The minimise button is optional in a list's form.
  if (auto* minimise = Part<QPushButton>("BMinimize"))
    connect(minimise, &QPushButton::clicked, this,
            [this] { core::neighbours::MinimiseToIcon(this); });
  ConnectCloseControls(this, Part<QPushButton>("CornerButton3"), Part<QCheckBox>("SwitchClose"));
}

void TMoneyListWindow::SetPeriod(const QDate& begin, const QDate& end) {
  period_->SetDates(begin, end);
}

void TMoneyListWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Part<QCheckBox>("SwitchClose")->setChecked(true);
  FillCurrencyBox(Part<QComboBox>("ComboBoxCurrency"), core::TRefList::CurrenciesUsed, true);
  Showing();
  // Comes last because the request reads the currency and the filters that the steps above fill.
  grid_->FirstLoad();
}

void TMoneyListWindow::ActionLoad(int block) {
  TMoneyListFilter f;
  f.Currency = Part<QComboBox>("ComboBoxCurrency")->currentText();
  f.Begin = period_->BeginID();
  f.End = period_->EndID();
  f.Block = block;
  AddFilters(f);
  busy_.Begin();
  // The task gets copies of the session, filters and regional formats, so later edits affect only
  // the next load.
  RunListLoad(this, grid_, &busy_, &generation_,
              [list = list_, session = core::Login().Identity.Get(), f,
               fs = settings::Regional()](core::TServerObject& server) {
                return ReadListOutcome(list.Columns(), list.Request(server, session, f), fs);
              });
}

}  // namespace zr::wallet
