// What the competitions, matches, odds, events and tickets windows share:
// the session's account, message boxes, minimising, the rows view and the
// regional formats of the date and time edits.
#pragma once

#include <QString>

class QDateEdit;
class QObject;
class QTableView;
class QTimeEdit;

namespace zr::votes {

class TRowsModel;

qint64 SessionAccount();
// Titled through the dialog provider.
void ShowTitled(const QString& text, const QString& title);
// The platform's plain box: text and OK.
void ShowPlain(const QString& text);
// Every window hidden behind the floating icon (state 0); skipped when absent.
void Minimise(QObject* window);
// Whole rows chosen one at a time; the model's hidden columns hidden.
void SetupRowsView(QTableView* view, TRowsModel* model);
// The session's short date and long time formats.
void UseRegionalFormats(QDateEdit* date, QTimeEdit* time);

}  // namespace zr::votes
