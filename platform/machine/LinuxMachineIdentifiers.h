// Machine identifiers read from sysfs, udev's database and the machine id.
#pragma once

#include <QString>
#include <mutex>

#include "platform/machine/MachineIdentifiers.h"

namespace zr::machine {

// Values are read once and kept, so every call of a run gives the same text.
// `root` prefixes every path read ("/" on a real system; a fixture tree in tests).
class LinuxMachineIdentifiers final : public MachineIdentifiers {
 public:
  explicit LinuxMachineIdentifiers(QString root = QStringLiteral("/"));

  // DMI product serial, else product UUID (both often root-only), else a
  // keyed hash of the machine id, else empty.
  QString BiosSerial() const override;
  // Serial of the disk holding the root file system, without blanks or line
  // breaks; else a keyed hash of the machine id, else empty.
  QString PhysicalDiskSerial() const override;

 private:
  QString ReadBiosSerial() const;
  QString ReadDiskSerial() const;
  QString MachineIdHash(const QByteArray& purpose) const;

  QString root_;
  mutable std::once_flag biosOnce_;
  mutable std::once_flag diskOnce_;
  mutable QString bios_;
  mutable QString disk_;
};

}  // namespace zr::machine
