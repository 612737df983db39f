// The link over Qt Bluetooth, built as a module of its own (see BluetoothLinkModule.h): devices
// known to the adapter and paired with it, and RFCOMM sockets to the serial-port profile.
#include "platform/bluetooth/BluetoothLinkModule.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothLocalDevice>
#include <QBluetoothSocket>
#include <QBluetoothUuid>
#include <QEventLoop>
#include <QTimer>

namespace zr::bluetooth {
namespace {

// Finds paired devices and sends bytes to one of them, turning Qt's signal-driven Bluetooth calls
// into blocking ones. Each operation is started, then WaitFor spins a local event loop until the
// matching signal or a time limit, and the object's state decides what happened. The link keeps no
// state between calls: every listing runs its own discovery and every send opens its own socket.
// The exported function at the end hands the link to the program that loads this module.
constexpr int kDiscoveryMs = 5000;
constexpr int kConnectMs = 10000;
constexpr int kWriteMs = 10000;

// Runs the loop until `done` is emitted or the time is up.
template <typename Sender, typename Signal>
void WaitFor(Sender* sender, Signal done, int ms) {
  // A signal emitted before the connect below is missed and the wait then lasts the full time, so
  // callers check the state first. Other events are also handled while the loop runs.
  QEventLoop loop;
  // With the loop as context object, a timer still pending when the loop is destroyed does
  // nothing.
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  QObject::connect(sender, done, &loop, &QEventLoop::quit);
  loop.exec();
}

class QtBluetoothLink final : public IBluetoothLink {
 public:
  std::vector<TPairedDevice> PairedDevices() override {
    QBluetoothLocalDevice local;
    if (!local.isValid()) return {};
    QBluetoothDeviceDiscoveryAgent agent;
    agent.setLowEnergyDiscoveryTimeout(kDiscoveryMs);
    agent.start(QBluetoothDeviceDiscoveryAgent::ClassicMethod);
    // Discovery that could not start is not active and is not waited for. The limit is 6000 ms,
    // one second beyond the discovery time; after it, the devices found so far are used.
    if (agent.isActive())
      WaitFor(&agent, &QBluetoothDeviceDiscoveryAgent::finished, kDiscoveryMs + 1000);
    std::vector<TPairedDevice> paired;
    for (const QBluetoothDeviceInfo& info : agent.discoveredDevices())
      if (local.pairingStatus(info.address()) != QBluetoothLocalDevice::Unpaired)
        paired.push_back({info.name(), info.address().toString()});
    return paired;
  }

  TSendOutcome Send(const TPairedDevice& Device, const QByteArray& Bytes) override {
    QBluetoothSocket socket(QBluetoothServiceInfo::RfcommProtocol);
    // Returns before the connection is made; the outcome shows only in the socket's state.
    socket.connectToService(QBluetoothAddress(Device.Address),
                            QBluetoothUuid(QBluetoothUuid::ServiceClassUuid::SerialPort));
    if (socket.state() != QBluetoothSocket::SocketState::ConnectedState)
      WaitFor(&socket, &QBluetoothSocket::connected, kConnectMs);
    if (socket.state() != QBluetoothSocket::SocketState::ConnectedState) {
      socket.abort();
      return TSendOutcome::NotConnected;
    }
    socket.write(Bytes);
    // The bytes may leave in several parts, each with its own signal, so the remainder is checked
    // after every wait. A lost connection also ends the loop.
    while (socket.bytesToWrite() > 0 &&
           socket.state() == QBluetoothSocket::SocketState::ConnectedState)
      WaitFor(&socket, &QBluetoothSocket::bytesWritten, kWriteMs);
    socket.disconnectFromService();
    return TSendOutcome::Sent;
  }
};

}  // namespace
}  // namespace zr::bluetooth

// C linkage keeps the name unmangled, so that the lookup by kBluetoothEntry finds it.
extern "C" Q_DECL_EXPORT zr::bluetooth::IBluetoothLink* ZrCreateBluetoothLink() {
  return new zr::bluetooth::QtBluetoothLink();
}
