// The machine's identifiers sent with the QR sign-in: BIOS serial and physical disk serial.
#pragma once

#include <QString>
#include <memory>

namespace zr::machine {

class MachineIdentifiers {
 public:
  virtual ~MachineIdentifiers() = default;
  // Empty when the machine gives none.
  virtual QString BiosSerial() const = 0;
  virtual QString PhysicalDiskSerial() const = 0;
};

// The text without any blank, CR or LF.
QString RemoveBlanksAndLineBreaks(const QString& text);

// Replaces the process-wide provider; nullptr brings back the system's own.
// Safe while other threads read the identifiers.
void SetMachineIdentifiers(std::unique_ptr<MachineIdentifiers> provider);

// The BIOS serial of the process-wide provider.
QString GetMachineBiosID();
// The physical disk serial of the process-wide provider, without blanks, CR or LF.
QString GetMachinePhysicalID();

}  // namespace zr::machine
