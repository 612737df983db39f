// CSV files written for a script: where they go (the script folders for the platform account, a
// download folder with a public link for everyone else) and their bytes.
#pragma once

#include <QString>
#include <QStringList>

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

// The [Deployment] key of the scheme and host that download links start with.
inline constexpr auto kCsvLinkHost = "CsvLinkHost";

struct TCsvTarget {
  QString Path;
  QString Link;  // empty for a path of the platform account
};

// SystemFile given by the platform account: that file, which must lie in the script folders.
// Otherwise the owner's download folder (made when missing), the file SystemFile (a plain name)
// or the session's identifier + ".csv", and its link. Raises EZRException on a refused name.
TCsvTarget CsvTargetFor(TBuiltinCall& Call, const QString& SystemFile);

// The value texts of the zrparameters row of that name; a missing row reads as empty values.
struct TParameterFolder {
  QString ValueString;
  QString ValueString1;
};
TParameterFolder FolderParameter(TBuiltinCall& Call, const QString& Name);

// Folders the platform stores with "\" as separator, joined for this system.
QString JoinFolder(const QStringList& Parts);
// Raises EZRException when the folder cannot be made.
void MakeFolder(const QString& Folder);

// Replaces the file with the text in Windows-1252, no byte-order mark, ended by CR LF; raises
// EZRException when it cannot be written.
void WriteCsvFileText(const QString& Path, const QString& Text);

// Writes Text to the call's target (SystemFile as CsvTargetFor takes it) and answers as every CSV
// writer does: the path or the link, or "0,1 Rows" + the reason with the reason in Errors.
void WriteCsvAnswer(TBuiltinCall& Call, const QString& SystemFile, const QString& Text);

// The refusal text of a writer called in a simulation session.
QString RealSessionOnly(const QString& Name);

// The line break of a LineBreakType text: "0" CR LF, "1" CR, "2" LF, "3" TAB, "4" NUL; any other
// text LF.
QString CsvLineBreak(const QString& LineBreakType);

// A file name without a folder: no separator, no "..", not empty.
bool IsPlainFileName(const QString& Name);

}  // namespace zr::builtins
