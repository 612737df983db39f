// Texts from a reply that become parts of a path or of SQL must be plain names.
#pragma once

#include <QString>

namespace zr::runtime {

// Letters, digits, blank, "_", "-" and "."; at most 128 characters; not starting with "." and
// never "..": nothing that climbs out of a folder or names another one.
bool IsPlainName(const QString& text);

// A column or identifier name: letters, digits and "_" only, at most 64 characters.
bool IsPlainIdentifier(const QString& text);

}  // namespace zr::runtime
