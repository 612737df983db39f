// The catalogue of built-ins: read-only table, name look-up and platform rule.
#pragma once

#include <QLatin1StringView>
#include <QStringView>
#include <span>

namespace zr::interp {

// One catalogue entry. Every text is an ASCII literal of the table and lives for the whole program.
struct CatalogueEntry {
  const char* name;       // as the script writer sees it; scripts may write it in any case
  const char* platforms;  // "ALL", or platform values joined by "," without blanks
  const char* result;
  const char* params;  // for a statement word: the code template the editor inserts
  const char* desc;
};

// A function offered to the JavaScript code of HTML applications.
struct JsFunctionEntry {
  const char* name;
  const char* params;
  const char* result;
  const char* desc;
};

namespace catalogue {

// The 477 entries in catalogue order (one name is entered twice).
std::span<const CatalogueEntry> Entries();
int Count();
// index must lie in [0, Count()).
const CatalogueEntry& Entry(int index);

// Index of the first entry of that name, letter case ignored; -1 when the catalogue does not hold
// it. Constant time: a hash index built once, on first use, beside the ordered table.
int IndexOf(QStringView name);
int IndexOf(QLatin1StringView name);

// The platform rule of the platform check: the list is "ALL", or one of its ","-separated items
// (not trimmed) equals the platform, letter case ignored.
bool PlatformListAllows(QStringView platformList, QStringView platform);
bool IsAllowedOn(int index, QStringView platform);

// The 12 SQL command words the SQL guard looks for, in order, each ending with one blank.
std::span<const char* const> SqlCommandWords();

// The 4 JavaScript-side functions, in order.
std::span<const JsFunctionEntry> JsFunctions();

}  // namespace catalogue
}  // namespace zr::interp
