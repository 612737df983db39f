// What the social, messaging and money built-ins share of the run: its session, its
// general-purpose query with bound values, and the platform's own account.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace zr::interp {
class TRunState;
class TZRSADOQuery;
struct TTerminalUserSession;
}  // namespace zr::interp

namespace zr::builtins {

// The runtime layer's ZRHO: the platform's own account, fixed at start-up.
inline constexpr qint64 kPlatformAccountID = 9;

// ":"-parameter names and their values.
using TQueryParams = QList<QPair<QString, QVariant>>;

// Raise EZRException when the run has no service object, or it has no database.
interp::TTerminalUserSession& SessionOf(interp::TRunState& Compiler);
interp::TZRSADOQuery& GeneralQuery(interp::TRunState& Compiler);

// Runs the lines with their values bound (never written into the text); the row count, the
// cursor on the first row.
int OpenLines(interp::TZRSADOQuery& Query, const QStringList& Lines, const TQueryParams& Params);

// Today's date and time texts joined by a blank, with the date and date-time identifiers.
struct TRowStamp {
  QString DateTime;
  qint64 IDDate = 0;
  qint64 IDDateTime = 0;
};
TRowStamp RowStampOf(interp::TRunState& Compiler);

}  // namespace zr::builtins
