// The process-wide identifier provider and the identifier functions over it.
#include "platform/machine/MachineIdentifiers.h"

#include <mutex>

#include "platform/machine/LinuxMachineIdentifiers.h"

namespace zr::machine {

namespace {

std::mutex providerMutex;
std::shared_ptr<const MachineIdentifiers> provider;

// Shared ownership so a provider replaced meanwhile outlives the call using it.
std::shared_ptr<const MachineIdentifiers> CurrentProvider() {
  std::lock_guard lock(providerMutex);
  if (!provider) provider = std::make_shared<LinuxMachineIdentifiers>();
  return provider;
}

}  // namespace

QString RemoveBlanksAndLineBreaks(const QString& text) {
  QString result;
  result.reserve(text.size());
  for (const QChar c : text) {
    if (c != u' ' && c != u'\r' && c != u'\n') result.append(c);
  }
  return result;
}

void SetMachineIdentifiers(std::unique_ptr<MachineIdentifiers> replacement) {
  std::lock_guard lock(providerMutex);
  provider = std::move(replacement);
}

QString GetMachineBiosID() {
  return CurrentProvider()->BiosSerial();
}

QString GetMachinePhysicalID() {
  return RemoveBlanksAndLineBreaks(CurrentProvider()->PhysicalDiskSerial());
}

}  // namespace zr::machine
