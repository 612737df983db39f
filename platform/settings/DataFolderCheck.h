// Whether the local data folder can hold what the client saves: checked at
// start, since nothing can be remembered without it.
#pragma once

#include <QString>

namespace zr::settings {

// Creates the folder (private) when missing and writes a probe file in it;
// empty when that worked, else the reason in a few words.
QString DataFolderProblem(const QString& folder);
// The message for the user naming the folder and the reason; empty when the
// folder is usable.
QString UnusableDataFolderMessage(const QString& folder);

}  // namespace zr::settings
