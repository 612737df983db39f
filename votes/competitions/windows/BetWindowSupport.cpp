// Shared helpers of the betting windows.
#include "votes/competitions/windows/BetWindowSupport.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QTableView>
#include <QTimeEdit>

#include "core/login/Login.h"
#include "core/neighbours/IRelationsWindows.h"
#include "core/neighbours/Neighbours.h"
#include "core/windows/WindowGeometry.h"
#include "core/windows/logic/DialogProvider.h"
#include "platform/settings/RegionalSettings.h"
#include "votes/competitions/RowsModel.h"

namespace zr::votes {

// Gives the betting windows one way to reach the session's account, the message dialogs, the
// window states and the regional formats, and one set-up for their row tables. The functions keep
// no state: each reads the login, provider or settings at the moment of the call.
qint64 SessionAccount() {
  return core::Login().Identity.Get().AccountID;
}

void ShowTitled(const QString& text, const QString& title) {
  core::windows::DialogProvider()->ShowMessage(text, title, 0, 0, -1);
}

void ShowPlain(const QString& text) {
  core::windows::DialogProvider()->ShowPlainMessage(text);
}

void Minimise(QObject* window) {
  if (const auto& relations = core::neighbours::Neighbours().Relations)
    relations->ApplyZRWindowStates(window, false);
}

void SetupRowsView(QTableView* view, TRowsModel* model) {
  view->setModel(model);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  // This stops text editing; tick boxes still answer clicks, since those do not go through an
  // editor.
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->verticalHeader()->hide();
  // With 5 headers and 8 table columns, columns 5, 6 and 7 are hidden. The columns are counted
  // once, so the table must have them by now.
  for (int c = model->VisibleColumns(); c < model->columnCount(); ++c)
    view->setColumnHidden(c, true);
  core::windows::FitSectionsToHeaders(view);
}

void UseRegionalFormats(QDateEdit* date, QTimeEdit* time) {
  const settings::FormatSettings fs = settings::Regional();
  if (date) date->setDisplayFormat(fs.ShortDateFormat);
  if (time) time->setDisplayFormat(fs.LongTimeFormat);
}

}  // namespace zr::votes
