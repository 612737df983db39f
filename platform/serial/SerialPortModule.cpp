// Qt SerialPort behind the port interface, built as a module of its own (see SerialPortModule.h).
// Every port lives on one process-wide serial thread with its own event loop; callers block on
// a queued call until the thread has done the work.
#include "platform/serial/SerialPortModule.h"

#include <QMetaObject>
#include <QSerialPort>
#include <QThread>
#include <exception>
#include <utility>

namespace zr::serial {
namespace {

// Gives callers on different threads plain blocking calls to QSerialPort objects that live on one
// shared thread. ZrCreateSerialPort makes a TQtSerialPort, and each use of port_, from its
// creation to its deletion, is a lambda passed to TSerialThread::Run, which waits and rethrows
// what the lambda threw. Since the caller stays blocked meanwhile, the lambdas may capture its
// locals by reference. All ports share the thread, so a slow write on one delays the others.
constexpr int kWriteWaitMs = 5000;

class TSerialThread final {
 public:
  TSerialThread() {
    thread_.setObjectName(QStringLiteral("zr-serial"));
    // A queued call runs on the thread its receiver belongs to, so context_ must be moved for
    // Run's lambdas to execute there.
    context_.moveToThread(&thread_);
    thread_.start();
  }

  // Runs Work on the serial thread and waits; its exception is raised in the caller.
  template <typename Work>
  void Run(Work&& work) {
    // Work already on the serial thread runs directly; a blocking queued call to its own thread
    // would deadlock.
    if (QThread::currentThread() == &thread_) return work();
    std::exception_ptr error;
    QMetaObject::invokeMethod(
        &context_,
        [&] {
          try {
            work();
          } catch (...) {
            // An exception must not escape into Qt's event loop, so it is carried over and
            // rethrown once the blocking call has returned.
            error = std::current_exception();
          }
        },
        Qt::BlockingQueuedConnection);
    if (error) std::rethrow_exception(error);
  }

 private:
  QThread thread_;
  QObject context_;
};

// Never destroyed: ports may be used until the process ends.
TSerialThread& SerialThread() {
  static auto* thread = new TSerialThread;
  return *thread;
}

// This and the two mappings below name the plain setting last and break, so a value outside the
// enum also ends at the default: no parity, one stop bit, no flow control.
QSerialPort::Parity QtParity(TParity parity) {
  switch (parity) {
    case TParity::Odd:
      return QSerialPort::OddParity;
    case TParity::Even:
      return QSerialPort::EvenParity;
    case TParity::Mark:
      return QSerialPort::MarkParity;
    case TParity::Space:
      return QSerialPort::SpaceParity;
    case TParity::None:
      break;
  }
  return QSerialPort::NoParity;
}

QSerialPort::StopBits QtStopBits(TStopBits bits) {
  switch (bits) {
    case TStopBits::OneAndHalf:
      return QSerialPort::OneAndHalfStop;
    case TStopBits::Two:
      return QSerialPort::TwoStop;
    case TStopBits::One:
      break;
  }
  return QSerialPort::OneStop;
}

QSerialPort::FlowControl QtFlow(TFlowControl flow) {
  switch (flow) {
    case TFlowControl::Hardware:
      return QSerialPort::HardwareControl;
    case TFlowControl::Software:
      return QSerialPort::SoftwareControl;
    case TFlowControl::None:
      break;
  }
  return QSerialPort::NoFlowControl;
}

class TQtSerialPort final : public ISerialPort {
 public:
  explicit TQtSerialPort(TDeviceResolver resolver) : resolver_(std::move(resolver)) {
    // A QObject belongs to the thread that creates it, hence the creation inside Run.
    SerialThread().Run([this] { port_ = new QSerialPort; });
  }
  ~TQtSerialPort() override {
    SerialThread().Run([this] { delete port_; });
  }

  void Open(const TSerialSettings& settings) override {
    // The resolver runs on the caller's thread, before the port is touched: an unmapped name
    // raises and leaves a port that is already open as it was.
    const std::optional<QString> device = resolver_(settings.Port);
    if (!device)
      throw ESerialError(QStringLiteral("Port ") + settings.Port +
                         QStringLiteral(" is not mapped to a device"));
    SerialThread().Run([&] {
      if (port_->isOpen()) port_->close();
      port_->setPortName(*device);
      // Opening comes before the settings, so that each setter below acts on the real device and
      // its result tells whether the device took it.
      if (!port_->open(QIODevice::ReadWrite)) Fail(settings.Port);
      // The line reads each setting back: a device that cannot hold one refuses it.
      const std::pair<bool, const char*> steps[] = {
          {port_->setBaudRate(settings.BaudRate), "baud rate"},
          {port_->setDataBits(QSerialPort::DataBits(settings.DataBits)), "data bits"},
          {port_->setParity(QtParity(settings.Parity)), "parity"},
          {port_->setStopBits(QtStopBits(settings.StopBits)), "stop bits"},
          {port_->setFlowControl(QtFlow(settings.Flow)), "flow control"},
      };
      // All five setters have run by now; the first refused one is named, and the port is closed
      // so that it is not left open half configured.
      for (const auto& [done, what] : steps) {
        if (done) continue;
        port_->close();
        throw ESerialError(settings.Port + QStringLiteral(": the device refused the ") +
                           QLatin1StringView(what));
      }
    });
  }

  void Close() override {
    SerialThread().Run([this] {
      if (port_->isOpen()) port_->close();
    });
  }

  bool IsOpen() const override {
    bool open = false;
    SerialThread().Run([&] { open = port_->isOpen(); });
    return open;
  }

  void Write(const QByteArray& bytes) override {
    SerialThread().Run([&] {
      if (!port_->isOpen()) throw ESerialError(QStringLiteral("Port is not open"));
      // Comes after the open check, so an empty write to a closed port still raises.
      if (bytes.isEmpty()) return;
      if (port_->write(bytes) != bytes.size()) Fail(port_->portName());
      // QSerialPort's write only queues the bytes. The limit of 5000 ms applies to each wait, not
      // to the whole write, so a long text on a slow line may take longer as long as bytes keep
      // leaving.
      while (port_->bytesToWrite() > 0)
        if (!port_->waitForBytesWritten(kWriteWaitMs)) Fail(port_->portName());
    });
  }

  void Clear(bool input, bool output) override {
    // With nothing to discard this returns before the open check, so it does not raise on a closed
    // port.
    if (!input && !output) return;
    const QSerialPort::Directions directions = input && output ? QSerialPort::AllDirections
                                               : input
                                                   ? QSerialPort::Directions(QSerialPort::Input)
                                                   : QSerialPort::Directions(QSerialPort::Output);
    SerialThread().Run([&] {
      if (!port_->isOpen()) throw ESerialError(QStringLiteral("Port is not open"));
      port_->clear(directions);
    });
  }

 private:
  // Reads the error text from port_, so it is to be called inside a Run lambda, on the serial
  // thread.
  [[noreturn]] void Fail(const QString& name) {
    throw ESerialError(name + QStringLiteral(": ") + port_->errorString());
  }

  TDeviceResolver resolver_;
  QSerialPort* port_ = nullptr;  // created, used and deleted on the serial thread
};

}  // namespace
}  // namespace zr::serial

// C linkage keeps the symbol name unmangled, so the lookup by kSerialPortEntry finds it; the two
// names must stay equal.
extern "C" Q_DECL_EXPORT zr::serial::ISerialPort* ZrCreateSerialPort(
    zr::serial::TDeviceResolver resolver) {
  return new zr::serial::TQtSerialPort(std::move(resolver));
}
