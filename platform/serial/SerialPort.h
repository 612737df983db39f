// Serial ports named "COM<n>": settings, open, close, write and wait, clear. A port reaches a
// device file only through the [Deployment] map SerialPorts ("COM7=/dev/ttyUSB0;..."); an
// unmapped port does not open. Failures raise ESerialError with a readable message.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace zr::serial {

inline constexpr auto kSerialPortsKey = "SerialPorts";

enum class TParity { None, Odd, Even, Mark, Space };
enum class TStopBits { One, OneAndHalf, Two };
enum class TFlowControl { None, Hardware, Software };

// A new port's defaults: COM1, 9600 baud, 8 data bits, one stop bit, no parity, no flow control.
struct TSerialSettings {
  QString Port = QStringLiteral("COM1");
  qint32 BaudRate = 9600;
  int DataBits = 8;
  TStopBits StopBits = TStopBits::One;
  TParity Parity = TParity::None;
  TFlowControl Flow = TFlowControl::None;

  bool operator==(const TSerialSettings&) const = default;
};

class ESerialError final : public std::runtime_error {
 public:
  explicit ESerialError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

class ISerialPort {
 public:
  virtual ~ISerialPort() = default;
  // Opens with these settings (closing first when open).
  virtual void Open(const TSerialSettings& Settings) = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  // Returns once every byte has left; raises when the port is closed or the write fails.
  virtual void Write(const QByteArray& Bytes) = 0;
  // Discards pending received and/or unsent bytes.
  virtual void Clear(bool Input, bool Output) = 0;
};

// Port name to device file; nothing when the name is unmapped.
using TDeviceResolver = std::function<std::optional<QString>(const QString& Port)>;

// The device of Port in the process's [Deployment] SerialPorts map.
std::optional<QString> MappedSerialDevice(const QString& Port);

// A port on the process's serial thread (every call carried there and waited for).
std::unique_ptr<ISerialPort> MakeQtSerialPort(TDeviceResolver Resolver = &MappedSerialDevice);

// Records what it is asked; opens unless FailOpen is set.
class TFakeSerialPort final : public ISerialPort {
 public:
  void Open(const TSerialSettings& Settings) override;
  void Close() override { Opened = false; }
  bool IsOpen() const override { return Opened; }
  void Write(const QByteArray& Bytes) override;
  void Clear(bool Input, bool Output) override;

  QString FailOpen;  // non-empty: Open raises this message
  bool Opened = false;
  TSerialSettings Used;
  QByteArray Written;
  int InputClears = 0;
  int OutputClears = 0;
};

}  // namespace zr::serial
