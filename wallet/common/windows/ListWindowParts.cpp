// List window parts.
#include "wallet/common/windows/ListWindowParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTableView>

#include "apps/common/windows/PagedGrid.h"
#include "core/login/Login.h"
#include "wallet/common/MoneyMessages.h"

namespace zr::wallet {

// Builds and feeds the controls of the wallet's list windows. MakeListGrid ties a view to a column
// table and a load callback, and ShowListOutcome later puts a fetched page into the grid or
// reports the failure. The box fillers have the session load its reference lists and refill from
// them.
apps::TPagedGrid* MakeListGrid(QTableView* view, QBoxLayout* pagerPlace,
                               const TListColumns& columns, std::function<void(int)> Load,
                               QObject* parent) {
  auto* grid = new apps::TPagedGrid(view, pagerPlace, columns.Headers(), std::move(Load), parent);
  // A view column is the entry's place in the table, not the number the entry starts with: the
  // recharges' Operator has number 5 but view column 4.
  for (int c = 0; c < int(columns.Columns.size()); ++c)
    view->setColumnHidden(c, columns.Columns[size_t(c)].Hidden);
  return grid;
}

void FillCurrencyBox(QComboBox* box, core::TRefList list, bool emptyFirst) {
  core::TLogin& session = core::Login();
  // The load stands before the count check so that it runs for a filled box too; that box keeps
  // its items and choice when nothing was loaded.
  if (!session.LoadCurrencies() && box->count() > 0) return;
  box->clear();
  if (emptyFirst) box->addItem(QString());
  box->addItems(session.ReferenceLists.Get(list));
  // findText gives -1 when the default is not listed, which leaves nothing chosen.
  box->setCurrentIndex(box->findText(session.Identity.Get().DefaultCurrency));
}

void FillUsersBox(QComboBox* box) {
  core::TLogin& session = core::Login();
  if (!session.LoadAccountUsers() && box->count() > 0) return;
  box->clear();
  box->addItems(session.ReferenceLists.Get(core::TRefList::AccountUsersAll));
  box->setCurrentIndex(box->findText(session.Identity.Get().UserLogin));
}

void FillCountryBox(QComboBox* box) {
  core::TLogin& session = core::Login();
  if (!session.LoadCountries() && box->count() > 0) return;
  box->clear();
  box->addItems(session.ReferenceLists.Get(core::TRefList::CountriesUsed));
  box->setCurrentIndex(-1);
}

// Names and codes are two lists matched by position, so the country box must keep the order of
// CountriesUsed.
QString ChosenCountryCode(const QComboBox* box) {
  const QStringList codes = core::Login().ReferenceLists.Get(core::TRefList::CountriesCodeUsed);
  const int index = box->currentIndex();
  return index >= 0 && index < codes.size() ? codes[index] : QString();
}

void ShowListOutcome(apps::TPagedGrid& grid, TListOutcome outcome, bool alert) {
  // Tested before the plain page case, which would also match and pass Pages to the pager.
  if (outcome.Page && outcome.Page->Ended) {
    grid.ShowRows(std::move(outcome.Page->Rows));
    return;
  }
  if (outcome.Page) {
    grid.Show(std::move(outcome.Page->Rows), outcome.Page->Pages);
    return;
  }
  if (alert) Tell(outcome.Failure, QStringLiteral("Alert"));
}

void ConnectCloseControls(QDialog* window, QAbstractButton* corner, QCheckBox* switchClose) {
  QObject::connect(corner, &QAbstractButton::clicked, window, &QDialog::reject);
  QObject::connect(switchClose, &QCheckBox::toggled, window, [window](bool on) {
    if (!on) window->reject();
  });
}

}  // namespace zr::wallet
