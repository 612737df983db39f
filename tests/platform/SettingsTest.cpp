// Deployment values, data folder resolution and regional number texts.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>

#include "platform/log/Log.h"
#include "platform/settings/ConfigSections.h"
#include "platform/settings/DataFolderCheck.h"
#include "platform/settings/PrivateFiles.h"
#include "platform/settings/RegionalSettings.h"
#include "platform/settings/Settings.h"
#include "tests/support/TempDataDir.h"

using namespace zr::settings;

namespace {

// A failed ASSERT returns from this helper only; the test that called it goes on. An existing file
// is replaced as a whole, and it is closed when `f` goes out of scope, so the content can be read
// after the call.
void writeFile(const QString& path, const QByteArray& text) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text);
}

}  // namespace

// The base gives each test the folder `dataDir`, which is also the data root the settings find
// when no "--data-dir" is given.
class SettingsTest : public zr::test::DataDirTest {};

TEST_F(SettingsTest, EnvironmentOverridesTheConfigFile) {
  const QString ini = dataDir.filePath("Config.ini");
  writeFile(ini,
            "[Parameters]\nLastUser=x\n[Deployment]\nActiveHost=file.example:80\n"
            "ImageHost=img.example\n");
  Settings s;
  s.Configure({"zandorel", "--config", ini});
  EXPECT_EQ(s.ConfigFilePath(), ini);
  EXPECT_EQ(s.Deployment("ImageHost"), "img.example");
  // Set after Configure and still seen, so the environment is asked at the time of each lookup and
  // not just once at the start.
  qputenv("ZR_IMAGEHOST", "env.example");
  EXPECT_EQ(s.Deployment("ImageHost"), "env.example");
  // The environment belongs to the process, so the variable is removed before other tests look up
  // the same name.
  qunsetenv("ZR_IMAGEHOST");
  EXPECT_EQ(s.Deployment("Missing", "fallback"), "fallback");
  EXPECT_EQ(EnvironmentName("RequestKeyConstant"), "ZR_REQUESTKEYCONSTANT");
}

TEST_F(SettingsTest, MissingConfigFileGivesDefaults) {
  Settings s;
  s.Configure({"zandorel"});
  EXPECT_EQ(s.LocalDataRoot(), dataDir.path());
  EXPECT_EQ(s.ConfigFilePath(), dataDir.filePath("Config.ini"));
  EXPECT_EQ(s.Deployment("ActiveHost", "d"), "d");
}

TEST_F(SettingsTest, DataDirArgumentWinsAndIsPrivate) {
  const QString chosen = dataDir.filePath("chosen/deeper");
  Settings s;
  s.Configure({"zandorel", "--data-dir", chosen});
  EXPECT_EQ(s.LocalDataRoot(), chosen);
  // Qt's permission bits have four groups: owner, user, group and other. The mask 0x0777 leaves
  // out the owner group, so 0x0700 means that the current user has full access and nobody else has
  // any.
  EXPECT_EQ(QFileInfo(chosen).permissions() & 0x0777, QFileDevice::Permissions(0x0700));
  // The parent made on the way is private too.
  EXPECT_EQ(QFileInfo(dataDir.filePath("chosen")).permissions() & 0x0777,
            QFileDevice::Permissions(0x0700));
}

TEST_F(SettingsTest, OneKeyWrittenInPlaceKeepsTheRestAndThePrivacy) {
  const QString ini = dataDir.filePath("sub/Config.ini");
  EXPECT_TRUE(ReadConfigSection(ini, "Parameters").isEmpty());
  // Removing a value from a file that does not exist counts as success, because the value is
  // absent afterwards either way.
  EXPECT_TRUE(RemoveConfigValue(ini, "Parameters", "LastUser")) << "nothing to remove";
  // The folder "sub" does not exist yet, so the first write has to create it along with the file.
  ASSERT_TRUE(WriteConfigValue(ini, "Deployment", "ActiveHost", "h.example:80"));
  ASSERT_TRUE(WriteConfigValue(ini, "Parameters", "LastUser", "demo"));
  ASSERT_TRUE(WriteConfigValue(ini, "Parameters", "SaveSession", 0));
  // Values are kept as text, so the number 0 reads back as "0".
  EXPECT_EQ(ReadConfigSection(ini, "Parameters"),
            (QHash<QString, QString>{{"LastUser", "demo"}, {"SaveSession", "0"}}));
  ASSERT_TRUE(RemoveConfigValue(ini, "Parameters", "LastUser"));
  EXPECT_EQ(ReadConfigSection(ini, "Parameters").keys(), QStringList{"SaveSession"});
  EXPECT_EQ(ReadConfigSection(ini, "Deployment").value("ActiveHost"), "h.example:80");
  EXPECT_EQ(QFileInfo(ini).permissions() & 0x0777, QFileDevice::Permissions(0x0600));
}

