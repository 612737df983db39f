// The process-wide registry of database connection definitions: parameter lines in, a definition
// name out, and connections opened from a definition by name.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "script/interpreter/BuiltinInterface.h"

namespace zr::builtins {

struct TConnectionDefinition {
  QString Name;
  QString DriverID;    // the text after "DRIVERID=", blanks removed, at most 500 characters
  QStringList Params;  // every other line, as written
};

// Registers a definition for the lines (once per name) and answers its name in ResultString with
// ResultBoolean true. The name is a digest of the blank-free lines, so equal lines share one
// definition and no password reaches the name. An empty list: "Parameters List empty.".
interp::TAllResultTypeExtended GetDataBaseConnectionStr(const QStringList& Parameters);

// Pure: the definition the lines give (name, driver and parameters); GetDataBaseConnectionStr
// registers exactly this.
TConnectionDefinition ConnectionDefinitionOf(const QStringList& Parameters);

std::optional<TConnectionDefinition> FindConnectionDefinition(const QString& Name);

// Held by every connection opened from the definition; when the last holder lets go, the
// definition is removed, so a run's teardown never takes one another run still uses. A definition
// nobody ever held stays registered. Null for an unknown name.
std::shared_ptr<const void> HoldConnectionDefinition(const QString& Name);
// The same for a definition registered here when missing, in one step: a concurrent release
// cannot remove it in between.
std::shared_ptr<const void> HoldConnectionDefinition(const TConnectionDefinition& Definition);

// What a definition's parameters give the MySQL driver.
struct TFdoTarget {
  QString Host;
  int Port = 0;
  QString Database;
  QString User;
  QString Password;      // never logged
  QString CharacterSet;  // letters, digits and "_" only
};

// Pure: raises EFdoError for another driver, or a parameter it does not know or cannot read.
TFdoTarget FdoTargetOf(const TConnectionDefinition& Definition);

// A QMYSQL connection under QtName, opened on the calling thread, for the definition's parameters
// (DriverID MySQL; Server, Port, Database, User_Name, Password, CharacterSet; keys in any case).
// Raises EFdoError for another driver or parameter, or when it does not open, leaving nothing
// registered under QtName.
QSqlDatabase OpenDefinitionConnection(const TConnectionDefinition& Definition,
                                      const QString& QtName);

}  // namespace zr::builtins
