// Test entry: one QApplication on an offscreen 1280x1024 screen, then GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZR_TEST_SCREEN_CONFIG);
  // Tests pin the locale; the regional-settings object decides what code sees.
  QLocale::setDefault(QLocale::c());
  qputenv("TZ", "UTC");
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
