// The Qt WebSockets socket behind the scripted client (see WebSocketLink.h).
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslConfiguration>
#include <QWebSocket>

#include "script/runtime/websocket/WebSocketLink.h"

namespace zr::runtime {
namespace {

// Adapts a QWebSocket to the link interface: the constructor wires the socket's signals to the
// interface's callbacks, and the overrides forward commands and queries straight to the socket.
// The socket is a child of the given parent, so these calls need that parent to be still alive.
class TWebSocketLink final : public IWebSocketLink {
 public:
  explicit TWebSocketLink(QObject* parent)
      : socket_(new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, parent)) {
    // The socket is also the context object, so the connection ends with it. The callback is
    // tested when the signal fires, not here, so callbacks may be assigned after construction or
    // cleared later.
    QObject::connect(socket_, &QWebSocket::connected, socket_, [this] {
      if (Connected) Connected();
    });
    QObject::connect(socket_, &QWebSocket::textMessageReceived, socket_,
                     [this](const QString& message) {
                       if (TextReceived) TextReceived(message);
                     });
    QObject::connect(socket_, &QWebSocket::binaryMessageReceived, socket_,
                     [this](const QByteArray& message) {
                       if (BinaryReceived) BinaryReceived(message);
                     });
    QObject::connect(socket_, &QWebSocket::disconnected, socket_, [this] {
      if (Disconnected) Disconnected();
    });
    // QOverload picks the signal, since QWebSocket also has an error() getter of that name. The
    // code is dropped; a listener asks ErrorString for the text.
    QObject::connect(socket_, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error),
                     socket_, [this](QAbstractSocket::SocketError) {
                       if (Failed) Failed();
                     });
  }
  // The QPointer turns null if the parent already deleted the socket, and deleting null does
  // nothing, so either side may go first.
  ~TWebSocketLink() override { delete socket_.data(); }

  void SetSslConfiguration(const QSslConfiguration& tls) override {
    socket_->setSslConfiguration(tls);
  }
  void SetProxy(const QNetworkProxy& proxy) override { socket_->setProxy(proxy); }
  void Open(const QNetworkRequest& request) override { socket_->open(request); }
  void Close() override { socket_->close(QWebSocketProtocol::CloseCodeNormal); }
  void Abort() override { socket_->abort(); }
  qint64 SendText(const QString& text) override { return socket_->sendTextMessage(text); }
  QAbstractSocket::SocketState State() const override { return socket_->state(); }
  int CloseCode() const override { return int(socket_->closeCode()); }
  QString ErrorString() const override { return socket_->errorString(); }

 private:
  QPointer<QWebSocket> socket_;  // a child of the parent, which may delete it first
};

}  // namespace
}  // namespace zr::runtime

// C linkage keeps the symbol unmangled, so it can be looked up by the text in kWebSocketEntry;
// renaming one means renaming both.
extern "C" Q_DECL_EXPORT zr::runtime::IWebSocketLink* ZrCreateWebSocketLink(QObject* parent) {
  return new zr::runtime::TWebSocketLink(parent);
}
