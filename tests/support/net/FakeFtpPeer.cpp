// One session object per control connection; its data connection is accepted (passive) or made
// (active) and read to its end before "226" goes out.
#include "tests/support/net/FakeFtpPeer.h"

#include <QFile>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <functional>

#include "tests/support/TestCa.h"
#include "tests/support/net/PeerThread.h"

namespace zr::test {
namespace {

// Plays an FTP server on the local host that takes appended uploads, with TLS where a test
// certificate authority is given. The server lives on the peer's own thread and makes one session
// per control connection; a session cuts the incoming bytes into lines, answers each command and
// gathers the uploaded bytes. Sessions report to the peer through Note and Append, which lock its
// mutex, so the test's thread can read commands and files meanwhile. Start has to be called before
// a client can connect.
QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hands each accepted connection over as a descriptor, so it can become a TLS socket.
class DataListener final : public QTcpServer {
 public:
  using QTcpServer::QTcpServer;
  // Must be set before listen, since it is called for each connection without a check.
  std::function<void(qintptr)> accepted;

 protected:
  void incomingConnection(qintptr descriptor) override { accepted(descriptor); }
};

class FtpSession final : public QObject {
 public:
  FtpSession(FakeFtpPeer& peer, qintptr descriptor, QObject* parent)
      : QObject(parent), peer_(peer), control_(new QSslSocket(this)) {
    control_->setSocketDescriptor(descriptor);
    // Without a certificate authority the session has no certificate, and AUTH TLS is then
    // answered with 502.
    if (peer.ca) {
      control_->setLocalCertificate(QSslCertificate(ReadFile(peer.ca->ServerCertFile())));
      control_->setPrivateKey(QSslKey(ReadFile(peer.ca->ServerKeyFile()), QSsl::Ec));
    }
    connect(control_, &QSslSocket::readyRead, this, &FtpSession::Read);
    // The session ends itself with its control connection, taking its sockets and listener along
    // as children.
    connect(control_, &QSslSocket::disconnected, this, &QObject::deleteLater);
    Say("220 test peer ready");
  }

 private:
  void Say(const QByteArray& line) { control_->write(line + "\r\n"); }

  void Read() {
    buffer_ += control_->readAll();
    // TCP may split or join lines, so whole lines are taken and the rest waits: "PWD\r\nTY" runs
    // PWD and leaves "TY" in the buffer.
    for (qsizetype end = buffer_.indexOf("\r\n"); end >= 0; end = buffer_.indexOf("\r\n")) {
      const QByteArray line = buffer_.left(end);
      buffer_.remove(0, end + 2);
      // Noted before it is answered, so a client that has the reply can count on finding the
      // command in the list.
      peer_.Note(QString::fromLatin1(line));
      Command(line);
    }
  }

  void Command(const QByteArray& line) {
    const QByteArray verb = line.split(' ').first().toUpper();
    // Everything behind the first space, so a file name with spaces stays whole: "APPE a b.txt"
    // gives "a b.txt". A bare "QUIT" gives an empty argument.
    const QByteArray arg = line.mid(verb.size() + 1);
    if (verb == "AUTH" && arg == "TLS" && peer_.ca) {
      Say("234 Proceed with negotiation");
      // The 234 has to go out in the clear, before the handshake takes over the socket.
      control_->flush();
      control_->startServerEncryption();
    } else if (verb == "USER") {
      user_ = arg;
      Say("331 Password please");
    } else if (verb == "PASS") {
      // USER is accepted whatever the name; name and password are judged together here.
      const bool ok = user_ == peer_.user && arg == peer_.password;
      Say(ok ? "230 Logged in" : "530 Login incorrect");
    } else if (verb == "PBSZ") {
      Say("200 PBSZ=0");
    } else if (verb == "PROT") {
      // P turns TLS on for data connections and any other level turns it off. Data reads this when
      // a connection starts.
      protect_ = arg == "P";
      Say("200 Protection set");
    } else if (verb == "PWD") {
      Say("257 \"/\" is the current folder");
    } else if (verb == "TYPE") {
      Say("200 Type set");
    } else if (verb == "EPSV" || verb == "PASV") {
      Listen(verb == "EPSV");
    } else if (verb == "EPRT" || verb == "PORT") {
      Target(verb == "EPRT", arg);
    } else if (verb == "APPE") {
      Appe(QString::fromLatin1(arg));
    } else if (verb == "QUIT") {
      Say("221 Bye");
      control_->disconnectFromHost();
    } else {
      Say("502 Not implemented");
    }
  }

  void Listen(bool extended) {
    listener_ = new DataListener(this);
    listener_->accepted = [this](qintptr descriptor) {
      auto* socket = new QSslSocket(this);
      socket->setSocketDescriptor(descriptor);
      Data(socket);
    };
    // Port 0 lets the system choose a free port, which is then read back for the reply.
    listener_->listen(QHostAddress::LocalHost, 0);
    const int port = listener_->serverPort();
    if (extended)
      return Say("229 Entering Extended Passive Mode (|||" + QByteArray::number(port) + "|)");
    // The port goes out as two bytes: 50000 becomes 195,80, since 195 * 256 + 80 = 50000.
    Say("227 Entering Passive Mode (127,0,0,1," + QByteArray::number(port / 256) + ',' +
        QByteArray::number(port % 256) + ')');
  }

