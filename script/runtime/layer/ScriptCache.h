// The cache of scripts downloaded from the script server, and the texts its synchronisation sends.
#pragma once

#include <QMutex>
#include <QString>
#include <deque>

#include "script/interpreter/ResultRecord.h"

namespace zr::runtime {

struct TZRScript {
  QString ServiceID, ScriptID, ScriptName, ScriptIDKey, ScriptText, StaticTextSize,
      StaticTextLinesCount, DateTime, LastUpdateDateTime, DenyZRSExecute, FolderID, FileType;
};

// The five comma-joined texts of a bulk synchronisation, in cache order.
struct TScriptSyncTexts {
  QString ServiceID, ScriptID, ScriptIDKey, LastUpdateDateTime, WithFolder;
};

class TScriptCache final {
 public:
  // ScriptID is the key; an empty ScriptName adds nothing.
  interp::TAllResultTypeExtended AddZRScript(const TZRScript& script);
  // The index of the script, -1 when absent.
  int GetZRScriptIndex(const QString& ScriptID) const;
  // A copy of one entry; an empty script for a bad index.
  TZRScript Script(int index) const;
  int NBZRScripts() const;
  TScriptSyncTexts SyncTexts() const;
  void Clear();

 private:
  // Entries never move (a deque), so readers may keep an index.
  mutable QMutex CSScripts;
  std::deque<TZRScript> ZRScripts;
};

}  // namespace zr::runtime
