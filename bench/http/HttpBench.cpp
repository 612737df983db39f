// HTTP_POST's cost: 2,000 calls through the process's frame against 2,000 bare libcurl POSTs with
// a fresh handle each, both to one loopback server in the same run; the ratio is reported beside
// both times.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "script/builtins/frame/BuiltinFrame.h"
#include "script/interpreter/Compiler.h"
#include "script/startup/BuiltinFamilies.h"
#include "tests/support/script/FakeRuntime.h"

namespace {

// Compares a script's HTTP_POST with direct use of libcurl by sending the same small body to one
// local server. The server lives in a thread of this process for the whole benchmark; the frame's
// batch runs first, then the bare one. Only the frame's seconds become the benchmark's time, while
// both batches appear as counters.
constexpr int kPosts = 2000;

// One loopback server answering "ok" to every POST of /p, for the benchmark's life.
class LoopbackServer {
 public:
  LoopbackServer() {
    server_.Post("/p", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("ok", "text/plain");
    });
    // The port is fixed before the thread starts, so Url() can be used as soon as the constructor
    // returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Stopping makes the listening call return; the thread must be joined before the server it uses
  // is destroyed.
  ~LoopbackServer() {
    server_.stop();
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/p"; }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

// libcurl takes any count other than the bytes it handed over as a write error, so the full count
// is returned: 1 * 2 = 2 for "ok". Without a callback the body would go to standard output.
size_t Discard(char*, size_t size, size_t count, void*) {
  return size * count;
}

double BareCurlSeconds(const std::string& url) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kPosts; ++i) {
    // A new handle has no open connection to reuse, so each POST pays for its own connection.
    CURL* handle = curl_easy_init();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    // libcurl does not copy this body, which is fine for a literal; setting it also makes the
    // request a POST.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, "a=1");
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Discard);
    curl_easy_perform(handle);
    curl_easy_cleanup(handle);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Seconds for the posts through the frame; -1 when one answer is not the server's.
double FrameSeconds(const std::string& url) {
  zr::interp::TCompilerHost host;
  host.ExecutableName = QStringLiteral("zandorel");
  host.BuiltinExecutor = &zr::builtins::ProcessBuiltinFrame();
  // Declared before the compiler that points to it, the service is destroyed after it.
  zr::interp::test::FakeServiceObject service;
  zr::interp::TiCompiler compiler(host);
  compiler.ServerObjectLight = &service;
  const QStringList texts{QString::fromStdString(url), "a=1", "", "", "0"};
  // The compiler and its host are set up before the clock starts, but building the argument
  // records is part of each timed call.
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kPosts; ++i) {
    std::vector<zr::interp::TiExpressionRecord> args;
    for (const QString& text : texts) {
      zr::interp::TiExpressionRecord record;
      record.TypeVariable = QStringLiteral("STRING");
      record.ElementValeur = text;
      args.push_back(record);
    }
    const auto result = zr::builtins::ProcessBuiltinFrame().AssignFunctions(
        compiler, QStringLiteral("HTTP_POST"), args, false);
    // Checking each answer keeps a quickly failing call from passing as a fast one.
    if (result.ResultString != QLatin1StringView("ok")) return -1;
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_HttpPostAgainstBareCurl(benchmark::State& state) {
  LoopbackServer server;
  double frameSeconds = 0;
  double curlSeconds = 0;
  for (auto _ : state) {
    frameSeconds = FrameSeconds(server.Url());
    curlSeconds = BareCurlSeconds(server.Url());
    if (frameSeconds < 0) {
      state.SkipWithError("HTTP_POST did not answer the server's reply");
      return;
    }
    // Manual time is in seconds; 0.9 s for the frame against 0.6 s for curl would show as 900 ms,
    // 600 ms and a ratio of 1.5.
    state.SetIterationTime(frameSeconds);
  }
  state.counters["frame_ms"] = frameSeconds * 1000;
  state.counters["bare_curl_ms"] = curlSeconds * 1000;
  state.counters["ratio"] = frameSeconds / curlSeconds;
}
BENCHMARK(BM_HttpPostAgainstBareCurl)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
