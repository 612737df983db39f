// The forty list views as data: each view's table, owner term and view condition, and what they
// become for one run.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace zr::builtins {

// How a view names the owning account.
enum class TOwnerTerm {
  Column,          // the column = the quoted owner
  Owner,           // the quoted owner itself: holds for every row
  OwnerDigits,     // the owner's digits: holds for every row
  HeadOfficeOnly,  // 0 (no row) for every account but the head office, which gets the quoted owner
  ColumnOrDigits,  // the column, or the owner's digits for the head office
};

enum class TViewCondition {
  Default,
  NotReadOnly,     // SystemReadOnly="0"
  Cash,            // paid-in requests to the owner; the default for the head office
  PendingCash,     // requests to the owner still open
  SessionAccount,  // AccountID = the quoted session account
  SharedMedias,    // enabled, of the session's application when it has one
  Enabled,         // Disabled="0"
  InstalledApps,   // the session's application, but not for the head office
  AppletMedias,    // ImageType="1" AND Visibility="6"
};

struct TListView {
  const char* Name;
  const char* Table;  // empty: the second argument (MYSQL_SELECT)
  TOwnerTerm Owner;
  const char* OwnerColumn;
  TViewCondition Condition;
};

// The values of the run the views use.
struct TViewRun {
  qint64 Owner = 0;
  qint64 SessionAccount = 0;
  qint64 App = 0;
  bool HeadOffice = false;  // the owner is the platform's own account
  bool AllRows = false;     // the owner test holds for every row (head office, or its desk)
};

// A view's three parts for one run: the owner term as the service road sends it, the owner
// test of the database road, and the view condition.
struct TViewParts {
  QString Table;
  QString OwnerTerm;
  QString OwnerTest;
  QString Condition;
};

// Every view, MYSMS_SELECT included (the catalogue does not list it, so the platform check
// refuses it).
const std::vector<TListView>& ListViews();
const TListView* FindListView(const QString& Name);
TViewParts ViewPartsFor(const TListView& View, const TViewRun& Run);

// `"1"="1"`, the always-true line.
QString AlwaysTrue();

}  // namespace zr::builtins
