// One speech request on a thread of its own, which frees itself when speaking ends.
#pragma once

#include <QString>

namespace zr::runtime {

class TZRThreadedTTS final {
 public:
  // Starts at once; Volume and Rate are decimal texts, empty for the voice's own. Blocking
  // takes no part. A voice that is not installed speaks nothing.
  static void Create(const QString& ReadText, const QString& Voice, const QString& Volume,
                     const QString& Rate, const QString& Blocking, const QString& FileName);

 private:
  TZRThreadedTTS() = default;
};

}  // namespace zr::runtime
