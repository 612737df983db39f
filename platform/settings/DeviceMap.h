// Deployment maps from a name to a device file, written "NAME=device;NAME=device". Names are
// compared without regard to case; scripts name devices only through such maps.
#pragma once

#include <QString>
#include <optional>

namespace zr::settings {

// The device of Name in MapText: the first entry whose name matches, blanks around names and
// devices ignored; nothing for an unknown name or an empty device.
std::optional<QString> MappedDevice(const QString& MapText, const QString& Name);

}  // namespace zr::settings
