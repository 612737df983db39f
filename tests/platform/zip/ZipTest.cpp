// Zip writing and extraction: round trip, invalid files, and archives that try to escape.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <map>

#include "platform/settings/Settings.h"
#include "platform/zip/Zip.h"

using zr::zip::AddExtract;
using zr::zip::AddZip;

namespace {

// Packs folders with AddZip, unpacks them with AddExtract and compares what is on disk before and
// after. Both calls return an empty text on success and this one message for the refusals tested
// here, so the tests tell cases apart by what was left behind. Tree turns a folder into a map,
// which lets two folders be compared in one step, and WriteRawArchive builds the hostile or
// clashing archives. Each test works in its own temporary folder.
const QString kInvalid = QStringLiteral("Invalid zip file");

// A failed assertion here returns only from this helper; the test is marked as failed but its body
// goes on.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// A file that cannot be opened reads as empty, so a check that must tell the two apart needs its
// own existence test.
QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Relative path -> content ("/" for folders) of everything under a folder.
std::map<QString, QByteArray> Tree(const QString& folder) {
  std::map<QString, QByteArray> tree;
  // Hidden and system entries are included so that dot files and broken links show up in the
  // comparison too.
  QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    // The "/" marker keeps an empty folder distinct from an empty file.
    tree[QDir(folder).relativeFilePath(path)] =
        it.fileInfo().isDir() ? QByteArray("/") : ReadFile(path);
  }
  return tree;
}

// For a symlink entry the content is the path the link points to.
struct RawEntry {
  QByteArray name;
  QByteArray content;
  bool symlink = false;
};

// Archives no honest writer makes, written with libzip directly.
void WriteRawArchive(const QString& path, const std::vector<RawEntry>& entries) {
  int error = 0;
  zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  for (const RawEntry& entry : entries) {
    // The final 0 leaves the buffer with the caller, and libzip reads it only in zip_close, so the
    // entries must stay alive until then.
    zip_source_t* source =
        zip_source_buffer(archive, entry.content.constData(), entry.content.size(), 0);
    const zip_int64_t index =
        zip_file_add(archive, entry.name.constData(), source, ZIP_FL_ENC_UTF_8);
    ASSERT_GE(index, 0) << entry.name.constData();
    // Unix keeps the file mode in the upper 16 bits of the attributes, hence the shift; without
    // the link type the entry would be an ordinary file.
    if (entry.symlink) {
      zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
    }
  }
  // The archive is written to disk by this call, so an error in the sources can surface here.
  ASSERT_EQ(zip_close(archive), 0);
}

bool AnyExecutable(const QString& folder) {
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    if (it.fileInfo().permissions() &
        (QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther)) {
      return true;
    }
  }
  return false;
}

class ZipTest : public ::testing::Test {
 protected:
  QString at(const QString& relative) const { return work.filePath(relative); }
  QTemporaryDir work;
};

}  // namespace

TEST_F(ZipTest, FolderRoundTripKeepsNamesContentsAndEmptyFoldersButNoExecBit) {
  const QString source = at("source");
  QByteArray binary;
  // The largest product, 69999 * 7919, is about 554 million and stays within an int.
  for (int i = 0; i < 70000; ++i) binary.append(static_cast<char>((i * 7919) >> 3));
  // 5000 equal letters compress well, which the deflate check at the end of the test relies on.
  WriteFile(source + "/a.txt", QByteArray(5000, 'a'));
  WriteFile(source + "/sub/deeper/b.bin", binary);
  WriteFile(source + QString::fromUtf8("/d\xC3\xA9j\xC3\xA0/\xD1\x84\xD0\xB0\xD0\xB9\xD0\xBB.txt"),
            "utf-8 name");
  WriteFile(source + "/.hidden", "h");
  WriteFile(source + "/setup.sh", "#!/bin/sh\n");
  // The hex digits stand for owner, user, group and other: full rights for the first two, read and
  // execute for the rest.
  QFile::setPermissions(source + "/setup.sh", QFileDevice::Permissions(0x7755));
  QDir().mkpath(source + "/empty");

  const QString archive = at("out.zip");
  ASSERT_EQ(AddZip(archive, source), "");

  const QString target = at("target");
  WriteFile(target + "/setup.sh",
            "old");  // an executable left from before is replaced, not kept executable
  QFile::setPermissions(target + "/setup.sh", QFileDevice::Permissions(0x7755));
  ASSERT_EQ(AddExtract(archive, target), "");
  // Equal trees also prove that the old setup.sh content was replaced and that the empty folder
  // came through.
  EXPECT_EQ(Tree(target), Tree(source));
  EXPECT_FALSE(AnyExecutable(target));

  int error = 0;  // written deflated
  zip_t* reader = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &error);
  ASSERT_NE(reader, nullptr);
  zip_stat_t stat;
  ASSERT_EQ(zip_stat(reader, "a.txt", 0, &stat), 0);
  EXPECT_EQ(stat.comp_method, ZIP_CM_DEFLATE);
  EXPECT_LT(stat.comp_size, stat.size);
  // Closes the reader without writing anything back to the archive.
  zip_discard(reader);
}

