// Server and clients share the peer's thread; the built-ins' calls are carried there and wait.
#include "tests/support/net/WebSocketPeer.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QUuid>
#include <QWebSocket>
#include <QWebSocketServer>

#include "tests/support/net/PeerThread.h"

namespace zr::test {
namespace {

// Runs a WebSocket server and its clients on one thread and logs both ends. ConnectClient pairs a
// client with its accepted socket and names that socket with a GUID; FindByGuid turns the GUID
// into a connection object that notes each call and then carries it out on the home thread. What
// clients receive goes to a second list under the same mutex. Start comes first, and a connection
// object must not outlive the peer it refers to.
class PeerConnection final : public builtins::IWebSocketServerConnection {
 public:
  PeerConnection(WebSocketPeer& peer, QWebSocket* socket) : peer_(peer), socket_(socket) {}

  void Close(int code, const QString& reason) override {
    peer_.Note(QStringLiteral("close|%1|%2").arg(code).arg(reason));
    On([=, this] { socket_->close(QWebSocketProtocol::CloseCode(code), reason); });
  }
  void Disconnect() override {
    peer_.Note(QStringLiteral("disconnect"));
    On([this] { socket_->abort(); });
  }
  void SendText(const QString& text) override {
    peer_.Note(QStringLiteral("send|") + text);
    On([=, this] { socket_->sendTextMessage(text); });
  }

 private:
  // Waits until the work has run on the home thread, so it must not be called from that thread: it
  // would wait for itself.
  template <typename F>
  void On(F work) {
    QMetaObject::invokeMethod(peer_.Home(), work, Qt::BlockingQueuedConnection);
  }

  WebSocketPeer& peer_;
  QWebSocket* socket_;
};

}  // namespace

WebSocketPeer::WebSocketPeer() = default;

// Deleting home_ takes the server and the sockets with it, as they are its children.
WebSocketPeer::~WebSocketPeer() {
  EndPeerThread(home_, thread_);
}

bool WebSocketPeer::Start() {
  thread_.start();
  home_ = new QObject;
  home_->moveToThread(&thread_);
  bool listening = false;
  QMetaObject::invokeMethod(
      home_,
      [&] {
        server_ =
            new QWebSocketServer(QStringLiteral("peer"), QWebSocketServer::NonSecureMode, home_);
        listening = server_->listen(QHostAddress::LocalHost, 0);
      },
      Qt::BlockingQueuedConnection);
  return listening;
}

QString WebSocketPeer::ConnectClient() {
  QString guid;
  QMetaObject::invokeMethod(
      home_,
      [&] {
        auto* client = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, home_);
        QObject::connect(client, &QWebSocket::textMessageReceived, home_,
                         [this](const QString& text) { Saw(QStringLiteral("text|") + text); });
        // Logs the close code the client ended with, such as "closed|1000" after a normal close.
        QObject::connect(client, &QWebSocket::disconnected, home_, [this, client] {
          Saw(QStringLiteral("closed|") + QString::number(int(client->closeCode())));
        });
        client->open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server_->serverPort())));
        QElapsedTimer waited;
        waited.start();
        // This lambda occupies the thread that both ends of the handshake need, so their events
        // are processed by hand here; merely sleeping would let the five seconds pass with no
        // connection.
        while (!server_->hasPendingConnections() && waited.elapsed() < 5000)
          QThread::currentThread()->eventDispatcher()->processEvents(QEventLoop::AllEvents);
        QWebSocket* accepted = server_->nextPendingConnection();
        if (!accepted) return;
        // FindByGuid searches only the direct children of home_ by object name, so the accepted
        // socket needs both this parent and the name set next.
        accepted->setParent(home_);
        accepted->setObjectName(QUuid::createUuid().toString(QUuid::WithoutBraces));
        guid = accepted->objectName();
      },
      Qt::BlockingQueuedConnection);
  return guid;
}

std::shared_ptr<builtins::IWebSocketServerConnection> WebSocketPeer::FindByGuid(
    const QString& Guid) {
  QWebSocket* found = nullptr;
  QMetaObject::invokeMethod(
      home_, [&] { found = home_->findChild<QWebSocket*>(Guid, Qt::FindDirectChildrenOnly); },
      Qt::BlockingQueuedConnection);
  // Clients are children of home_ too but have no name, so an empty GUID could match one of them
  // and is refused.
  if (!found || Guid.isEmpty()) return nullptr;
  return std::make_shared<PeerConnection>(*this, found);
}

QStringList WebSocketPeer::Calls() const {
  QMutexLocker lock(&mutex_);
  return calls_;
}

QStringList WebSocketPeer::Received() const {
  QMutexLocker lock(&mutex_);
  return received_;
}

// Polls every 10 ms from the caller's thread while the home thread fills the list. The final count
// is taken afresh, so an entry arriving right at the deadline still counts.
bool WebSocketPeer::WaitReceived(int Count) const {
  QElapsedTimer waited;
  waited.start();
  while (Received().size() < Count && waited.elapsed() < 5000) QThread::msleep(10);
  return Received().size() >= Count;
}

void WebSocketPeer::Note(const QString& Line) {
  QMutexLocker lock(&mutex_);
  calls_.append(Line);
}

void WebSocketPeer::Saw(const QString& Line) {
  QMutexLocker lock(&mutex_);
  received_.append(Line);
}

}  // namespace zr::test
