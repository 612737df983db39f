// The process's link: the module's, loaded with the first use, until a test puts its fake in.
#include <QMutex>

#include "platform/bluetooth/BluetoothLinkModule.h"
#include "platform/process/ProgramModule.h"

namespace zr::bluetooth {
namespace {

// Without the module: no paired device, and nothing sent.
class TMissingLink final : public IBluetoothLink {
 public:
  std::vector<TPairedDevice> PairedDevices() override { return {}; }
  TSendOutcome Send(const TPairedDevice&, const QByteArray&) override {
    return TSendOutcome::NoSocket;
  }
};

std::shared_ptr<IBluetoothLink> SystemLink() {
  static const auto entry = process::ProgramModuleEntryOrLog<BluetoothEntry>(
      kBluetoothModule, kBluetoothEntry, "no Bluetooth");
  if (!entry) return std::make_shared<TMissingLink>();
  return std::shared_ptr<IBluetoothLink>(entry());
}

QMutex linkMutex;
std::shared_ptr<IBluetoothLink>& Slot() {
  static std::shared_ptr<IBluetoothLink> link = SystemLink();
  return link;
}

}  // namespace

std::shared_ptr<IBluetoothLink> CurrentBluetoothLink() {
  QMutexLocker lock(&linkMutex);
  return Slot();
}

void SetBluetoothLink(std::shared_ptr<IBluetoothLink> Link) {
  QMutexLocker lock(&linkMutex);
  Slot() = Link ? std::move(Link) : SystemLink();
}

}  // namespace zr::bluetooth
