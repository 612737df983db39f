// Machine identifiers with fixed values.
#pragma once

#include <QString>
#include <utility>

#include "platform/machine/MachineIdentifiers.h"

namespace zr::machine {

// Returns the two serials given at construction unchanged, so code that takes a MachineIdentifiers
// sees the same values whichever machine the test runs on.
class FakeMachineIdentifiers final : public MachineIdentifiers {
 public:
  FakeMachineIdentifiers(QString biosSerial, QString diskSerial)
      : bios_(std::move(biosSerial)), disk_(std::move(diskSerial)) {}
  QString BiosSerial() const override { return bios_; }
  QString PhysicalDiskSerial() const override { return disk_; }

 private:
  QString bios_;
  QString disk_;
};

}  // namespace zr::machine
