// Deployment values, data folder resolution and regional number texts.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "platform/settings/ConfigSections.h"
#include "platform/settings/RegionalSettings.h"
#include "platform/settings/Settings.h"
#include "tests/support/TempDataDir.h"

using namespace zr::settings;

namespace {

void writeFile(const QString& path, const QByteArray& text) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text);
}

}  // namespace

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
  qputenv("ZR_IMAGEHOST", "env.example");
  EXPECT_EQ(s.Deployment("ImageHost"), "env.example");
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
  EXPECT_EQ(QFileInfo(chosen).permissions() & 0x0777, QFileDevice::Permissions(0x0700));
  // The parent made on the way is private too.
  EXPECT_EQ(QFileInfo(dataDir.filePath("chosen")).permissions() & 0x0777,
            QFileDevice::Permissions(0x0700));
}

TEST_F(SettingsTest, OneKeyWrittenInPlaceKeepsTheRestAndThePrivacy) {
  const QString ini = dataDir.filePath("sub/Config.ini");
  EXPECT_TRUE(ReadConfigSection(ini, "Parameters").isEmpty());
  EXPECT_TRUE(RemoveConfigValue(ini, "Parameters", "LastUser")) << "nothing to remove";
  ASSERT_TRUE(WriteConfigValue(ini, "Deployment", "ActiveHost", "h.example:80"));
  ASSERT_TRUE(WriteConfigValue(ini, "Parameters", "LastUser", "demo"));
  ASSERT_TRUE(WriteConfigValue(ini, "Parameters", "SaveSession", 0));
  EXPECT_EQ(ReadConfigSection(ini, "Parameters"),
            (QHash<QString, QString>{{"LastUser", "demo"}, {"SaveSession", "0"}}));
  ASSERT_TRUE(RemoveConfigValue(ini, "Parameters", "LastUser"));
  EXPECT_EQ(ReadConfigSection(ini, "Parameters").keys(), QStringList{"SaveSession"});
  EXPECT_EQ(ReadConfigSection(ini, "Deployment").value("ActiveHost"), "h.example:80");
  EXPECT_EQ(QFileInfo(ini).permissions() & 0x0777, QFileDevice::Permissions(0x0600));
}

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
  const FormatSettings saved = Regional();
  SetRegional(fr);
  EXPECT_EQ(Regional().DecimalSeparator, ',');
  SetRegional(saved);
}
