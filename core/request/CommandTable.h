// Every command the client sends, declared once: what it does and whether
// its request or reply carries a secret. The caches and restore mode ask
// only this table; a command missing from it is neither kept nor replayed.
#pragma once

#include <QString>
#include <span>

namespace zr::core {

enum class CommandEffect { Reads, Changes };

struct TCommandRow {
  const char* Name;
  CommandEffect Effect;
  bool SecretInRequest;  // a password, PIN or financial code in its slots
  bool SecretInReply;
};

// Sorted by name, one row per command.
std::span<const TCommandRow> DeclaredCommands();

// The command's row; none (logged once per name) when it is not declared.
const TCommandRow* FindCommand(const QString& command);

// The ordinary and deep caches may keep it, in memory and in their files:
// declared, with no secret on either side.
bool CacheMayKeep(const QString& command);

// Restore mode may answer it from the deep cache: a declared read the caches
// may keep.
bool RestoreMayAnswer(const QString& command);

}  // namespace zr::core
