// What the fuzz targets share: splitting an input into parts, a folder per
// run, and a property check that stops the run with the failing input.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A broken property is a crash to libFuzzer and a failure to the replayer.
#define ZR_FUZZ_CHECK(condition)                                                               \
  do {                                                                                         \
    if (!(condition)) {                                                                        \
      std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
      std::abort();                                                                            \
    }                                                                                          \
  } while (0)

namespace zr::fuzz {

inline QByteArray Bytes(const uint8_t* data, size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The input's parts between NUL bytes, so one input can hold several files.
inline QList<QByteArray> Parts(const uint8_t* data, size_t size) {
  return Bytes(data, size).split('\0');
}

// A fresh empty folder for one input, inside one private folder per process.
QString FreshFolder();

// Relative path -> content ("/" for folders, "@" for links) of a folder.
QList<QPair<QString, QByteArray>> Tree(const QString& folder);

}  // namespace zr::fuzz
