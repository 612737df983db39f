// The menu look-ups. Identifiers of numeric columns are bound as whole numbers: a text that is
// none names no row and is not sent; stored-script identifiers are bound as one text.
#include "script/builtins/menus/MenuLookups.h"

#include "platform/json/JsonWriter.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/menus/MenuIdList.h"

namespace zr::builtins {
namespace {

using interp::TTerminalUserSession;
using interp::TZRSADOQuery;

// Already carries the "0, " start, so it belongs with Answer. Refuse adds that start itself and
// would double it.
const QString kMediasNotFound = QStringLiteral("0, Medias not found");

QString Number(qint64 value) {
  return QString::number(value);
}

// The refusal of a check made inside the data: the text in Errors, "0, " + text as the answer.
bool Refuse(TBuiltinCall& c, const QString& text) {
  // "User not found" is stored as it is in Errors and as "0, User not found" in ResultString. The
  // false lets a look-up end with "return Refuse(...)".
  c.Result.Errors = text;
  c.Result.ResultString = QStringLiteral("0, ") + text;
  return false;
}

// A negative answer alone; the call still succeeds.
bool Answer(TBuiltinCall& c, const QString& text) {
  // Unlike Refuse it leaves Errors alone and adds nothing to the text, so the caller writes the
  // "0, " start itself.
  SetString(c, text);
  return false;
}

// The lines opened with Key bound to the whole number Text; no row when Text is none.
int OpenById(TZRSADOQuery& query, const QStringList& lines, TQueryParams params, const QString& key,
             const QString& text) {
  const std::optional<qint64> id = WholeNumber(text);
  // Nothing is opened in this case, so the query may still hold rows of an earlier look-up.
  // Callers therefore have to test the returned count before they read a field.
  if (!id) return 0;
  // params is a copy, so the added identifier does not reach the caller's list. The key must match
  // the mark in lines, without the colon.
  params.append({key, *id});
  return OpenLines(query, lines, params);
}

// Returns an empty text for a usable membership and otherwise the reason. The order decides which
// reason is given: a missing row first, then an unaccepted request, then a block by the
// administrator, then one by the user.
QString MembershipRefusal(TBuiltinCall& c) {
  TZRSADOQuery& query = GeneralQuery(c.Compiler);
  const int rows = OpenById(
      query,
      {QStringLiteral("SELECT RequestAccepted, DisabledLeft, DisabledRight FROM zrgroupsmembers"),
       QStringLiteral("WHERE AccountIDRight=:Account"), QStringLiteral("AND GroupID=:GroupID"),
       QStringLiteral("LIMIT 1")},
      {{QStringLiteral("Account"), Number(SessionOf(c.Compiler).AccountID)}},
      QStringLiteral("GroupID"), c.Text(3));
  if (rows == 0) return QStringLiteral("Group not found, or you are not a member of it");
  // The flags are compared as text and only the exact values "0" and "1" lead to a refusal.
  if (query.FieldByName(QStringLiteral("RequestAccepted")) == u"0")
    return QStringLiteral("You are not a member to this group");
  if (query.FieldByName(QStringLiteral("DisabledLeft")) == u"1")
    return QStringLiteral("Your access to this group is disabled by administrator");
  if (query.FieldByName(QStringLiteral("DisabledRight")) == u"1")
    return QStringLiteral("Your access to this group is disabled by you");
  return {};
}

// A table name cannot be bound as a parameter, so it is written into the statement. Both callers
// pass a fixed literal, and a new caller has to do the same.
bool NotificationCheck(TBuiltinCall& c, const char* table) {
  // Outside production the check passes without touching the database, so scripts can be tried
  // with invented identifiers.
  if (!c.Compiler.InProduction) return true;
  TZRSADOQuery& query = GeneralQuery(c.Compiler);
  const int rows =
      OpenById(query,
               {QStringLiteral("SELECT AccountID FROM ") + QLatin1StringView(table),
                QStringLiteral("WHERE NEng=:NotificationID"), QStringLiteral("LIMIT 1")},
               {}, QStringLiteral("NotificationID"), c.Text(3));
  // The row count has to come first, since there is no field to read without a row. A notification
  // of another account gets the same answer as a missing one.
  if (rows == 0 ||
      query.FieldByNameInt64(QStringLiteral("AccountID")) != SessionOf(c.Compiler).AccountID)
    return Refuse(c, QStringLiteral("Notification not found."));
  return true;
}

// ":m0, :m1, …" for the numbers, bound as Params.
QString NumberMarks(const QList<qint64>& numbers, TQueryParams& params) {
  // The numbers 5 and 9 give ":m0, :m1" and bind m0 to 5 and m1 to 9. The caller's other parameter
  // names must not take this form. An empty list would give an empty IN list, which Gallery avoids
  // by testing first.
  QStringList marks;
  for (qsizetype i = 0; i < numbers.size(); ++i) {
    const QString name = QStringLiteral("m") + QString::number(i);
    marks.append(u':' + name);
    params.append({name, numbers.at(i)});
  }
  return marks.join(QStringLiteral(", "));
}

// The requested entries of argument 1 that the rows name, joined with ",".
bool GalleryFound(TBuiltinCall& c, TZRSADOQuery& query, int rows, TItemWork& work) {
  if (rows == 0) return Answer(c, kMediasNotFound);
  QStringList found;
  query.First();
  // The count comes from OpenLines and drives the loop, with First putting the query on the first
  // row beforehand.
  for (int i = 0; i < rows; ++i, query.Next())
    found.append(query.FieldByName(QStringLiteral("NEng")));
  const QStringList requested = FoundEntries(c.Text(1), found);
  // Rows alone are not enough: if no entry of the argument matches one of them, the answer is the
  // same as for no rows.
  if (requested.isEmpty()) return Answer(c, kMediasNotFound);
  work.Found = interp::ZRGetDelimitedText(requested, QStringLiteral(","), QString());
  return true;
}

// Lines, then "NEng IN (…)" over the whole numbers of argument 1, then "LIMIT 256".
bool Gallery(TBuiltinCall& c, TItemWork& work, QStringList lines, TQueryParams params) {
  TZRSADOQuery& query = GeneralQuery(c.Compiler);
  const QList<qint64> numbers = IdListNumbers(c.Text(1));
  // Stays 0 when argument 1 holds no whole number. No query is sent then, and GalleryFound answers
  // that nothing was found.
  int rows = 0;
  if (!numbers.isEmpty()) {
    // The last line handed in is an unfinished condition, "AND " or "WHERE ", that is completed
    // here. For 5 and 9 the media gallery ends with "AND NEng IN (:m0, :m1)". A caller whose last
    // line is already complete would break the statement.
    const QString condition = lines.takeLast();
    lines << condition + QStringLiteral("NEng IN (") + NumberMarks(numbers, params) + u')'
          << QStringLiteral("LIMIT 256");
    // Has to follow NumberMarks, which adds the numbers to params. The limit means that no more
    // than 256 rows can confirm entries, so a longer list may come back shortened.
    rows = OpenLines(query, lines, params);
  }
  return GalleryFound(c, query, rows, work);
}

// Despite the IN, the mark stands for one value: "5,6" is bound as a single text and does not
// become a list. The columns are written into the statement, so callers pass fixed names and must
// include every field they read afterwards.
int StoredScriptRows(TZRSADOQuery& query, const QString& columns, const QString& scriptID) {
  return OpenLines(
      query,
      {QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM zrussdaccesspoints"),
       QStringLiteral("WHERE NEng IN (:ScriptID)"), QStringLiteral("LIMIT 1")},
      {{QStringLiteral("ScriptID"), scriptID}});
}

// The description may contain quotes or line breaks, so the JSON writer escapes it and supplies
// its quotes. isTester goes in unescaped and has to be plain text. "true" and "Beta" give
// {"IsTester":"true","Description":"Beta"}.
QString TesterHint(const QString& isTester, const QString& description) {
  return QStringLiteral("{\"IsTester\":\"") + isTester + QStringLiteral("\",\"Description\":") +
         json::WritePlain(json::TJsonValue::String(description)) + u'}';
}

}  // namespace

bool GroupMemberCheck(TBuiltinCall& Call, TItemWork&) {
  if (!Call.Compiler.InProduction) return true;
  const QString refusal = MembershipRefusal(Call);
  // An empty refusal ends the expression at once, so Refuse runs only when there is a reason to
  // report.
  return refusal.isEmpty() || Refuse(Call, refusal);
}

bool SocialNotificationCheck(TBuiltinCall& Call, TItemWork&) {
  return NotificationCheck(Call, "zrnotifications");
}

bool AppletNotificationCheck(TBuiltinCall& Call, TItemWork&) {
  return NotificationCheck(Call, "zrussdaccesspointsappsnotifications");
}

bool StoredScript(TBuiltinCall& Call, TItemWork& Work) {
  // The call's own text is the starting value and remains when no stored script is asked for.
  Work.Found = Call.Text(1);
  const QString& scriptID = Call.Text(3);
  // An empty ScriptID and "0" both mean that the script text comes from the call, so no query is
  // needed.
  if (scriptID.isEmpty() || scriptID == u"0") return true;
  TZRSADOQuery& query = GeneralQuery(Call.Compiler);
  // All the columns tested or copied below are fetched in one go, since the general query is
  // shared and the next look-up on it replaces this row.
  const int rows = StoredScriptRows(
      query, QStringLiteral("NEng, AccountID, StaticText, ExposedAsAPI, FolderID"), scriptID);
  QString refusal;
  if (rows == 0)
    refusal = QStringLiteral("0, Sub Routine not found.");
  else if (query.FieldByNameInt64(QStringLiteral("AccountID")) !=
               SessionOf(Call.Compiler).OwnerAccountID &&
           query.FieldByName(QStringLiteral("ExposedAsAPI")) == u"0")
    refusal = QStringLiteral("0, Sub Routine not exposed as API.");
  // The texts above already begin with "0, ", so Refuse is not used. This path also sets
  // ResultBoolean to false and leaves Errors alone. A script of the owner account passes whatever
  // ExposedAsAPI says, and one of another account is refused when it is "0".
  if (!refusal.isEmpty()) {
    Call.Result.ResultString = refusal;
    Call.Result.ResultBoolean = false;
    return false;
  }
  Work.Found = query.FieldByName(QStringLiteral("StaticText"));
  return true;
}

bool UserCard(TBuiltinCall& Call, TItemWork& Work) {
  TZRSADOQuery& query = GeneralQuery(Call.Compiler);
  const int rows =
      OpenById(query,
               {QStringLiteral("SELECT NEng, ProfileImageID, UserGender FROM zraccountsusers"),
                QStringLiteral("WHERE NEng=:UserID"), QStringLiteral("LIMIT 1")},
               {}, QStringLiteral("UserID"), Call.Text(2));
  if (rows == 0) return Refuse(Call, QStringLiteral("User not found"));
  // ShowProfile is optional, as the row requires only four arguments, so the count is tested
  // before argument 4 is read. User 17 with image 230 and gender "1" gives "17:2:230:1". In other
  // cases Found is left as it was, but the user must still exist.
  if (Call.Count() > 4 && Call.Text(4) == u"1")
    Work.Found = QStringList{query.FieldByName(QStringLiteral("NEng")), QStringLiteral("2"),
                             query.FieldByName(QStringLiteral("ProfileImageID")),
                             query.FieldByName(QStringLiteral("UserGender"))}
                     .join(u':');
  return true;
}

bool OwnedImage(TBuiltinCall& Call, TItemWork&) {
  // Outside production any image identifier passes. In production it must belong to the owner
  // account, which is also the account written into the item's RawText.
  if (!Call.Compiler.InProduction) return true;
  TZRSADOQuery& query = GeneralQuery(Call.Compiler);
  const int rows =
      OpenById(query,
               {QStringLiteral("SELECT NEng FROM zrimages"),
                QStringLiteral("WHERE AccountID=:Owner"), QStringLiteral("AND ImageID=:ImageID"),
                QStringLiteral("AND ImageType='1'"), QStringLiteral("LIMIT 1")},
               {{QStringLiteral("Owner"), Number(SessionOf(Call.Compiler).OwnerAccountID)}},
               QStringLiteral("ImageID"), Call.Text(1));
  return rows > 0 || Refuse(Call, QStringLiteral("Image not found"));
}

bool MediaGallery(TBuiltinCall& Call, TItemWork& Work) {
  const TTerminalUserSession& s = SessionOf(Call.Compiler);
  // The list is narrowed to enabled media of the session's owner account and application. The
  // closing "AND " is left open on purpose, for Gallery to complete.
  return Gallery(Call, Work,
                 {QStringLiteral("SELECT NEng FROM zrussdaccesspointsappsusersmedias"),
                  QStringLiteral("WHERE Disabled='0' AND AppAccountID=:Owner"),
                  QStringLiteral("AND AppID=:AppID"), QStringLiteral("AND ")},
                 {{QStringLiteral("Owner"), Number(s.OwnerAccountID)},
                  {QStringLiteral("AppID"), Number(s.AppID)}});
}

bool SystemGallery(TBuiltinCall& Call, TItemWork& Work) {
  // No other condition comes first, so the open line is "WHERE ". The parameters start empty and
  // hold just the numbers added by Gallery.
  return Gallery(Call, Work,
                 {QStringLiteral("SELECT NEng FROM zrimages"), QStringLiteral("WHERE ")}, {});
}

bool ModuleScript(TBuiltinCall& Call, TItemWork&) {
  TZRSADOQuery& query = GeneralQuery(Call.Compiler);
  // Only the row count matters here, so a single column is enough.
  if (StoredScriptRows(query, QStringLiteral("NEng"), Call.Text(1)) == 0)
    return Answer(Call, QStringLiteral("0, ScriptID not found"));
  return true;
}

bool ModuleTester(TBuiltinCall& Call, TItemWork& Work) {
  // Set first, so Hint holds valid JSON even when the account is no tester. This look-up never
  // refuses the call.
  Work.Found = TesterHint(QStringLiteral("false"), QString());
  const TTerminalUserSession& s = SessionOf(Call.Compiler);
  TZRSADOQuery& query = GeneralQuery(Call.Compiler);
  const int rows =
      OpenLines(query,
                {QStringLiteral("SELECT Description, OwnerDisabled, TesterDisabled FROM "
                                "zrussdaccesspointsfoldersversions_testers"),
                 QStringLiteral("WHERE AppID=:AppID"),
                 QStringLiteral("AND AccountIDTester=:Account"), QStringLiteral("LIMIT 1")},
                {{QStringLiteral("AppID"), Number(s.AppID)},
                 {QStringLiteral("Account"), Number(s.AccountID)}});
  // Either side can switch a tester off, so both flags have to be "0" before the description is
  // shown.
  if (rows == 1 && query.FieldByName(QStringLiteral("OwnerDisabled")) == u"0" &&
      query.FieldByName(QStringLiteral("TesterDisabled")) == u"0")
    Work.Found =
        TesterHint(QStringLiteral("true"), query.FieldByName(QStringLiteral("Description")));
  return true;
}

bool MessengerUser(TBuiltinCall& Call, TItemWork&) {
  // A call that names only a group has no user to check. The row's gate has already dealt with
  // both being empty.
  if (Call.Text(2).isEmpty()) return true;
  const TTerminalUserSession& s = SessionOf(Call.Compiler);
  TZRSADOQuery& query = GeneralQuery(Call.Compiler);
  const int rows = OpenById(query,
                            {QStringLiteral("SELECT NEng, AccessAccountID FROM zraccountsusers"),
                             QStringLiteral("WHERE NEng<>'0'"), QStringLiteral("AND NEng=:UserID"),
                             QStringLiteral("LIMIT 1")},
                            {}, QStringLiteral("UserID"), Call.Text(2));
  // User 0 is excluded by the statement and so counts as not found. This test comes before the two
  // below because they read fields of the row.
  if (rows == 0) return Answer(Call, QStringLiteral("0, UserID not found"));
  if (query.FieldByNameInt64(QStringLiteral("NEng")) == s.UserID)
    return Answer(Call, QStringLiteral("0, Invalid UserID. Cannot chat with self"));
  // A different user can still belong to the session's own account, so the account is compared as
  // well as the user.
  if (query.FieldByNameInt64(QStringLiteral("AccessAccountID")) == s.AccountID)
    return Answer(Call, QStringLiteral("0, Invalid AccountID. Cannot chat with self"));
  return true;
}

}  // namespace zr::builtins
