// The simulator's image host: GET "/zandorel/Pictures/..." answered from the
// run's upload store, then a fixture folder, optionally slowed down.
#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <memory>
#include <optional>

#include "tools/platform-sim/PlatformSim.h"

namespace zr::sim {

inline constexpr auto kPicturesRoutePrefix = "/zandorel/Pictures/";

struct PicturesSettings {
  QString folder;
  std::atomic<int> delayMs{0};  // the delay switch: each answer waits this long
};

// The data file's optional section {"pictures": {"folder": "DIR", "delayMs": N}};
// a relative folder is read beside the data file. None when the section is
// missing; an error text when it is malformed.
std::optional<std::shared_ptr<PicturesSettings>> ParsePicturesSection(const QByteArray& json,
                                                                      const QString& baseDir,
                                                                      QString* error = nullptr);

class UploadStore;

// What `store` publishes first (none: the folder alone); 404 for a missing
// file or a path that would leave the folder; each GET is recorded with the
// command "GET".
Route MakePicturesRoute(std::shared_ptr<PicturesSettings> settings,
                        std::shared_ptr<UploadStore> store = nullptr);

// Reads the section of the data file at `path` and registers the route with
// the simulator's upload store; false (with `error`) when the section is
// malformed.
bool RegisterPictures(PlatformSim& sim, const QString& path, QString* error = nullptr);

}  // namespace zr::sim
