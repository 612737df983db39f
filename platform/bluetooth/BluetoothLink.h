// Paired Bluetooth devices and one serial-port (RFCOMM) connection per transmission. The
// process-wide link is Qt Bluetooth's until a test puts its fake in.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace zr::bluetooth {

struct TPairedDevice {
  QString Name;
  QString Address;
};

enum class TSendOutcome { Sent, NoSocket, NotConnected };

class IBluetoothLink {
 public:
  virtual ~IBluetoothLink() = default;
  virtual std::vector<TPairedDevice> PairedDevices() = 0;
  // Opens a connection to the device's serial-port service, sends Bytes and closes it.
  virtual TSendOutcome Send(const TPairedDevice& Device, const QByteArray& Bytes) = 0;
};

// Records every connection's bytes instead of sending them.
class TFakeBluetoothLink final : public IBluetoothLink {
 public:
  std::vector<TPairedDevice> PairedDevices() override { return Paired; }
  TSendOutcome Send(const TPairedDevice& Device, const QByteArray& Bytes) override;

  std::vector<TPairedDevice> Paired;
  TSendOutcome Outcome = TSendOutcome::Sent;
  std::vector<QByteArray> Connections;  // one item per connection, in order
  QStringList Targets;                  // the device address of each
};

std::shared_ptr<IBluetoothLink> CurrentBluetoothLink();
// nullptr brings Qt Bluetooth's link back.
void SetBluetoothLink(std::shared_ptr<IBluetoothLink> Link);

}  // namespace zr::bluetooth