// A file that is not plausible as settings is moved to "Config.ini.bad" and the defaults apply.
// Its content is kept byte for byte, the user is told why, and the private mode is applied to the
// moved file too.
TEST_F(SettingsTest, AConfigFileThatIsNotASettingsFileIsSetAside) {
  const QString ini = dataDir.filePath("Config.ini");
  // Zero bytes behind a well-formed section: the readable start must not be enough for ImageHost
  // to be taken from it.
  QByteArray binary(8192, '\0');
  binary.replace(0, 28, "[Deployment]\nImageHost=bin\n");
  const struct {
    const char* name;
    QByteArray content;
    QByteArray bound;
    QString reason;
  } cases[] = {
      {"binary", binary, "", "it holds binary bytes"},
      {"too large", "[Deployment]\nImageHost=big\n" + QByteArray(100, '#'), "64",
       "it is larger than 64 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // An earlier set-aside file is already there, and the new one must take its place.
    writeFile(ini + ".bad", "an older one");
    writeFile(ini, c.content);
    // With the bound at 64, the second file's 127 bytes are too many: 27 for the two lines and 100
    // for the filler.
    if (!c.bound.isEmpty()) qputenv("ZR_CONFIGFILEMAXBYTES", c.bound);
    QStringList warnings;
    zr::log::SetSink([&](const zr::log::LogEntry& e) {
      if (e.level == zr::log::Level::Warning) warnings << e.text;
    });
    Settings s;
    s.Configure({"zandorel"});
    // The sink refers to `warnings`, which ends with this round of the loop.
    zr::log::SetSink({});
    qunsetenv("ZR_CONFIGFILEMAXBYTES");
    EXPECT_EQ(s.Deployment("ImageHost", "default"), "default");
    EXPECT_FALSE(QFileInfo::exists(ini));
    QFile aside(ini + ".bad");
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), c.content);
    EXPECT_EQ(aside.permissions() & 0x0777, QFileDevice::Permissions(0x0600));
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(c.reason)) << warnings[0].toStdString();
    // Taking the notice also clears it, so the second call finds nothing.
    const QString notice = s.TakeConfigNotice();
    EXPECT_TRUE(notice.contains(c.reason) && notice.contains("Config.ini.bad"));
    EXPECT_EQ(s.TakeConfigNotice(), "") << "told once";
  }
}

// A comment line, Windows line ends, a character beyond ASCII and a closing 0x1A byte are all
// accepted: one such control byte at the end does not make the file binary. Reading also narrows
// the mode from 0x0644 to 0x0600.
TEST_F(SettingsTest, AHandWrittenConfigFileIsReadAndMadePrivate) {
  const QString ini = dataDir.filePath("Config.ini");
  writeFile(ini, "; hand-written\r\n[Deployment]\r\nImageHost=café.example\r\n\x1a");
  QFile::setPermissions(ini, QFileDevice::Permissions(0x0644));
  Settings s;
  s.Configure({"zandorel"});
  EXPECT_EQ(s.Deployment("ImageHost"), "café.example");
  EXPECT_EQ(s.TakeConfigNotice(), "");
  EXPECT_EQ(QFileInfo(ini).permissions() & 0x0777, QFileDevice::Permissions(0x0600));
  // A binary file that appears later is never rewritten as escaped bytes.
  writeFile(ini, QByteArray("[Parameters]\nA=\0\1", 17));
  // The write finds the binary file, sets it aside and starts a new one, so only LastUser is there
  // afterwards and the old key "A" is found in the ".bad" file alone.
  ASSERT_TRUE(WriteConfigValue(ini, "Parameters", "LastUser", "demo"));
  EXPECT_EQ(ReadConfigSection(ini, "Parameters"), (QHash<QString, QString>{{"LastUser", "demo"}}));
  EXPECT_TRUE(QFileInfo::exists(ini + ".bad"));
}

