// The enciphered ".zrs" file a downloaded script is kept in, so a later start takes it from disk.
// Each file carries an HMAC-SHA256 tag keyed by the process's file secret: a file that was
// changed on disk is not trusted and the script is fetched again.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "script/runtime/layer/ScriptCache.h"

namespace zr::runtime {

// The secret the tags are keyed with: the keyring's, or one made for this run.
void SetScriptFileSecret(const QByteArray& secret);
QByteArray ScriptFileSecret();

// The nine fields and the text, each followed by CR LF, before enciphering.
QString ScriptFilePlainText(const TZRScript& script);

// The file's bytes: the base64 cipher text (key text = constant + ScriptID) in the ANSI code
// page, CR LF, then the tag line.
QByteArray ScriptFileBytes(const TZRScript& script, const QString& keyConstant);

// The script of a file's bytes: empty when the tag fails, the text does not decipher or the
// first line is another identifier.
std::optional<TZRScript> ReadScriptFileBytes(const QByteArray& bytes, const QString& ScriptID,
                                             const QString& keyConstant);

// LOCAL_APPDATA + "/V2/" + ScriptID + ".zrs"; empty for an identifier that is no plain name.
QString ScriptFilePath(const QString& localAppData, const QString& ScriptID);

// Writes the file (private to the user); false on failure.
bool WriteScriptFile(const QString& localAppData, const TZRScript& script,
                     const QString& keyConstant);

}  // namespace zr::runtime
