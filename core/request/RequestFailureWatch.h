// Notices when every request fails the same way (a wrong deployment value
// rather than a bad network) and says so once per run.
#pragma once

#include <QMutex>
#include <QString>
#include <functional>

#include "core/request/RequestResult.h"

namespace zr::core {

class RequestFailureWatch final {
 public:
  using Handler = std::function<void(const QString& message)>;
  static constexpr int kRepeatsBeforeNotice = 3;

  // Called with the likely cause; at most once per run.
  void SetHandler(Handler handler);
  void Succeeded();
  void Failed(const RequestError& error);

  // The text naming the likely cause of a failure kind; empty when the
  // kind says nothing about the deployment.
  static QString LikelyCause(RequestFailure kind);

 private:
  QMutex mutex_;
  Handler handler_;
  RequestFailure lastKind_ = RequestFailure::Unexpected;
  int repeats_ = 0;
  bool noticed_ = false;
};

}  // namespace zr::core