// The second folder lies under a plain file, so no folder can be made there, whatever the user's
// rights are.
TEST_F(SettingsTest, AnUnusableDataFolderIsNamedWithTheReason) {
  writeFile(dataDir.filePath("plain"), "x");
  const struct {
    QString folder;
    QString reason;
  } cases[] = {
      {dataDir.filePath("plain"), "it is a file, not a folder"},
      {dataDir.filePath("plain/under"), "it cannot be created"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DataFolderProblem(c.folder), c.reason) << c.folder.toStdString();
    const QString message = UnusableDataFolderMessage(c.folder);
    EXPECT_TRUE(message.contains(c.folder) && message.contains(c.reason)) << message.toStdString();
  }
  const QString fresh = dataDir.filePath("fresh/data");
  EXPECT_EQ(DataFolderProblem(fresh), "");
  EXPECT_EQ(UnusableDataFolderMessage(fresh), "");
  // Checking whether the folder can be written must leave no file behind, hidden ones included.
  EXPECT_EQ(QDir(fresh).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// A file given as the data folder is refused without being touched. Configure still reports it as
// the root, and AcceptDataFolder then returns false and tells the reason twice, through the
// callback and on stderr, in the same words plus a line end.
TEST_F(SettingsTest, ADataDirThatIsAFileIsToldOnStderrAndKeepsItsMode) {
  const QString file = dataDir.filePath("plain");
  writeFile(file, "x");
  const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                    QFileDevice::ReadOther;
  ASSERT_TRUE(QFile::setPermissions(file, mode));
  Settings s;
  s.Configure({"zandorel", "--data-dir", file});
  EXPECT_EQ(s.LocalDataRoot(), file);
  QStringList shown;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(AcceptDataFolder(s.LocalDataRoot(), [&](const QString& m) { shown.append(m); }));
  const std::string told = testing::internal::GetCapturedStderr();
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown[0].contains("it is a file, not a folder"));
  EXPECT_EQ(told, (shown[0] + "\n").toStdString());
  // Mode 0x0700 is meant for folders; neither Configure nor a direct call of MakePrivateDir may
  // put it on a file.
  EXPECT_EQ(QFileInfo(file).permissions() & 0x0777, QFileDevice::Permissions(0x0644));
  EXPECT_FALSE(MakePrivateDir(file));
  EXPECT_EQ(QFileInfo(file).permissions() & 0x0777, QFileDevice::Permissions(0x0644));
  // A usable folder says nothing anywhere.
  shown.clear();
  testing::internal::CaptureStderr();
  EXPECT_TRUE(AcceptDataFolder(dataDir.path(), [&](const QString& m) { shown.append(m); }));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(shown.isEmpty());
}

TEST_F(SettingsTest, AReadOnlyDataFolderIsRefused) {
  const QString folder = dataDir.filePath("readonly");
  ASSERT_TRUE(QDir().mkdir(folder));
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  QFile probe(QDir(folder).filePath("p"));
  // Some users, such as root, may write whatever the mode says. The folder cannot be made
  // unwritable for them, so the test is skipped.
  if (probe.open(QIODevice::WriteOnly)) {
    probe.remove();
    QFile::setPermissions(folder, QFileDevice::Permissions(0x0700));
    GTEST_SKIP() << "this user writes into read-only folders";
  }
  EXPECT_TRUE(DataFolderProblem(folder).startsWith("it cannot be written"));
  // The right to write is given back so that the temporary folder can be removed with its content.
  QFile::setPermissions(folder, QFileDevice::Permissions(0x0700));
}

// Writing follows the settings passed in, but reading takes a comma or a point whatever the
// settings are, and passes over spaces around the number. Text that is no number gives no value
// instead of 0.
TEST(RegionalSettings, NumbersReadWithEitherSeparator) {
  FormatSettings comma = FormatSettings::Invariant();
  comma.DecimalSeparator = ',';
  EXPECT_EQ(FloatToText(1.5, comma), "1,5");
  EXPECT_EQ(FloatToText(1.5, FormatSettings::Invariant()), "1.5");
  EXPECT_EQ(FloatToText(3, comma), "3");
  EXPECT_EQ(TextToFloat("1,5"), 1.5);
  EXPECT_EQ(TextToFloat(" 1.5 "), 1.5);
  EXPECT_FALSE(TextToFloat("abc"));
}

TEST(RegionalSettings, TakenFromLocaleAndInjectable) {
  const FormatSettings fr = FormatSettings::FromLocale(QLocale(QLocale::French, QLocale::France));
  EXPECT_EQ(fr.DecimalSeparator, ',');
  EXPECT_EQ(fr.DateSeparator, '/');
  // The regional settings are shared by the process; this copy puts them back at the end.
  const FormatSettings saved = Regional();
  SetRegional(fr);
  EXPECT_EQ(Regional().DecimalSeparator, ',');
  SetRegional(saved);
}

// Whatever the locale, its formats hold numbers only and no zone, so a date
// or time written with them reads back as itself.
TEST(RegionalSettings, LocaleFormatsReadBackWhatTheyWrite) {
  // The values are chosen so that mistakes show: day 31 cannot be read as a month, a two-digit
  // year would not come back as 2030, and hour 20 needs the AM/PM mark in a 12-hour format, where
  // it is written as 8.
  const QDate date(2030, 12, 31);
  const QTime time(20, 5, 9);
  const struct {
    QLocale Locale;
    QString Date, Time;
  } cases[] = {{QLocale::c(), "dd/MM/yyyy", "HH:mm:ss"},
               {QLocale(QLocale::English, QLocale::UnitedStates), "M/d/yyyy", "h:mm:ss AP"},
               {QLocale(QLocale::French, QLocale::France), "dd/MM/yyyy", "HH:mm:ss"},
               {QLocale(QLocale::German, QLocale::Germany), "dd.MM.yyyy", "HH:mm:ss"}};
  for (const auto& c : cases) {
    const FormatSettings fs = FormatSettings::FromLocale(c.Locale);
    SCOPED_TRACE(c.Locale.name().toStdString());
    EXPECT_EQ(fs.ShortDateFormat, c.Date);
    EXPECT_EQ(fs.LongTimeFormat, c.Time);
    EXPECT_EQ(QDate::fromString(date.toString(fs.ShortDateFormat), fs.ShortDateFormat), date);
    EXPECT_EQ(QTime::fromString(time.toString(fs.LongTimeFormat), fs.LongTimeFormat), time);
    // The short format carries no seconds, so 20:05:09 comes back as 20:05:00.
    EXPECT_EQ(QTime::fromString(time.toString(fs.ShortTimeFormat), fs.ShortTimeFormat),
              QTime(20, 5));
  }
}
