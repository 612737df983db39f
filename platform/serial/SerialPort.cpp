// The deployment's port map, and ports from the module, loaded with the first port.
#include "platform/process/ProgramModule.h"
#include "platform/serial/SerialPortModule.h"
#include "platform/settings/DeviceMap.h"
#include "platform/settings/Settings.h"

namespace zr::serial {
namespace {

// Without the module every port refuses to open, saying why.
class TMissingSerialPort final : public ISerialPort {
 public:
  explicit TMissingSerialPort(QString reason) : reason_(std::move(reason)) {}
  void Open(const TSerialSettings&) override { Refuse(); }
  void Close() override {}
  bool IsOpen() const override { return false; }
  void Write(const QByteArray&) override { Refuse(); }
  void Clear(bool, bool) override { Refuse(); }

 private:
  [[noreturn]] void Refuse() const {
    throw ESerialError(QStringLiteral("Serial ports are not available: ") + reason_);
  }

  QString reason_;
};

}  // namespace

std::optional<QString> MappedSerialDevice(const QString& Port) {
  return settings::MappedDevice(
      settings::Settings::instance().Deployment(QString::fromLatin1(kSerialPortsKey)), Port);
}

std::unique_ptr<ISerialPort> MakeQtSerialPort(TDeviceResolver Resolver) {
  static QString problem;  // written once, with the entry
  static const auto entry = reinterpret_cast<SerialPortEntry>(
      process::ProgramModuleEntry(kSerialPortModule, kSerialPortEntry, &problem));
  if (!entry) return std::make_unique<TMissingSerialPort>(problem);
  return std::unique_ptr<ISerialPort>(entry(std::move(Resolver)));
}

}  // namespace zr::serial
