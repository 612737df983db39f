// The runtime's log: category, text, importance and colour per entry, never removed.
#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <atomic>

namespace zr::runtime {

inline constexpr int kLogColorGreen = 32768;
inline constexpr int kLogColorRed = 255;

struct TLogEntry {
  QString Category;
  QString Data;
  QString Importance;  // decimal text
  QString Color;       // decimal text
};

class TLogStore {
 public:
  // Display switches: importance 1 to 5 is kept only while display and its level are on.
  std::atomic<int> LogsDisplay{0};
  std::atomic<int> LogsLevelAll{0};
  std::atomic<int> LogsLevel[5] = {0, 0, 0, 0, 0};

  // True when the entry was kept.
  bool LogObjectAdd(const QString& Category, const QString& Value, int Importance, int LogColor);

  int Count() const;
  // An empty entry past the end; safe while other threads append.
  TLogEntry Entry(int index) const;
  void Clear();

 private:
  bool Kept(int Importance) const;

  mutable QMutex mutex_;
  // The four parallel lists, always the same length.
  QStringList category_;
  QStringList data_;
  QStringList importance_;
  QStringList color_;
};

}  // namespace zr::runtime
