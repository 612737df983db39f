// What the wallet's list windows share without a base class: the grid made
// from a column table, the currency and country boxes filled from the
// session, a load's outcome shown, and the "_" button.
#pragma once

#include <functional>

#include "core/records/ReferenceLists.h"
#include "wallet/common/ListColumns.h"

class QAbstractButton;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QDialog;
class QTableView;

namespace zr::apps {
class TPagedGrid;
}

namespace zr::wallet {

// Hidden columns of the table stay hidden in the view.
apps::TPagedGrid* MakeListGrid(QTableView* view, QBoxLayout* pagerPlace,
                               const TListColumns& columns, std::function<void(int block)> Load,
                               QObject* parent);

// Refilled from the session's list when the session loaded it just now or the
// box is empty; the default currency then chosen. An empty first item means
// all.
void FillCurrencyBox(QComboBox* box, core::TRefList list, bool emptyFirst = false);
// Refilled from the account's users when the session loaded them just now or
// the box is empty; the signed-in user then chosen.
void FillUsersBox(QComboBox* box);
// Refilled unless the countries failed to load while the box holds items.
void FillCountryBox(QComboBox* box);
// The country code at the box's index; empty when none is chosen.
QString ChosenCountryCode(const QComboBox* box);

// The page into the grid (the pager untouched when its rows ended early), or
// the failure under "Alert" when `alert`.
void ShowListOutcome(apps::TPagedGrid& grid, TListOutcome outcome, bool alert = true);

// The header's "X" and the switch turned off close the window.
void ConnectCloseControls(QDialog* window, QAbstractButton* corner, QCheckBox* switchClose);

}  // namespace zr::wallet
