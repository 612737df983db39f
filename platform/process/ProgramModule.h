// Modules built beside the program and loaded at their first use, so their libraries cost the
// program's start nothing.
#pragma once

#include <QString>
#include <QtGlobal>
#include <utility>

namespace zr::process {

// The entry of the module `fileName` in the program's folder, loaded once and never unloaded;
// null (and the reason in `error`) when it is missing or lacks the entry.
QFunctionPointer ProgramModuleEntry(const char* fileName, const char* entry,
                                    QString* error = nullptr);

// As ProgramModuleEntry, typed; when it is null, logs "<missing>: <reason>".
template <typename Entry>
Entry ProgramModuleEntryOrLog(const char* fileName, const char* entry, const char* missing) {
  QString error;
  const auto found = reinterpret_cast<Entry>(ProgramModuleEntry(fileName, entry, &error));
  if (!found) qWarning("%s: %s", missing, qPrintable(error));
  return found;
}

// What the module's entry makes, made once by the caller's static; null when the module is
// missing (logged as ProgramModuleEntryOrLog does).
template <typename Entry>
auto ProgramModuleMadeOrLog(const char* fileName, const char* entry, const char* missing)
    -> decltype(std::declval<Entry>()()) {
  const auto found = ProgramModuleEntryOrLog<Entry>(fileName, entry, missing);
  return found ? found() : nullptr;
}

}  // namespace zr::process
