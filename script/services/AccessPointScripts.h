// The runtime's cache of registered-function scripts as the sub-run built-ins reach it: look-up,
// addition of a table row, and the script server's download. The runtime registers it at start.
#pragma once

#include <QString>
#include <optional>

#include "script/interpreter/BuiltinInterface.h"

namespace zr::builtins {

// One access point as the cache keeps it, every field as text.
struct TAccessPointScript {
  QString ScriptID, ScriptName, ScriptIDKey, ScriptText, StaticTextSize, StaticTextLinesCount,
      DateTime, LastUpdateDateTime, DenyZRSExecute, FolderID, FileType;
};

class IAccessPointScripts {
 public:
  virtual ~IAccessPointScripts() = default;
  // The cached text (copied under the cache's lock), none when absent.
  virtual std::optional<QString> CachedText(const QString& ScriptID) = 0;
  // Kept under the ServiceID "AccessPoint"; an entry of the same ScriptID is replaced.
  virtual void Add(const TAccessPointScript& Script) = 0;
  // Asks the script server for the script; the job's outcome goes into Result, the script into
  // the cache when it came.
  virtual void Download(const QString& ScriptID, const QString& ScriptIDKey,
                        interp::TAllResultTypeExtended& Result) = 0;
};

// The process's cache; null before the runtime registered one.
IAccessPointScripts* AccessPointScripts();
void SetAccessPointScripts(IAccessPointScripts* Scripts);

}  // namespace zr::builtins
