// The deep cache loader on any files: once saved, load and save again give
// the same answers and the same files.
#include <QDir>
#include <QFile>

#include "core/session/DeepCache.h"
#include "fuzz/FuzzSupport.h"

using namespace zr::core;

namespace {

const char* const kFiles[] = {"EntriesHeaders.txt", "EntriesData.txt", "EntriesResultData.txt"};

QStringList Answers(const DeepCache& cache) {
  QStringList answers;
  for (int i = 0; i < cache.Count(); ++i) answers.append(cache.Answer(i));
  return answers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QDir run(zr::fuzz::FreshFolder());
  const QList<QByteArray> parts = zr::fuzz::Parts(data, size);
  QDir().mkpath(run.filePath(QStringLiteral("in")));
  for (int i = 0; i < 3; ++i) {
    QFile file(run.filePath(QStringLiteral("in/") + QLatin1String(kFiles[i])));
    if (file.open(QIODevice::WriteOnly)) file.write(parts.value(i));
  }
  // Saving drops secret-bearing entries, so identity holds from the first save on.
  DeepCache first;
  first.LoadDeepCache(run.filePath(QStringLiteral("in")));
  ZR_FUZZ_CHECK(first.SaveDeepCache(run.filePath(QStringLiteral("once"))));
  DeepCache second;
  second.LoadDeepCache(run.filePath(QStringLiteral("once")));
  ZR_FUZZ_CHECK(second.Count() <= first.Count());
  ZR_FUZZ_CHECK(second.SaveDeepCache(run.filePath(QStringLiteral("twice"))));
  DeepCache third;
  third.LoadDeepCache(run.filePath(QStringLiteral("twice")));
  ZR_FUZZ_CHECK(Answers(third) == Answers(second));
  ZR_FUZZ_CHECK(zr::fuzz::Tree(run.filePath(QStringLiteral("twice"))) ==
                zr::fuzz::Tree(run.filePath(QStringLiteral("once"))));
  return 0;
}
