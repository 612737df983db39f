// Random well-formed scripts for the differential test of the two evaluation roads: arithmetic,
// comparisons and operands alone as conditions, IF/FOR/WHILE nests (IF conditions with or without
// parentheses), BREAK/CONTINUE/EXIT, quoted strings, doubles written with either separator, and
// now and then an error (wrong type, division by zero, overflow).
#pragma once

#include <QString>
#include <cstdint>

namespace zr::interp::test {

// The same seed gives the same script. Every loop is bounded, so every script ends.
QString GenerateScript(std::uint32_t seed);

// The same, with built-in calls (a few safe calls of every family, now and then with the wrong
// count or types) as assignments' values, as operands and in a FOR's bounds, nested in each
// other's arguments, now and then without parentheses, and reads of the caller's variables
// CI0 (INTEGER), CD0 (DOUBLE), CS0 (STRING) and CB0 (BOOLEAN).
QString GenerateScriptWithCalls(std::uint32_t seed);

}  // namespace zr::interp::test
