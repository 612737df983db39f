// The probe bounds the connection and the answer with the
// session's time-outs: a host that swallows packets must not stall the
// checker (nor the program's exit) for ever.
#include "core/threads/ConnectivityChecker.h"

#include "core/login/Login.h"
#include "core/protocol/WireFraming.h"
#include "platform/http/HttpPost.h"

namespace zr::core {

bool CheckConnection(const std::atomic<bool>* abort) {
  try {
    const TLogin& session = Login();
    zr::http::HttpPostRequest request;
    request.Url = (session.PlatformBaseUrl() + QLatin1String(wire::kCheckConnectionPath)).toUtf8();
    request.ContentType = "text/xml; charset=utf-8";
    request.ConnectTimeOutMs = session.GlobalSocketTimeOutConnect;
    request.ReadTimeOutMs = session.GlobalSocketTimeOutRead;
    request.Abort = abort;
    return zr::http::HttpPost(request).Ok;
  } catch (...) {
    return false;
  }
}

TZRInternetConnection::TZRInternetConnection(int intervalMs, Probe probe)
    : intervalMs_(intervalMs), probe_(std::move(probe)) {}

TZRInternetConnection::~TZRInternetConnection() {
  Stop();
}

bool TZRInternetConnection::RunCycle() {
  bool reached = false;
  for (;;) {
    reached = probe_(StopFlag());
    if (NBRetries >= kConnectionProbesPerCycle - 1) break;
    ++NBRetries;
    if (reached || Stopping()) break;
  }
  NBRetries = 0;
  if (Stopping()) return reached;  // a probe cut short by the exit says nothing
  TLogin& session = Login();
  session.InternetConnection = reached;
  if (reached) {
    session.AutoRestoreMode = false;
    session.NetworkFailCount = 0;
  } else {
    session.AutoRestoreMode = true;
  }
  ++cycles_;
  return reached;
}

void TZRInternetConnection::run() {
  Login().InternetConnectionShowAlert = true;
  try {
    do {
      RunCycle();
    } while (Pause(intervalMs_));
  } catch (...) {
    // Whatever escapes a cycle ends the checker, as it always did.
  }
}

}  // namespace zr::core
