// Image service costs against the table's size: registering one request and
// one scheduler pass, with 1,000 and with 10,000 completed requests.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QThreadPool>
#include <deque>
#include <memory>

#include "core/images/ImageNames.h"
#include "core/images/ImageService.h"
#include "core/login/Login.h"
#include "tests/core/images/FakePicture.h"

namespace {

using zr::core::TZRImageService;
using zr::test::FakePicture;

// A service whose table holds `completed` requests that share one cached
// picture, each with its own control.
struct TFilledService {
  explicit TFilledService(int completed) {
    qputenv("ZR_DATA_DIR", data.path().toUtf8());
    zr::core::Login().Initialise();
    const QString cache = zr::core::Login().LocalAppDataPath(true);
    QDir().mkpath(cache);
    QImage(8, 8, QImage::Format_RGB32)
        .save(cache + zr::core::CacheFileName({1001, 1, 2, 77}), "JPG");
    form.setObjectName(QStringLiteral("TFormBench"));
    Register(1001, 77);
    while (service.SchedulerPass()) {
    }
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    for (int i = 1; i < completed; ++i) Register(1001, 77);
  }

  int Register(qint64 item, qint64 imageID) {
    auto& control = controls.emplace_back(
        std::make_unique<FakePicture>(&form, QStringLiteral("Image%1").arg(controls.size())));
    return service.LoadPhotoThreaded(item, 1, control.get(), 2, imageID, false, false, false, false,
                                     0, 0);
  }

  QTemporaryDir data;
  QObject form;
  std::deque<std::unique_ptr<FakePicture>> controls;
  TZRImageService service;
};

void BM_RegisterRequest(benchmark::State& state) {
  TFilledService filled(int(state.range(0)));
  qint64 item = 5000;
  for (auto _ : state) benchmark::DoNotOptimize(filled.Register(++item, 0));
  state.counters["table"] = double(filled.service.NBImages());
}

void BM_SchedulerPass(benchmark::State& state) {
  TFilledService filled(int(state.range(0)));
  qint64 item = 5000;
  for (auto _ : state) {
    state.PauseTiming();
    filled.Register(++item, 0);  // one request waits; its job has nothing to fetch
    state.ResumeTiming();
    benchmark::DoNotOptimize(filled.service.SchedulerPass());
  }
  QThreadPool::globalInstance()->waitForDone();
}

}  // namespace

BENCHMARK(BM_RegisterRequest)->Arg(1000)->Arg(10000)->Iterations(500);
BENCHMARK(BM_SchedulerPass)->Arg(1000)->Arg(10000)->Iterations(500);
