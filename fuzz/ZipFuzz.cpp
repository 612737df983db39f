// Zip extraction of any archive: nothing lands outside the target, nothing is
// executable, the limits hold, and a refused archive changes nothing.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "fuzz/FuzzSupport.h"
#include "platform/zip/Zip.h"

// Writes the input as an archive in a fresh folder, extracts it into a target that already holds a
// file, and compares the folder trees before and after. The tree must be taken before extraction,
// as a refused archive is judged against it. An accepted archive is checked entry by entry, then
// by total size.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QDir run(zr::fuzz::FreshFolder());
  const QString archive = run.filePath(QStringLiteral("a.zip"));
  const QString target = run.filePath(QStringLiteral("t"));
  QFile file(archive);
  if (!file.open(QIODevice::WriteOnly)) return 0;
  file.write(reinterpret_cast<const char*>(data), qint64(size));
  file.close();
  QDir().mkpath(target + QStringLiteral("/kept"));
  QFile kept(target + QStringLiteral("/kept/mine.txt"));
  if (kept.open(QIODevice::WriteOnly)) kept.write("mine");
  kept.close();
  const auto before = zr::fuzz::Tree(target);

  zr::zip::ExtractLimits limits;
  limits.MaxTotalBytes = 4 << 20;
  limits.MaxEntryBytes = 2 << 20;
  const bool extracted = zr::zip::AddExtract(archive, target, limits).isEmpty();

  // Only the archive and the target may stand here, so an entry that climbs out of the target by
  // one level shows up.
  ZR_FUZZ_CHECK(run.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                              QDir::System) == (QStringList{"a.zip", "t"}));
  const auto after = zr::fuzz::Tree(target);
  if (!extracted) {
    ZR_FUZZ_CHECK(after == before);
    return 0;
  }
  qint64 total = 0;
  for (const auto& [path, content] : after) {
    ZR_FUZZ_CHECK(content != "@");
    const QFileInfo info(target + u'/' + path);
    if (!info.isDir()) ZR_FUZZ_CHECK(!info.isExecutable());
    total += content.size();
  }
  // The sum also takes in mine.txt, whose 4 bytes were there before the archive.
  ZR_FUZZ_CHECK(total <= limits.MaxTotalBytes + 8);
  return 0;
}
