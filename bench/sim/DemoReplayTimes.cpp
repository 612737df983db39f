// Times each request of the testers' walks as the demo platform answers it:
// p50 and p99 per request for the rules alone (the baseline) and
// with the model asked first, each on a fresh platform, in one run.
// zr_bench_demo_replay [ROUNDS] [BASELINE.json]: the baseline answers from the
// rules of BASELINE.json (an older data file, say) when given.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "tools/platform-sim/CommandRules.h"
#include "tools/platform-sim/PlatformSim.h"
#include "tools/platform-sim/model/DemoModel.h"

namespace {

struct Request {
  QString command;
  QStringList slotList;
};

std::vector<Request> WalkRequests() {
  std::vector<Request> requests;
  QFile file(QStringLiteral(ZR_SIM_WALK_REQUESTS));
  if (!file.open(QIODevice::ReadOnly)) return requests;
  while (!file.atEnd()) {
    const QJsonObject line = QJsonDocument::fromJson(file.readLine()).object();
    if (line.isEmpty()) continue;
    Request request{line.value(u"command").toString(), {}};
    for (const QJsonValue& slot : line.value(u"slots").toArray())
      request.slotList << slot.toString();
    requests.push_back(std::move(request));
  }
  return requests;
}

// Microseconds each request took, over `rounds` replays each on a fresh platform;
// `byCommand`, when given, gathers them per command too.
std::vector<double> Times(const zr::sim::CommandTable& table, const std::vector<Request>& requests,
                          int rounds, bool withModel,
                          QMap<QString, std::vector<double>>* byCommand = nullptr) {
  std::vector<double> times;
  for (int round = 0; round < rounds; ++round) {
    std::shared_ptr<zr::sim::DemoModel> model;
    if (withModel) model = zr::sim::OpenDemoModel(QStringLiteral(ZR_SIM_DEMO_DATA), {});
    for (const Request& request : requests) {
      QElapsedTimer timer;
      timer.start();
      zr::sim::AnswerRequest(table, request.command, request.slotList, model.get());
      times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000.0);
      if (byCommand) (*byCommand)[request.command].push_back(times.back());
    }
  }
  std::sort(times.begin(), times.end());
  return times;
}

double Percentile(const std::vector<double>& sorted, double p) {
  if (sorted.empty()) return 0;
  return sorted[std::min(sorted.size() - 1, static_cast<size_t>(p * double(sorted.size())))];
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
  const auto table = zr::sim::LoadCommandTable(QStringLiteral(ZR_SIM_DEMO_DATA));
  const auto baselineTable =
      argc > 2 ? zr::sim::LoadCommandTable(QString::fromLocal8Bit(argv[2])) : table;
  const std::vector<Request> requests = WalkRequests();
  if (!table || !baselineTable || requests.empty()) {
    std::fprintf(stderr, "cannot read the demo data or the walks\n");
    return 1;
  }
  const std::vector<double> baseline = Times(*baselineTable, requests, rounds, false);
  QMap<QString, std::vector<double>> byCommand;
  const std::vector<double> model = Times(*table, requests, rounds, true, &byCommand);
  std::printf("%zu requests x %d rounds, microseconds per request\n", requests.size(), rounds);
  std::printf("%-22s %10s %10s %10s\n", "", "p50", "p99", "max");
  std::printf("%-22s %10.1f %10.1f %10.1f\n", "rules alone", Percentile(baseline, 0.5),
              Percentile(baseline, 0.99), baseline.back());
  std::printf("%-22s %10.1f %10.1f %10.1f\n", "model first", Percentile(model, 0.5),
              Percentile(model, 0.99), model.back());
  std::printf("p99 ratio model / baseline: %.2f\n",
              Percentile(model, 0.99) / std::max(0.001, Percentile(baseline, 0.99)));
  // Where the time goes: the commands slowest at their median.
  std::vector<std::pair<double, QString>> slowest;
  for (auto it = byCommand.begin(); it != byCommand.end(); ++it) {
    std::sort(it->begin(), it->end());
    slowest.emplace_back(Percentile(*it, 0.5), it.key());
  }
  std::sort(slowest.rbegin(), slowest.rend());
  std::printf("slowest commands with the model, median microseconds:\n");
  for (size_t i = 0; i < std::min<size_t>(5, slowest.size()); ++i)
    std::printf("  %-46s %10.1f\n", qPrintable(slowest[i].second), slowest[i].first);
  return 0;
}
