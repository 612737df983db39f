// The enumerations' table.
#include "apps/record/AccessPointEnums.h"

#include <array>

#include "apps/record/AccessPointSlots.h"

namespace zr::apps {
namespace {

using S = TAccessPointSlots;
using R = TAccessPointReplySlots;

// Keeps one table with the caption, both slots and the entry texts of each enumerated field, and
// hands out its rows by enum value. The table is built on the first call and lives on, so a
// returned reference stays valid. Numbered writes the entries that are a first text followed by
// numbers: "None" and 10 give eleven entries, with "10" at index 10.
QStringList Numbered(const QString& first, int last) {
  QStringList entries{first};
  for (int i = 1; i <= last; ++i) entries << QString::number(i);
  return entries;
}

// The rows must stand in the order of TAccessPointEnum, since Enumeration finds them by position
// alone: FileType has the value 1 and takes the second row.
const std::array<TEnumeration, 9>& Table() {
  static const std::array<TEnumeration, 9> table{{
      {"Type*", S::ContentType, R::ContentType, {"Select", "Static Text", "CRM Data"}},
      {"File Type",
       S::FileType,
       R::FileType,
       {"zr", "html", "js", "css", "php", "csharp", "perl", "lua", "basic", "python", "sql", "xml",
        "json", "ini"}},
      {"Web API", S::WebApi, R::WebApi, {"None", "Flat", "Tunel"}},
      {"ZRS Execute",
       S::ZrsExecute,
       R::ZrsExecute,
       {"None", "Execute Visible", "Execute Hiden", "Execute On Download backgound",
        "Execute On Download Front"}},
      {"Ofuscate Level", S::ObfuscationLevel, R::ObfuscationLevel, Numbered("None", 10)},
      {"Prompt Type",
       S::PromptType,
       R::PromptType,
       {"Both", "Ussd Native Terminal", "Ussd Virtual Terminal"}},
      {"GateWay",
       S::Gateway,
       R::Gateway,
       {"All", "Ussd Only", "Mobile Application Only", "Web Application Only",
        "Mobile + Web Application"}},
      {"Notifications",
       S::BillingNotifications,
       R::BillingNotifications,
       {"All", "None", "ZRS Only", "SMS Only", "Mail Only"}},
      {"Menu Icons Type",
       S::MenuIconsType,
       R::MenuIconsType,
       {"Theme 0", "Theme I", "Theme II", "Theme III"}},
  }};
  return table;
}

}  // namespace

const TEnumeration& Enumeration(TAccessPointEnum which) {
  return Table()[size_t(which)];
}

}  // namespace zr::apps
