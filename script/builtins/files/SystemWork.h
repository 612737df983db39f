// The shell, the message loop and the file-open question for the system built-ins.
#pragma once

#include <QString>

namespace zr::builtins {

// Opens a link, a document inside the folders open to scripts (never a program file there), or
// starts a program of the search path with the parameters as an argument list. False when there
// is nothing of that name or it could not be opened; raises EZRException for a path outside the
// folders open to scripts.
bool ShellOpen(const QString& FileName, const QString& Parameters, const QString& Directory);

// Lets the main thread handle its pending events once; elsewhere nothing.
void ProcessPendingEvents();

// The open-file question of the dialog provider: the chosen path, or empty when cancelled.
QString AskOpenFileName();
// {"Status":"Success", "FilesNames":"<path>"} with "\" turned to "/" and the path JSON-escaped.
QString PickedFilesStatus(const QString& Path);

}  // namespace zr::builtins