TEST_F(ZipTest, ArchiveOfAnEmptyFolderIsValidAndAMissingFolderIsRefused) {
  QDir().mkpath(at("empty"));
  ASSERT_EQ(AddZip(at("empty.zip"), at("empty")), "");
  EXPECT_EQ(AddExtract(at("empty.zip"), at("target")), "");
  EXPECT_TRUE(QFileInfo(at("target")).isDir());

  EXPECT_EQ(AddZip(at("missing.zip"), at("no-such-folder")), kInvalid);
  // The source folder is fine here; it is the archive's own folder that is missing, and it is not
  // created.
  EXPECT_EQ(AddZip(at("no-such-folder/x.zip"), at("empty")), kInvalid);
}

TEST_F(ZipTest, ArchiveInsideItsOwnFolderDoesNotContainItself) {
  WriteFile(at("box/a.txt"), "a");
  // The old archive is already there when the folder is listed, so it would be packed along with
  // a.txt unless the output path is left out.
  WriteFile(at("box/pack.zip"), "stale archive from before");
  ASSERT_EQ(AddZip(at("box/pack.zip"), at("box")), "");
  ASSERT_EQ(AddExtract(at("box/pack.zip"), at("target")), "");
  EXPECT_EQ(Tree(at("target")), (std::map<QString, QByteArray>{{"a.txt", "a"}}));
}

TEST_F(ZipTest, FilesThatAreNoValidArchiveAreRefused) {
  QByteArray noise(100000, '\0');  // incompressible, so the middle of the archive is entry data
  // The fixed seed gives the same bytes on each run, and the count is in 32-bit words: 25000 for
  // 100000 bytes.
  QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
  WriteFile(at("good/a.bin"), noise);
  ASSERT_EQ(AddZip(at("good.zip"), at("good")), "");
  const QByteArray good = ReadFile(at("good.zip"));
  QByteArray corrupt = good;  // the entry's CRC check fails while reading
  corrupt[good.size() / 2] = static_cast<char>(corrupt[good.size() / 2] ^ 0x55);

  struct Case {
    const char* name;
    QByteArray bytes;
    // True when the archive's directory can still be read and the damage shows only in the entry
    // data; the check that no target exists is then left out.
    bool opens;
  };
  const Case cases[] = {
      {"text.zip", "this is not a zip archive, only text", false},
      {"empty.zip", "", false},
      {"truncated.zip", good.left(good.size() / 2), false},
      {"corrupt.zip", corrupt, true},
  };
  for (const Case& c : cases) {
    WriteFile(at(c.name), c.bytes);
    const QString target = at(QString("target-") + c.name);
    EXPECT_EQ(AddExtract(at(c.name), target), kInvalid) << c.name;
    if (!c.opens) {
      EXPECT_FALSE(QFileInfo::exists(target)) << c.name;
    }
  }
  EXPECT_EQ(AddExtract(at("missing.zip"), at("target")), kInvalid);
  EXPECT_FALSE(QFileInfo::exists(at("target")));
}

TEST_F(ZipTest, EntriesEscapingTheTargetRefuseTheWholeArchive) {
  const QString outside = at("outside");
  QDir().mkpath(outside);
  const QByteArray absolute = QFile::encodeName(outside + "/absolute.txt");
  // Each archive starts with a harmless entry, so a check made entry by entry while writing would
  // leave ok.txt behind. In the last one no name climbs out; the link does, and the following
  // entry goes through it.
  const std::pair<const char*, std::vector<RawEntry>> archives[] = {
      {"parent", {{"ok.txt", "fine"}, {"../evil.txt", "evil"}}},
      {"deep-parent", {{"ok.txt", "fine"}, {"sub/../../evil.txt", "evil"}}},
      {"backslash-parent", {{"ok.txt", "fine"}, {"..\\evil.txt", "evil"}}},
      {"absolute", {{"ok.txt", "fine"}, {absolute, "evil"}}},
      {"symlink",
       {{"ok.txt", "fine"},
        {"link", QFile::encodeName(outside).constData(), true},
        {"link/evil.txt", "evil"}}},
  };
  for (const auto& [name, entries] : archives) {
    const QString archive = at(QString(name) + ".zip");
    WriteRawArchive(archive, entries);
    const QString target = at(QString("targets/") + name);
    EXPECT_EQ(AddExtract(archive, target), kInvalid) << name;
    EXPECT_FALSE(QFileInfo::exists(target + "/ok.txt")) << name;  // refused before writing anything
  }
  EXPECT_TRUE(Tree(outside).empty());
  EXPECT_FALSE(QFileInfo::exists(at("evil.txt")));
  EXPECT_FALSE(QFileInfo::exists(at("targets/evil.txt")));
}

