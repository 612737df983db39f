// Gives a test a private, empty local data folder, selected through ZR_DATA_DIR.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace zr::test {

class TempDataDir {
 public:
  TempDataDir();
  ~TempDataDir();
  TempDataDir(const TempDataDir&) = delete;
  TempDataDir& operator=(const TempDataDir&) = delete;

  QString path() const { return dir_.path(); }
  QString filePath(const QString& name) const { return dir_.filePath(name); }

 private:
  QTemporaryDir dir_;
  QByteArray previous_;
  bool hadPrevious_ = false;
};

// Fixture form: every test of the suite runs with its own data folder.
class DataDirTest : public ::testing::Test {
 protected:
  TempDataDir dataDir;
};

}  // namespace zr::test
