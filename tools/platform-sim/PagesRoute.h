// The simulator's web pages for link previews: GET "/pages/NAME" answered
// from the data file, in UTF-8 or Windows-1252.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

#include "tools/platform-sim/PlatformSim.h"

namespace zr::sim {

inline constexpr auto kPagesRoutePrefix = "/pages/";

struct Page {
  QByteArray body;  // already encoded
  QByteArray contentType;
};
using PageTable = QHash<QString, Page>;  // by name below the prefix

// {"pages": {"NAME": {"body": "...", "charset": "windows-1252"}}}; the
// charset defaults to "utf-8". None when the section is missing; an error
// text when it is malformed.
std::optional<PageTable> ParsePagesSection(const QByteArray& json, QString* error = nullptr);

// 404 for an unknown page; each GET is recorded as "GET" with its headers.
Route MakePagesRoute(PageTable pages);

// Registers the data file's pages; false (with `error`) when malformed.
bool RegisterPages(PlatformSim& sim, const QString& path, QString* error = nullptr);

}  // namespace zr::sim
