// IMPORTCUSTOMFILE and IMPORTCUSTOMFILE2: a business account's user picks a file on the terminal.
#pragma once

#include <QString>
#include <vector>

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

std::vector<TBuiltinRow> ImportFileRows();

// Where uploaded files land: the deployment's FilesUploadsFolder, else
// "<data folder>/Zandorel/FilesUploads".
QString FilesUploadsFolder();

}  // namespace zr::builtins