  void Target(bool extended, const QByteArray& arg) {
    if (extended) {
      const QList<QByteArray> parts = arg.split('|');  // |1|host|port|
      activeHost_ = QString::fromLatin1(parts.value(2));
      activePort_ = parts.value(3).toInt();
    } else {
      const QList<QByteArray> parts = arg.split(',');
      activeHost_ = QString::fromLatin1(parts.mid(0, 4).join('.'));
      activePort_ = parts.value(4).toInt() * 256 + parts.value(5).toInt();
    }
    Say("200 Command okay");
  }

  void Appe(const QString& name) {
    name_ = name;
    Say("150 Ready for data");
    // In passive mode the client connects and the listener's callback starts Data, so there is
    // nothing to dial.
    if (listener_) return;
    auto* socket = new QSslSocket(this);
    connect(socket, &QSslSocket::connected, this, [this, socket] { Data(socket); });
    socket->connectToHost(activeHost_, quint16(activePort_));
  }

  // The client is always the TLS client of a data connection, whoever connected.
  void Data(QSslSocket* socket) {
    // Cleared for each connection, so an encrypted transfer does not mark a later plain one.
    dataEncrypted_ = false;
    connect(socket, &QSslSocket::readyRead, this,
            [this, socket] { received_ += socket->readAll(); });
    connect(socket, &QSslSocket::encrypted, this, [this] { dataEncrypted_ = true; });
    connect(socket, &QSslSocket::disconnected, this, [this, socket] {
      // Takes what is still buffered when the client closes, which is how the end of the file is
      // known.
      received_ += socket->readAll();
      // Stored before the 226 goes out, so a client that has seen the 226 finds the file complete.
      peer_.Append(name_, received_, dataEncrypted_);
      received_.clear();
      Say("226 Transfer complete");
    });
    if (!protect_) return;
    socket->setLocalCertificate(control_->localCertificate());
    socket->setPrivateKey(control_->privateKey());
    socket->startServerEncryption();
  }

  FakeFtpPeer& peer_;
  QSslSocket* control_;
  QByteArray buffer_;
  QByteArray user_;
  bool protect_ = false;
  DataListener* listener_ = nullptr;
  QString activeHost_;
  int activePort_ = 0;
  QString name_;
  QByteArray received_;
  bool dataEncrypted_ = false;
};

class FtpServer final : public QTcpServer {
 public:
  explicit FtpServer(FakeFtpPeer& peer) : peer_(peer) {}

 protected:
  // The server is the parent, so sessions still open are deleted along with it.
  void incomingConnection(qintptr descriptor) override { new FtpSession(peer_, descriptor, this); }

 private:
  FakeFtpPeer& peer_;
};

}  // namespace

// The certificate authority is kept as a pointer and read again for each new session, so it must
// outlive the peer's use of it.
FakeFtpPeer::FakeFtpPeer(const QByteArray& User, const QByteArray& Password, const TestCa* Ca)
    : user(User), password(Password), ca(Ca) {}

// Done in the destructor's body, while the members that sessions reach through their reference
// still exist.
FakeFtpPeer::~FakeFtpPeer() {
  EndPeerThread(server_, thread_);
}

bool FakeFtpPeer::Start() {
  thread_.start();
  auto* made = new FtpServer(*this);
  // The server has no parent, as moveToThread requires, and listens from its new thread so that
  // its connections are handled there.
  made->moveToThread(&thread_);
  bool listening = false;
  QMetaObject::invokeMethod(
      made,
      [&] {
        listening = made->listen(QHostAddress::LocalHost, 0);
        port_ = made->serverPort();
      },
      Qt::BlockingQueuedConnection);
  // Kept even when listening failed, so the destructor can still end it.
  server_ = made;
  return listening;
}

QStringList FakeFtpPeer::Commands() const {
  QMutexLocker lock(&mutex_);
  return commands_;
}

QByteArray FakeFtpPeer::File(const QString& Name) const {
  QMutexLocker lock(&mutex_);
  return files_.value(Name, "<none>");
}

bool FakeFtpPeer::LastDataEncrypted() const {
  QMutexLocker lock(&mutex_);
  return lastEncrypted_;
}

void FakeFtpPeer::Note(const QString& Command) {
  QMutexLocker lock(&mutex_);
  commands_.append(Command);
}

void FakeFtpPeer::Append(const QString& Name, const QByteArray& Bytes, bool Encrypted) {
  QMutexLocker lock(&mutex_);
  // Adds to what is there, as APPE asks: "ab" and then "cd" under one name give "abcd". A new name
  // starts empty.
  files_[Name] += Bytes;
  lastEncrypted_ = Encrypted;
}

}  // namespace zr::test
