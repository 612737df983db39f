// Files and folders the client writes are private to the user.
#pragma once

#include <QString>

namespace zr::settings {

// Creates the folder (and parents) with mode 0700; true when it exists after.
bool MakePrivateDir(const QString& path);
// Sets mode 0600 on an existing file.
bool MakePrivateFile(const QString& path);

}  // namespace zr::settings
