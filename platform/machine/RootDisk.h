// Finds the disk holding the root file system and its serial, under a root prefix.
#pragma once

#include <QString>

namespace zr::machine {

// Serial of the whole disk under the root file system (partitions and
// device-mapper layers are walked down to the disk), blanks and line breaks
// removed; empty when none is found.
QString RootDiskSerial(const QString& root);

}  // namespace zr::machine
