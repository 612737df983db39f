// The simulator as an HTTP server for clients that keep their connection:
// one client's request times (p50, p99) and 100 clients asking at once (the
// time until the last is answered), against a bare server of the HTTP library
// with its defaults, in the same run.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "tools/platform-sim/PlatformSim.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRequests = 400;
constexpr int kClients = 100;
constexpr long kGiveUpSeconds = 120;

// A server answering GET /bench with a short text.
class BenchServer {
 public:
  virtual ~BenchServer() = default;
  virtual int Port() const = 0;
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(Port()) + "/bench"; }
};

class SimServer final : public BenchServer {
 public:
  SimServer() : sim_(zr::sim::SimConfig{}) {
    sim_.AddGetRoute(QStringLiteral("/bench"),
                     [](const zr::sim::RouteRequest&, zr::sim::RecordedRequest&) {
                       zr::sim::RouteReply reply;
                       reply.body = "OK`12`34`";
                       return reply;
                     });
    sim_.Start();
  }
  ~SimServer() override { sim_.Stop(); }
  int Port() const override { return sim_.Port(); }

 private:
  zr::sim::PlatformSim sim_;
};

// The library as it comes: its own worker count, keep-alive and socket options.
class DefaultsServer final : public BenchServer {
 public:
  DefaultsServer() {
    server_.Get("/bench", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("OK`12`34`", "text/plain; charset=utf-8");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~DefaultsServer() override {
    server_.stop();
    thread_.join();
  }
  int Port() const override { return port_; }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

std::unique_ptr<BenchServer> ServerOf(int64_t kind) {
  if (kind == 0) return std::make_unique<SimServer>();
  return std::make_unique<DefaultsServer>();
}

size_t Discard(char*, size_t size, size_t count, void*) {
  return size * count;
}

// One client with one connection it keeps between requests.
class KeptAliveClient {
 public:
  explicit KeptAliveClient(const std::string& url) : handle_(curl_easy_init()) {
    curl_easy_setopt(handle_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &Discard);
    curl_easy_setopt(handle_, CURLOPT_TIMEOUT, kGiveUpSeconds);
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
  }
  ~KeptAliveClient() { curl_easy_cleanup(handle_); }
  KeptAliveClient(const KeptAliveClient&) = delete;
  KeptAliveClient& operator=(const KeptAliveClient&) = delete;

  bool Ask() {
    long status = 0;
    return curl_easy_perform(handle_) == CURLE_OK &&
           curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK && status == 200;
  }

 private:
  CURL* handle_;
};

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  const auto at = static_cast<size_t>(share * double(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

// Arg 0: the simulator; 1: the library's defaults. One timed run each.
void BothServers(benchmark::internal::Benchmark* b) {
  b->ArgName("defaults")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
  b->Iterations(1);
}

void BM_OneKeptAliveClient(benchmark::State& state) {
  const auto server = ServerOf(state.range(0));
  std::vector<double> times;
  for (auto _ : state) {
    KeptAliveClient client(server->Url());
    times.clear();
    const auto start = Clock::now();
    for (int i = 0; i < kRequests; ++i) {
      const auto asked = Clock::now();
      if (!client.Ask()) {
        state.SkipWithError("a request was not answered");
        return;
      }
      times.push_back(Milliseconds(Clock::now() - asked));
    }
    state.SetIterationTime(Milliseconds(Clock::now() - start) / 1000);
  }
  state.counters["p50_ms"] = Percentile(times, 0.5);
  state.counters["p99_ms"] = Percentile(times, 0.99);
}
BENCHMARK(BM_OneKeptAliveClient)->Apply(BothServers);

// Every client asks once at the same moment and keeps its connection open
// until all are answered: idle connections must not hold the workers.
void BM_HundredKeptAliveClientsAtOnce(benchmark::State& state) {
  const auto server = ServerOf(state.range(0));
  double lastMs = 0;
  int answered = 0;
  for (auto _ : state) {
    std::vector<std::unique_ptr<KeptAliveClient>> clients;
    for (int i = 0; i < kClients; ++i)
      clients.push_back(std::make_unique<KeptAliveClient>(server->Url()));
    std::atomic<int> ok{0};
    std::vector<double> done(kClients, 0);
    std::vector<std::thread> threads;
    const auto start = Clock::now();
    for (int i = 0; i < kClients; ++i)
      threads.emplace_back([&, i] {
        if (clients[i]->Ask()) ++ok;
        done[i] = Milliseconds(Clock::now() - start);
      });
    for (std::thread& t : threads) t.join();
    lastMs = *std::max_element(done.begin(), done.end());
    answered = ok;
    state.SetIterationTime(lastMs / 1000);
  }
  state.counters["all_answered_ms"] = lastMs;
  state.counters["answered"] = answered;
}
BENCHMARK(BM_HundredKeptAliveClientsAtOnce)->Apply(BothServers);

}  // namespace
