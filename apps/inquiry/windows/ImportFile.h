// The file a service editor's list imports, chosen by the user.
#pragma once

#include <QByteArray>

namespace zr::apps::inquiry {

// At most kMaxImportBytes of the chosen CSV file; nothing when no file is
// chosen or it cannot be read.
QByteArray ChooseImportFile();

}  // namespace zr::apps::inquiry
