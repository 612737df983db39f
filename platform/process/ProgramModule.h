// Modules built beside the program and loaded at their first use, so their libraries cost the
// program's start nothing.
#pragma once

#include <QString>
#include <QtGlobal>

namespace zr::process {

// The entry of the module `fileName` in the program's folder, loaded once and never unloaded;
// null (and the reason in `error`) when it is missing or lacks the entry.
QFunctionPointer ProgramModuleEntry(const char* fileName, const char* entry,
                                    QString* error = nullptr);

}  // namespace zr::process
