// Web pages and pictures fetched for link previews.
#pragma once

#include <QString>

class QImage;

namespace zr::core::services {

inline constexpr auto kWebLinkAgent = "Check for update";

// The page's body read as Windows-1252, fetched fresh and without cookies;
// empty on any failure. Blocking: call it from a task.
QString GetWebLinkSourceCode(const QString& URL);
// The picture at Url into *ImageComponent; false when it is missing or
// anything fails. Blocking.
bool LoadImageFromUrl(const QString& Url, QImage* ImageComponent);

}  // namespace zr::core::services
