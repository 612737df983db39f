// A pseudo-terminal pair standing in for a serial device: the code under test opens the slave's
// device file, the test reads what reached the master and reads back the line settings.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <array>

namespace zr::serial::test {

// The slave line's settings as the port left them.
struct TLineSettings {
  int Baud = 0;
  bool Parity = false;
  bool OddParity = false;
  bool MarkOrSpace = false;
  int DataBits = 0;
  bool TwoStopBits = false;
  bool XonXoff = false;
  bool RtsCts = false;
};

class PtyPair {
 public:
  PtyPair() {
    std::array<char, 128> name{};
    if (openpty(&master_, &slave_, name.data(), nullptr, nullptr) == 0)
      path_ = QString::fromLocal8Bit(name.data());
  }
  ~PtyPair() {
    // The slave stays open until the end so that the master never sees a hang-up.
    if (master_ >= 0) ::close(master_);
    if (slave_ >= 0) ::close(slave_);
  }
  PtyPair(const PtyPair&) = delete;
  PtyPair& operator=(const PtyPair&) = delete;

  bool Valid() const { return !path_.isEmpty(); }
  QString SlavePath() const { return path_; }

  // Bytes that reach the master until Count have come or the wait ends (no spinning: poll).
  QByteArray Read(int count, int waitMs = 2000) {
    QByteArray bytes;
    while (bytes.size() < count) {
      pollfd p{master_, POLLIN, 0};
      if (::poll(&p, 1, waitMs) <= 0) break;
      std::array<char, 256> chunk{};
      const ssize_t got = ::read(master_, chunk.data(), chunk.size());
      if (got <= 0) break;
      bytes.append(chunk.data(), qsizetype(got));
    }
    return bytes;
  }

  // Sends bytes towards the port, as the device would.
  void Send(const QByteArray& bytes) {
    [[maybe_unused]] const ssize_t sent = ::write(master_, bytes.constData(), size_t(bytes.size()));
  }

  TLineSettings Line() const {
    termios t{};
    TLineSettings line;
    if (tcgetattr(slave_, &t) != 0) return line;
    line.Baud = BaudOf(cfgetospeed(&t));
    line.Parity = (t.c_cflag & PARENB) != 0;
    line.OddParity = (t.c_cflag & PARODD) != 0;
    line.MarkOrSpace = (t.c_cflag & CMSPAR) != 0;
    const tcflag_t size = t.c_cflag & CSIZE;
    line.DataBits = size == CS5 ? 5 : size == CS6 ? 6 : size == CS7 ? 7 : 8;
    line.TwoStopBits = (t.c_cflag & CSTOPB) != 0;
    line.XonXoff = (t.c_iflag & IXON) != 0 && (t.c_iflag & IXOFF) != 0;
    line.RtsCts = (t.c_cflag & CRTSCTS) != 0;
    return line;
  }

 private:
  static int BaudOf(speed_t speed) {
    switch (speed) {
      case B9600:
        return 9600;
      case B19200:
        return 19200;
      case B38400:
        return 38400;
      case B57600:
        return 57600;
      case B115200:
        return 115200;
      default:
        return -1;
    }
  }

  int master_ = -1;
  int slave_ = -1;
  QString path_;
};

}  // namespace zr::serial::test
