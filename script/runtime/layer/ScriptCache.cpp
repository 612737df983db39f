// Adding and finding cached scripts; the synchronisation's five texts.
#include "script/runtime/layer/ScriptCache.h"

#include <QStringList>

namespace zr::runtime {

// Holds the scripts in one list searched by ScriptID, and turns that list into the texts a
// synchronisation sends. Adding a known ScriptID overwrites its entry in place, while a new one
// goes to the end, so an index stays with its script until Clear. Each method takes the same lock
// for its own duration only, so an index kept across a Clear may find nothing or another script.
interp::TAllResultTypeExtended TScriptCache::AddZRScript(const TZRScript& script) {
  interp::TAllResultTypeExtended result;
  if (script.ScriptName.isEmpty()) return result;
  QMutexLocker lock(&CSScripts);
  for (std::size_t i = 0; i < ZRScripts.size(); ++i) {
    TZRScript& cached = ZRScripts[i];
    if (cached.ScriptID != script.ScriptID) continue;
    // Worked out before the overwrite below: a cached "Pay" survives an incoming blank ServiceID,
    // while the other fields are replaced even by blanks.
    const QString serviceId = script.ServiceID.isEmpty() ? cached.ServiceID : script.ServiceID;
    cached = script;
    cached.ServiceID = serviceId;
    result.ResultBoolean = true;
    result.ResultInteger = int(i);
    return result;
  }
  ZRScripts.push_back(script);
  result.ResultString = QStringLiteral("Added ") + script.ScriptName;
  result.ResultBoolean = true;
  result.ResultInteger = int(ZRScripts.size()) - 1;
  return result;
}

int TScriptCache::GetZRScriptIndex(const QString& ScriptID) const {
  QMutexLocker lock(&CSScripts);
  for (std::size_t i = 0; i < ZRScripts.size(); ++i)
    if (ZRScripts[i].ScriptID == ScriptID) return int(i);
  return -1;
}

TZRScript TScriptCache::Script(int index) const {
  QMutexLocker lock(&CSScripts);
  // The -1 of GetZRScriptIndex for an unknown script ends here too and gives an empty script.
  if (index < 0 || std::size_t(index) >= ZRScripts.size()) return {};
  return ZRScripts[std::size_t(index)];
}

int TScriptCache::NBZRScripts() const {
  QMutexLocker lock(&CSScripts);
  return int(ZRScripts.size());
}

TScriptSyncTexts TScriptCache::SyncTexts() const {
  QStringList service, id, key, last, folder;
  // Held across the whole loop so that position n in each of the five texts means the same script.
  // Services "AccessPoint" and "Pay" give the folder text "1,0".
  QMutexLocker lock(&CSScripts);
  for (const TZRScript& script : ZRScripts) {
    service.append(script.ServiceID);
    id.append(script.ScriptID);
    key.append(script.ScriptIDKey);
    last.append(script.LastUpdateDateTime);
    folder.append(script.ServiceID == QLatin1String("AccessPoint") ? QStringLiteral("1")
                                                                   : QStringLiteral("0"));
  }
  return {service.join(u','), id.join(u','), key.join(u','), last.join(u','), folder.join(u',')};
}

void TScriptCache::Clear() {
  QMutexLocker lock(&CSScripts);
  ZRScripts.clear();
}

}  // namespace zr::runtime
