// Files and folders the client writes are private to the user.
#pragma once

#include <QString>

namespace zr::settings {

// Creates the folder and any missing parents, each with mode 0700, and sets
// 0700 on the folder itself; true when it exists after. A path naming
// something other than a folder is left untouched (false).
bool MakePrivateDir(const QString& path);
// Sets mode 0600 on an existing file.
bool MakePrivateFile(const QString& path);

}  // namespace zr::settings
