// The session object: the signed-in state every window and task reads. This
// holds what the request road needs; the rest of the session joins it later.
#pragma once

#include <QMutex>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

#include "core/ResponseCache.h"

namespace zr::core {

// Deployment keys of the platform hosts ("host:port").
inline constexpr auto kActiveHostKey = "ActiveHost";
inline constexpr auto kActiveHostSSLKey = "ActiveHostSSL";
// The platform role the client introduces itself with.
inline constexpr auto kClientPlatformRole = "PF_COUNTER_DESK";

class TLogin final {
 public:
  using CommandServerLogFn = std::function<void(const QString& line)>;

  TLogin();
  TLogin(const TLogin&) = delete;
  TLogin& operator=(const TLogin&) = delete;

  // Flags written by several threads.
  std::atomic<bool> InternetConnection{true};
  std::atomic<bool> AutoRestoreMode{false};
  std::atomic<int> NetworkFailCount{0};
  std::atomic<int> GlobalSocketTimeOutConnect{8000};  // ms
  std::atomic<int> GlobalSocketTimeOutRead{8000};     // ms, socket services
  // Bound on one request's answer; 0 waits as long as the platform takes.
  std::atomic<int> RequestTimeOutRead{0};  // ms
  std::atomic<int> NBServerOnjectCreated{0};
  std::atomic<int> NBServerOnjectDestroyed{0};
  // The command-server window's debug box.
  std::atomic<bool> CommandServerDebug{false};

  QString ActiveHost() const;
  QString ActiveHostSSL() const;
  void SetActiveHost(const QString& host);
  void SetActiveHostSSL(const QString& host);

  // The runtime layer's platform role name, handed to the outer layer.
  QString ZRPlatform() const;
  void SetZRPlatform(const QString& role);

  std::shared_ptr<IResponseCache> ResponseCache() const;
  // An empty pointer restores the cache that remembers nothing.
  void SetResponseCache(std::shared_ptr<IResponseCache> cache);

  // The command-server window's log; called from request threads.
  void SetCommandServerLog(CommandServerLogFn log);
  // Appends the line when the debug box is ticked and a log is attached.
  void CommandServerLogLine(const QString& line) const;

 private:
  mutable QMutex mutex_;
  QString activeHost_;
  QString activeHostSSL_;
  QString zrPlatform_;
  std::shared_ptr<IResponseCache> responseCache_;
  CommandServerLogFn commandServerLog_;
};

// The process's session object.
TLogin& Login();

}  // namespace zr::core
