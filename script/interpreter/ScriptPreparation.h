// Preparing a script's text before tokenising, and the cache of prepared texts on disk.
#pragma once

#include <QString>
#include <functional>

namespace zr::interp {

// Collapses runs of blanks outside single quotes in one pass: a blank that is not the first
// character and is followed by another blank goes, except a pair that ends the text.
QString CollapseBlanks(const QString& text);

// Tabs out, comments out (by `commentFilter`), blanks collapsed, empty and single-blank lines
// dropped (the last line stays), every line ended by CR LF.
QString PrepareScriptText(const QString& text,
                          const std::function<QString(const QString&)>& commentFilter);

// The marker a run writes while it prepares a script, so others prepare without saving.
inline const QString kScriptOptimizing = QStringLiteral("Script Optimizing");

// One script's cache file "<root>/Compiler/Optimised/<key>.txt".
struct TPreparedCacheEntry {
  QString FilePath;
  QString Prepared;  // non-empty: take this and skip preparing
  bool SaveAfter = false;
};

// Looks up the key under root: a found text is returned; a missing file gets the marker and
// SaveAfter; a marker means another run prepares it. Folders 0700, files 0600. Throws nothing;
// `error` receives a failure's text.
TPreparedCacheEntry PreparedCacheLookup(const QString& root, const QString& key, QString* error);
bool PreparedCacheSave(const QString& filePath, const QString& prepared, QString* error);

// Creates the folder (and its parents) and makes it private to the user (0700).
bool MakePrivateFolder(const QString& path);

// The hub host's root from "ZRUssdServerEnv.txt" in the current folder; empty when absent.
QString HubHostCacheRoot(const QString& envFileText);

}  // namespace zr::interp
