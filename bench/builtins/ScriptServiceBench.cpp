// USERIDSFROMPHONE through the zlib transport to the simulator's listener against the same POST
// (path, query, headers, body) to a plain cpp-httplib peer by its own client, in the same run:
// 200 calls each; milliseconds per call of both and their ratio.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "tests/support/script/ScriptServiceFixture.h"
#include "tools/platform-sim/BusinessListener.h"

namespace {

// Measures what one script call to the business service costs beside a plain HTTP exchange with
// the same reply text. Two loopback servers are started first; each benchmark pass then runs one
// batch of calls through the script fixture and one through the plain client, and every reply is
// compared in full. A wrong reply ends the measuring, and the plain server's thread is stopped and
// joined on each way out.
constexpr int kCalls = 200;
const char* const kReply = "21:12:Ada:EN:F:ada@example.com:699000111:0:0";

// Gives up with -1 at the first call that fails, so a negative value never mixes with a real
// average; 200 calls in 0.1 s give 0.5.
double MillisecondsPerCall(const std::function<bool()>& call) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kCalls; ++i)
    if (!call()) return -1;
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
             .count() /
         kCalls;
}

void BM_UserIDsFromPhoneAgainstPlainHttp(benchmark::State& state) {
  zr::sim::BusinessListener listener({{QStringLiteral("/ZR/BUSINESS/COMPILER/USER/IDS"),
                                       {200, QString::fromLatin1(kReply), {}, {}}}});
  httplib::Server plain;
  plain.Post("/ZR/BUSINESS/COMPILER/USER/IDS", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(kReply, "text/plain; charset=windows-1252");
  });
  // Binding comes before the thread starts, so the port is known here and the thread only has to
  // accept.
  const int port = plain.bind_to_any_port("127.0.0.1");
  std::thread serving([&plain] { plain.listen_after_bind(); });
  while (!plain.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (!listener.Start() || port <= 0) {
    state.SkipWithError("no listener");
    // The serving thread is already running, and destroying a std::thread that was not joined
    // would end the process.
    plain.stop();
    serving.join();
    return;
  }
  zr::builtins::test::ScriptServiceFixture f;
  // The address is taken after the listener has started.
  f.service.session.ServerAdress = listener.HostPort();
  httplib::Client client("127.0.0.1", port);
  const httplib::Headers headers{{"Accept-Encoding", "deflate"}};
  double zlibMs = 0, plainMs = 0;
  for (auto _ : state) {
    zlibMs = MillisecondsPerCall([&f] {
      return f.Call("USERIDSFROMPHONE", {zr::builtins::test::S("699000111")}).ResultString ==
             QLatin1StringView(kReply);
    });
    plainMs = MillisecondsPerCall([&] {
      // Without keep-alive each POST opens its own connection.
      client.set_keep_alive(false);
      const auto res = client.Post("/ZR/BUSINESS/COMPILER/USER/IDS?MyAccountID=57&Password=pw",
                                   headers, "699000111&699000111&", "text/xml; charset=utf-8");
      // The result is empty when the exchange itself failed, so it is tested before the body is
      // read.
      return res && res->body == kReply;
    });
    if (zlibMs < 0 || plainMs < 0) {
      state.SkipWithError("a reply was wrong");
      break;
    }
    // Manual time is in seconds for the whole batch: 0.5 ms per call * 200 / 1000 = 0.1 s. The
    // plain client's time stays out of it.
    state.SetIterationTime(zlibMs * kCalls / 1000);
  }
  plain.stop();
  serving.join();
  // The counters hold the figures of the last pass, not a mean over the three.
  state.counters["zlib_ms_per_call"] = zlibMs;
  state.counters["plain_ms_per_call"] = plainMs;
  state.counters["ratio"] = plainMs > 0 ? zlibMs / plainMs : 0;
}
BENCHMARK(BM_UserIDsFromPhoneAgainstPlainHttp)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
