// Test entry: one QApplication on an offscreen 1280x1024 screen, then GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZR_TEST_SCREEN_CONFIG);
  // Tests pin the locale; the regional-settings object decides what code sees.
  QLocale::setDefault(QLocale::c());
  qputenv("TZ", "UTC");
  // No test writes into the real home folder: a test that sets no data
  // folder of its own gets this private one.
  QTemporaryDir dataDir;
  if (qEnvironmentVariableIsEmpty("ZR_DATA_DIR")) qputenv("ZR_DATA_DIR", dataDir.path().toUtf8());
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
