// Local files the network built-ins send or receive, always inside the folders open to scripts.
// A path that resolves elsewhere is answered like a missing or unwritable file, named as given.
#pragma once

#include <QByteArray>
#include <QString>

namespace zr::builtins {

// The file exists inside the folders open to scripts.
bool ScriptFileExists(const QString& Path);
// The whole file; raises EZRException "Cannot open file ..." when it cannot be read.
QByteArray ReadScriptFile(const QString& Path);
// Creates or replaces the file (its folder is not made); raises EZRException "Cannot create
// file ..." when it cannot be written.
void WriteScriptFile(const QString& Path, const QByteArray& Bytes);

}  // namespace zr::builtins
