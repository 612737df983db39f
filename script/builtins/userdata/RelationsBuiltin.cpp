// The terminal user's relations after consent; head-office scripts read any user's relations
// without asking.
#include <QRegularExpression>

#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/frame/TerminalScreens.h"
#include "script/builtins/shared/ConsentSteps.h"
#include "script/builtins/userdata/UserDataBuiltins.h"

namespace zr::builtins {
namespace {

// The order is part of the answer: RelatedUsers uses this list both to select the columns and to
// write each record, so moving a name moves the field that scripts read by position.
const QStringList kUserFields{QStringLiteral("NEng"),
                              QStringLiteral("AccessAccountID"),
                              QStringLiteral("AccountHolderName"),
                              QStringLiteral("LanguageID"),
                              QStringLiteral("UserGender"),
                              QStringLiteral("EMail"),
                              QStringLiteral("SMSAlertNumber"),
                              QStringLiteral("ProfileImageID"),
                              QStringLiteral("ProfileImageIDAccount")};

bool RelationsRefused(TBuiltinCall& c, bool headOffice) {
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  using enum TRefusalCopy;
  // Head-office scripts are excused from the active session only; the production check holds for
  // them as well.
  return Refused(
      c, {{s.IsActiveSession == 0 && !headOffice,
           QStringLiteral("This is not an active user session"), ZeroComma},
          {!c.Compiler.InProduction,
           QStringLiteral("Alerte : GetUserRelations works only on production With real user "
                          "session... Simulation can not work due to lack of user authorization."),
           ZeroComma}});
}

// The other side of each accepted, enabled relation of User, in the database's order.
QStringList RelatedIDs(interp::TZRSADOQuery& query, qint64 user) {
  // A user may stand on either side of a relation, and the CASE picks the opposite one: for user
  // 7, the rows 7/12 and 12/7 both give 12. One bound value serves each use of :U.
  const QStringList lines{
      QStringLiteral("SELECT NEng, CASE WHEN UserIDLeft <> :U THEN UserIDLeft ELSE UserIDRight "
                     "END AS RalationID"),
      QStringLiteral("FROM zrmessengercircle"), QStringLiteral("WHERE ((UserIDLeft=:U)"),
      QStringLiteral("   OR (UserIDRight=:U))"),
      QStringLiteral("AND RequestAccepted=1 AND DisabledLeft=0 AND DisabledRight=0")};
  QStringList ids;
  const int rows = OpenLines(query, lines, {{QStringLiteral("U"), user}});
  // The row count from OpenLines bounds the loop, and Next runs after each read, so the first row
  // is not skipped.
  for (int i = 0; i < rows; ++i, query.Next())
    ids << query.FieldByName(QStringLiteral("RalationID"));
  return ids;
}

// One record per related user found, its nine fields joined by ":", records by "*".
QString RelatedUsers(interp::TZRSADOQuery& query, const QStringList& ids) {
  // Each ID gets its own numbered parameter, so three IDs give :R0,:R1,:R2 and the values stay out
  // of the query text. The list must not be empty, since IN () is not valid SQL; UserRelations
  // returns before that happens.
  QStringList marks;
  TQueryParams params;
  for (int i = 0; i < ids.size(); ++i) {
    marks << QStringLiteral(":R%1").arg(i);
    params.append({QStringLiteral("R%1").arg(i), ids[i]});
  }
  const QStringList lines{QStringLiteral("SELECT ") + kUserFields.join(QStringLiteral(", ")),
                          QStringLiteral("FROM ZRAccountsUsers"),
                          QStringLiteral("WHERE NEng IN (") + marks.join(u',') + u')'};
  QStringList records;
  // The query has no ORDER BY, so records need not follow the order of the IDs, and an ID listed
  // twice does not repeat its record.
  const int rows = OpenLines(query, lines, params);
  for (int i = 0; i < rows; ++i, query.Next()) {
    QStringList values;
    for (const QString& field : kUserFields) values << query.FieldByName(field);
    records << values.join(u':');
  }
  return records.join(u'*');
}

void UserRelations(TBuiltinCall& c) {
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  const bool headOffice = s.OwnerAccountID == kPlatformAccountID;
  if (RelationsRefused(c, headOffice)) return;
  if (headOffice) {
    // Stands in for a given consent, so head-office calls pass the same test below as a user who
    // answered "1".
    c.Result.ResultString = QStringLiteral("1");
  } else {
    const TPromptTexts prompt{QStringLiteral(" wants to access your relations"),
                              QStringLiteral(" veut acceder a vos relations")};
    // When this returns false the call ends with the result as the confirmation left it; when
    // true, the answer still has to be tested.
    if (!AccessConfirmation(c, prompt, TContextItems::GraphicOnly, {!IsGraphicLayout(s), -1}))
      return;
  }
  c.Result.TypeResult = QStringLiteral("STRING");
  if (c.Result.ResultString != u"1") {
    c.Result.ResultString += QStringLiteral(", Access Denied.");
    return;
  }
  // The user is bound as a number: any other text is refused, never written into the query.
  bool decimal = true;
  // The session's own user is the default, and only a head-office call can replace it. For other
  // scripts an argument is ignored, so they cannot read another user's relations by passing one.
  qint64 user = s.UserID;
  if (headOffice && c.Count() > 0) {
    static const QRegularExpression digits(QStringLiteral("^-?[0-9]{1,18}$"));
    // The limit of 18 digits keeps toLongLong from overflowing. A text that fails the pattern may
    // convert to 0, but the refusal below ends the call before that number is used.
    decimal = digits.match(c.Text(0)).hasMatch();
    user = c.Text(0).toLongLong();
  }
  if (Refused(c, {{!decimal, QStringLiteral("Invalid UserID"), TRefusalCopy::ZeroComma}})) return;
  interp::TZRSADOQuery& query = GeneralQuery(c.Compiler);
  // RelatedIDs copies the IDs into a list, which is what allows the same query object to be opened
  // again for the user records.
  const QStringList ids = RelatedIDs(query, user);
  // Keeps RelatedUsers from building a query with an empty IN list, and gives the script a "0,"
  // answer instead of an empty text.
  if (ids.isEmpty()) {
    c.Result.ResultString = QStringLiteral("0, No relations found");
    return;
  }
  c.Result.ResultString = RelatedUsers(query, ids);
}

}  // namespace

std::vector<TBuiltinRow> RelationsRows() {
  // The argument is neither counted nor typed: only head-office scripts read it.
  return {UntypedRow({"GETUSERRELATIONS"}, TCountRule::AtLeast, 0, ")]", TExceptionForm::Outer,
                     &UserRelations)};
}

}  // namespace zr::builtins
