// The recording link of the tests.
#include "platform/bluetooth/BluetoothLink.h"

namespace zr::bluetooth {

TSendOutcome TFakeBluetoothLink::Send(const TPairedDevice& Device, const QByteArray& Bytes) {
  if (Outcome != TSendOutcome::Sent) return Outcome;
  Connections.push_back(Bytes);
  Targets << Device.Address;
  return Outcome;
}

}  // namespace zr::bluetooth
