// The image host's upload pages for applications' files and for pictures
// and media: POST of a multipart body whose parts are logged in order and
// kept in the run's store, optionally slowed down or refused.
#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <memory>
#include <optional>

#include "tools/platform-sim/PlatformSim.h"

namespace zr::sim {

inline constexpr auto kUploadsRoutePath = "/zandorel/Pictures/ZRuploadAppletsFiles.php";
// Pictures, thumbnails and media go to this page, served the same way.
inline constexpr auto kPhotoUploadsRoutePath = "/zandorel/Pictures/ZRuploadPhoto.php";

struct UploadsSettings {
  std::atomic<int> delayMs{0};   // each upload waits this long before its answer
  std::atomic<int> status{200};  // the answer's status
  std::atomic<int> running{0};
  std::atomic<int> peak{0};  // the most uploads that were under way at once
};

// The data file's optional section {"uploads": {"delayMs": N, "status": S}};
// none when the section is missing; an error text when it is malformed.
std::optional<std::shared_ptr<UploadsSettings>> ParseUploadsSection(const QByteArray& json,
                                                                    QString* error = nullptr);

class UploadStore;

// Records the command "UPLOAD" with one slot per part, in order:
// "NAME;filename=F;type=T;bytes=N" for a file, "NAME=VALUE" for a field.
// Each file part is kept in `store` (none: dropped). An upload without a file
// part, or with one the store refuses (see UploadRefusal), is answered 400
// with the reason, and none of its parts is kept.
Route MakeUploadsRoute(std::shared_ptr<UploadsSettings> settings,
                       std::shared_ptr<UploadStore> store = nullptr);

// Registers both routes with the data file's section (defaults without one)
// and the simulator's upload store; the settings, or none with `error` when
// the section is malformed.
std::shared_ptr<UploadsSettings> RegisterUploads(PlatformSim& sim, const QString& path,
                                                 QString* error = nullptr);

}  // namespace zr::sim
