// The folders scripts may read and write: "<data folder>/Zandorel/Files",
// then the [Deployment] list ScriptFileRoots (separated by ";").
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace zr::settings {

class Settings;

inline constexpr auto kScriptFileRoots = "ScriptFileRoots";

// The folders open to scripts, absolute and clean; the first is created.
QStringList ScriptFileRoots(const Settings& settings);
QStringList ScriptFileRoots();  // the process-wide settings

// A script-given path as an absolute path inside one of the roots, or
// nullopt when it resolves elsewhere. "\" and "/" both separate; a relative
// path starts in the first root; "..", absolute paths elsewhere, drive
// paths ("C:...") and symbolic links that leave the roots are refused.
// The path need not exist yet.
std::optional<QString> ResolveScriptPath(const QString& path, const QStringList& roots);
std::optional<QString> ResolveScriptPath(const QString& path);

// True when `path` (absolute, clean) lies inside `root` or is `root`.
bool IsInsideFolder(const QString& path, const QString& root);

}  // namespace zr::settings
