// The one socket the scripted WebSocket client needs of Qt WebSockets, built as a module of its
// own beside the program: its library loads with the first client a script makes.
#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QString>
#include <functional>

class QNetworkProxy;
class QNetworkRequest;
class QObject;
class QSslConfiguration;

namespace zr::runtime {

class IWebSocketLink {
 public:
  virtual ~IWebSocketLink() = default;
  virtual void SetSslConfiguration(const QSslConfiguration& tls) = 0;
  virtual void SetProxy(const QNetworkProxy& proxy) = 0;
  virtual void Open(const QNetworkRequest& request) = 0;
  // With the normal close code.
  virtual void Close() = 0;
  virtual void Abort() = 0;
  // Bytes sent, or -1.
  virtual qint64 SendText(const QString& text) = 0;
  virtual QAbstractSocket::SocketState State() const = 0;
  virtual int CloseCode() const = 0;
  virtual QString ErrorString() const = 0;

  // The socket's events, on its parent's thread; cleared before the parent goes.
  std::function<void()> Connected;
  std::function<void(const QString&)> TextReceived;
  std::function<void(const QByteArray&)> BinaryReceived;
  std::function<void()> Disconnected;
  std::function<void()> Failed;
};

// The module's file name beside the program, and its one entry: a socket owned by the caller,
// living on parent's thread.
inline constexpr char kWebSocketModule[] = "libzr_web_socket_link.so";
inline constexpr char kWebSocketEntry[] = "ZrCreateWebSocketLink";
using WebSocketEntry = IWebSocketLink* (*)(QObject* parent);

}  // namespace zr::runtime