TEST_F(ZipTest, LinkAlreadyInTheTargetDoesNotCarryWritesOutside) {
  const QString outside = at("outside");
  QDir().mkpath(outside);
  QDir().mkpath(at("target"));
  // The entry name is harmless by itself; only the link already on disk leads out, so checking
  // names alone would not catch it.
  ASSERT_TRUE(QFile::link(outside, at("target/link")));
  WriteRawArchive(at("a.zip"), {{"link/evil.txt", "evil"}});
  EXPECT_EQ(AddExtract(at("a.zip"), at("target")), kInvalid);
  EXPECT_TRUE(Tree(outside).empty());
}

// The three archives fail for different reasons: a wrong checksum after a good first entry, a name
// used both as file and as folder, and a file that would replace the existing folder "mine". Each
// must leave the earlier content untouched.
TEST_F(ZipTest, RefusedArchiveLeavesTheTargetExactlyAsItWas) {
  QByteArray noise(100000, '\0');
  QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
  WriteRawArchive(at("crc.zip"), {{"first.txt", "written before the bad entry"}, {"b.bin", noise}});
  QByteArray crc = ReadFile(at("crc.zip"));
  // In a central record the name starts at byte 46 and the CRC at byte 16, hence 30 back. The last
  // match is used because the name also stands in the local header earlier in the file.
  crc[crc.lastIndexOf("b.bin") - 30] ^= 0x55;  // the central record's CRC of b.bin
  WriteFile(at("crc.zip"), crc);
  WriteRawArchive(at("file-then-folder.zip"), {{"a", "file"}, {"a/b", "inside a file"}});
  WriteRawArchive(at("over-a-folder.zip"), {{"ok.txt", "fine"}, {"mine", "file over a folder"}});

  for (const char* name : {"crc.zip", "file-then-folder.zip", "over-a-folder.zip"}) {
    const QString target = at(QString("targets/") + name);
    WriteFile(target + "/mine/kept.txt", "kept");
    const auto before = Tree(target);
    EXPECT_EQ(AddExtract(at(name), target), kInvalid) << name;
    EXPECT_EQ(Tree(target), before) << name;
    // The three are the target itself, "mine" and "mine/kept.txt"; a leftover folder would be a
    // fourth.
    EXPECT_EQ(Tree(at("targets")).size(), 3u) << name;  // no unpacking folder left beside
    // Without this the next round would count this target as well.
    QDir(target).removeRecursively();
  }
  // A missing target and the folders made above it are gone again.
  EXPECT_EQ(AddExtract(at("crc.zip"), at("new/deeper/target")), kInvalid);
  EXPECT_FALSE(QFileInfo::exists(at("new")));
}

TEST_F(ZipTest, ArchivesExpandingPastTheLimitsAreRefusedBeforeWriting) {
  WriteRawArchive(at("bomb.zip"), {{"zeros.bin", QByteArray(32 << 20, '\0')}});
  // 32 MiB divided by 64 KiB is 512, far above the ratio limit of 200 used below.
  ASSERT_LT(QFileInfo(at("bomb.zip")).size(), 64 * 1024);  // expands more than 500 times
  WriteRawArchive(at("big.zip"), {{"a.txt", QByteArray(3000, 'a')}, {"b.txt", "b"}});
  zr::zip::ExtractLimits limits;
  struct Case {
    const char* archive;
    // A pointer to member lets each row tighten one limit while the others keep their defaults.
    qint64 zr::zip::ExtractLimits::*limit;
    qint64 value;
  } cases[] = {
      {"bomb.zip", &zr::zip::ExtractLimits::MaxRatio, 200},
      {"big.zip", &zr::zip::ExtractLimits::MaxEntryBytes, 2999},
      {"big.zip", &zr::zip::ExtractLimits::MaxTotalBytes, 3000},
  };
  // big.zip unpacks to 3000 + 1 bytes, so both of its limits are too low by exactly one byte.
  for (const Case& c : cases) {
    zr::zip::ExtractLimits bounded;
    bounded.*c.limit = c.value;
    EXPECT_EQ(AddExtract(at(c.archive), at("target"), bounded), kInvalid) << c.archive;
    EXPECT_FALSE(QFileInfo::exists(at("target"))) << c.archive;
  }
  // The same archive passes with default limits, so the refusals above came from the limits and
  // not from its content.
  EXPECT_EQ(AddExtract(at("big.zip"), at("target"), limits), "");

  // With no limits passed, the setting applies: a.txt has 3000 bytes against 100. Clearing it
  // afterwards restores the default, also for later tests in the same process.
  zr::settings::Settings::instance().SetDeployment("ZipMaxEntryBytes", "100");
  EXPECT_EQ(AddExtract(at("big.zip"), at("by-setting")), kInvalid);
  zr::settings::Settings::instance().SetDeployment("ZipMaxEntryBytes", "");
  EXPECT_EQ(AddExtract(at("big.zip"), at("by-setting")), "");
}
