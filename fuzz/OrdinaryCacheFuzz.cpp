// The ordinary cache loader on any files: load, save, load gives the same entries.
#include <QDir>
#include <QFile>

#include "core/session/OrdinaryCache.h"
#include "fuzz/FuzzSupport.h"

using namespace zr::core;

namespace {

using Entries = QList<QPair<QStringList, QStringList>>;

// Reads the folder into a new cache, so nothing from an earlier load mixes in. The pairs keep the
// cache's order, so comparing two results also compares the order of entries.
Entries Load(const QString& folder) {
  OrdinaryCache cache;
  cache.LoadPertinentCache(folder, 1);
  Entries entries;
  for (int i = 0; i < cache.NBZRData(); ++i)
    entries.append({cache.Entry(i).DataSentBuffer, cache.Entry(i).DataReceivedBuffer});
  return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QDir run(zr::fuzz::FreshFolder());
  const QList<QByteArray> parts = zr::fuzz::Parts(data, size);
  // Parts alternate sent and answer files: 0.txt, _0.txt, 1.txt, _1.txt, …
  for (qsizetype i = 0; i < parts.size(); ++i) {
    // An odd number of parts leaves the last sent file without an answer: three parts write 0.txt,
    // _0.txt and 1.txt.
    const QString name = (i % 2 ? QStringLiteral("_%1.txt") : QStringLiteral("%1.txt")).arg(i / 2);
    QFile file(run.filePath(QStringLiteral("in/") + name));
    // QFile creates no folders, so this must come before the open.
    QDir().mkpath(run.filePath(QStringLiteral("in")));
    if (file.open(QIODevice::WriteOnly)) file.write(parts[i]);
  }
  OrdinaryCache cache;
  cache.LoadPertinentCache(run.filePath(QStringLiteral("in")), 1);
  const Entries loaded = Load(run.filePath(QStringLiteral("in")));
  cache.WritePertinentCache(run.filePath(QStringLiteral("out")));
  // Compared with what the first load kept, not with the raw parts, so the loader may skip input
  // files.
  ZR_FUZZ_CHECK(Load(run.filePath(QStringLiteral("out"))) == loaded);
  return 0;
}
