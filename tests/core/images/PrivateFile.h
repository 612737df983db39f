// Test support: a file only its owner may read and write.
#pragma once

#include <QFile>

namespace zr::test {

inline bool IsPrivateFile(const QString& path) {
  constexpr auto kOwner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                          QFileDevice::WriteUser;
  return QFile::exists(path) && QFile::permissions(path) == kOwner;
}

}  // namespace zr::test
