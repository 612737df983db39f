// Whether the local data folder can hold what the client saves: checked at
// start, since nothing can be remembered without it.
#pragma once

#include <QString>
#include <functional>

namespace zr::settings {

// Creates the folder (private) when missing and writes a probe file in it;
// empty when that worked, else the reason in a few words.
QString DataFolderProblem(const QString& folder);
// The message for the user naming the folder and the reason; empty when the
// folder is usable.
QString UnusableDataFolderMessage(const QString& folder);
// True when the folder is usable; else its message goes to stderr (a box
// alone says nothing to a terminal or a service log) and to `show`.
bool AcceptDataFolder(const QString& folder, const std::function<void(const QString&)>& show);

}  // namespace zr::settings
