// Session and application variables: loaded from the platform's tables into three parallel
// lists each, and removed from memory by name or group.
#include "script/interpreter/Compiler.h"
#include "script/interpreter/RuntimeServices.h"
#include "script/interpreter/TerminalUserSession.h"
#include "script/interpreter/ZRSADOQuery.h"

namespace zr::interp {
namespace {

using TParams = QList<QPair<QString, QVariant>>;  // TiCompiler::TQueryParams

// Runs the statement on the query with its values bound; the rows stay in the query.
void OpenBound(TZRSADOQuery& query, const QStringList& sql, const TParams& params) {
  // The query object is reused for one statement after another, so opening a new one ends the
  // previous result. Callers must have read the rows they need by then.
  query.Close();
  query.SQL = sql;
  for (const auto& [name, value] : params) query.SetParamValue(name, value);
  query.Open();
}

// Removes entry i from each of the parallel lists that has it.
void RemoveEntry(QStringList& names, QStringList& values, QStringList& groups, qsizetype i) {
  // The size check lets a shorter list be skipped while the entries after i stay aligned in the
  // others.
  for (QStringList* list : {&names, &values, &groups})
    if (i < list->size()) list->removeAt(i);
}

// Moves the cursor as well as reading: rows must be asked for in order from 0, once each. Further
// columns of the same row go through FieldByName directly, since a second call for a row above 0
// would step on to the next one.
QString Column(TZRSADOQuery& query, int row, const char* name) {
  if (row == 0)
    query.First();
  else
    query.Next();
  return query.FieldByName(QString::fromLatin1(name));
}

}  // namespace

// Returns the session itself, then its ancestors up to the root, then its direct children only. If
// A has parent B, B has parent C, and D is a child of A, the result is A, B, C, D. Each lookup
// stays within the session's account and user. Query 3 must exist, which LoadVariableRows checks
// before it gets here.
QStringList TiCompiler::SessionFamily(const TTerminalUserSession& session) {
  TZRSADOQuery& query = *ServerObjectLight->GeneralPurposeQuery(3);
  const TParams owner = {{QStringLiteral("AccountID"), session.AccountID},
                         {QStringLiteral("UserID"), session.UserID}};
  QStringList family = {session.SessionID};
  QString current = session.SessionID;
  // A cycle in the parent links would never end the climb; each session counts once.
  while (!current.isEmpty()) {
    // Starts again from the owner values so that each step binds a single Session.
    TParams params = owner;
    params.append({QStringLiteral("Session"), current});
    OpenBound(
        query,
        {QStringLiteral("SELECT ParentSession FROM zrterminaluserssessions"),
         QStringLiteral("WHERE AccountID=:AccountID"), QStringLiteral("AND UserID=:UserID"),
         QStringLiteral("AND zrterminaluserssessions.Session=:Session"), QStringLiteral("LIMIT 1")},
        params);
    // No row, or an empty parent, gives an empty string and ends the climb.
    current = query.RowsCount() > 0 ? Column(query, 0, "ParentSession") : QString();
    if (family.contains(current)) break;
    if (!current.isEmpty()) family.append(current);
  }
  TParams params = owner;
  params.append({QStringLiteral("Parent"), session.SessionID});
  OpenBound(query,
            {QStringLiteral("SELECT zrterminaluserssessions.Session FROM zrterminaluserssessions"),
             QStringLiteral("WHERE AccountID=:AccountID"), QStringLiteral("AND UserID=:UserID"),
             QStringLiteral("AND ParentSession=:Parent")},
            params);
  // In a cycle a child may already be in the list as an ancestor; the repeat does no harm in the
  // IN condition built from it.
  for (int row = 0; row < query.RowsCount(); ++row) family.append(Column(query, row, "Session"));
  return family;
}

// Shared loader for both kinds of variables: the caller supplies the table, the target lists and
// the condition for an active session. False means that the database is off, that the service
// object or its query is absent, or that an exception was logged; true with empty lists means that
// no row matched.
bool TiCompiler::LoadVariableRows(const QString& label, const QString& table,
                                  const std::function<void(QStringList&, TParams&)>& activeWhere,
                                  QStringList& names, QStringList& values, QStringList& groups) {
  if (!DatabaseEnabled) return false;
  if (!ServerObjectLight || !ServerObjectLight->GeneralPurposeQuery(3)) return false;
  const TTerminalUserSession& s = ServerObjectLight->TerminalUserSession();
  try {
    QStringList sql = {QStringLiteral("SELECT Name, Value, GroupID FROM ") + table};
    TParams params;
    if (s.IsActiveSession == 1) {
      // The callback may run its own statements on query 3, as the session family does, so it must
      // finish before the main statement is opened below.
      activeWhere(sql, params);
    } else {
      sql << QStringLiteral("WHERE ScriptID=:ScriptID");
      params.append({QStringLiteral("ScriptID"), s.APNEng});
    }
    TZRSADOQuery& query = *ServerObjectLight->GeneralPurposeQuery(3);
    OpenBound(query, sql, params);
    // Clearing waits until the statement has opened, so an exception raised before this point
    // leaves the earlier values in place.
    names.clear();
    values.clear();
    groups.clear();
    for (int row = 0; row < query.RowsCount(); ++row) {
      // Column moves to the row; the two reads after it rely on the cursor staying there, which
      // keeps the three lists aligned by index.
      names.append(Column(query, row, "Name"));
      values.append(query.FieldByName(QStringLiteral("Value")));
      groups.append(query.FieldByName(QStringLiteral("GroupID")));
    }
    return true;
  } catch (const std::exception& e) {
    ServerObjectLight->WriteStationMessageSec(label + QString::fromUtf8(e.what()), kServerIpw,
                                              QString());
    return false;
  }
}

bool TiCompiler::SessionVariableSynchronise(bool Refresh) {
  // False here means that nothing was read, not that a load failed. Names already in memory stand
  // until Refresh is passed, while an empty list is loaded again on each call.
  if (!Refresh && SessionVariablesNames && !SessionVariablesNames->isEmpty() && DatabaseEnabled)
    return false;
  const auto family = [this](QStringList& sql, TParams& params) {
    const TTerminalUserSession& s = ServerObjectLight->TerminalUserSession();
    const QStringList sessions = SessionFamily(s);
    // One placeholder per session: the identifiers never enter the text.
    QStringList marks;
    // Two sessions give "IN (:S0,:S1)" with S0 and S1 bound. The family holds at least the session
    // itself, so the parentheses are never empty.
    for (qsizetype i = 0; i < sessions.size(); ++i) {
      marks.append(QStringLiteral(":S") + QString::number(i));
      params.append({QStringLiteral("S") + QString::number(i), sessions.at(i)});
    }
    sql << QStringLiteral("WHERE AccountID=:AccountID") << QStringLiteral("AND UserID=:UserID")
        << QStringLiteral("AND SessionID IN (") + marks.join(u',') + u')';
    params.append({QStringLiteral("AccountID"), s.AccountID});
    params.append({QStringLiteral("UserID"), s.UserID});
  };
  return LoadVariableRows(QStringLiteral("Compiler SessionVariableSynchronise: "),
                          QStringLiteral("zrterminaluserssessions_global_variables"), family,
                          *SessionVariablesNames, *SessionVariablesValues, *SessionVariablesGroups);
}

// Has no shortcut for names already in memory, so each call queries again. An active session is
// narrowed by connection and application instead of by session family.
bool TiCompiler::SessionAppVariableSynchronise(bool /*Refresh*/) {
  const auto connection = [this](QStringList& sql, TParams& params) {
    const TTerminalUserSession& s = ServerObjectLight->TerminalUserSession();
    sql << QStringLiteral("WHERE AccountID=:AccountID") << QStringLiteral("AND UserID=:UserID")
        << QStringLiteral("AND ConnectionID=:ConnectionID") << QStringLiteral("AND AppID=:AppID");
    params = {{QStringLiteral("AccountID"), s.AccountID},
              {QStringLiteral("UserID"), s.UserID},
              {QStringLiteral("ConnectionID"), s.ConnectionID},
              {QStringLiteral("AppID"), s.AppID}};
  };
  return LoadVariableRows(QStringLiteral("Compiler SessionAppVariableSynchronise: "),
                          QStringLiteral("zrterminalusersapps_global_variables"), connection,
                          *SessionAppVariablesNames, *SessionAppVariablesValues,
                          *SessionAppVariablesGroups);
}

// Removes the first entry whose name and group both match, in memory only; a later duplicate
// stays. Where the group list is shorter, value(i) yields an empty string, so only an empty
// GroupID can match there.
bool TiCompiler::SessionObjectDel(const QString& Name, const QString& GroupID) {
  if (!SessionVariablesNames) return false;
  for (qsizetype i = 0; i < SessionVariablesNames->size(); ++i) {
    if (SessionVariablesNames->at(i) != Name || SessionVariablesGroups->value(i) != GroupID)
      continue;
    RemoveEntry(*SessionVariablesNames, *SessionVariablesValues, *SessionVariablesGroups, i);
    return true;
  }
  return false;
}

int TiCompiler::SessionObjectDelGroup(const QString& GroupID) {
  if (!SessionVariablesNames) return 0;
  int removed = 0;
  // Runs from the end because a removal shifts later entries down: going forwards over g, g, x,
  // removing index 0 would move the second g there and the loop would step past it.
  for (qsizetype i = SessionVariablesGroups->size() - 1; i >= 0; --i) {
    if (SessionVariablesGroups->at(i) != GroupID) continue;
    RemoveEntry(*SessionVariablesNames, *SessionVariablesValues, *SessionVariablesGroups, i);
    ++removed;
  }
  return removed;
}

}  // namespace zr::interp
