// A styler's completion words, prepared on QScintilla's worker thread, and the styler's release.
#pragma once

#include <Qsci/qsciapis.h>

#include <QStringList>
#include <memory>

class QsciLexer;

namespace zr::runtime::editor {

// The preparation's thread reads its styler, so it must end before the styler goes; QScintilla
// stops one still running by waiting half a second for its thread, then killing it, which aborts
// the program. A styler is therefore never deleted while its words are prepared.
class TStylerWords final : public QsciAPIs {
  Q_OBJECT

 public:
  explicit TStylerWords(QsciLexer* styler);

  // The completion words become `words`: prepared now, or right after the preparation running.
  void Prepare(const QStringList& words);
  bool Preparing() const { return preparing_; }

 signals:
  // No preparation runs any more.
  void Settled();

 private:
  void Finished();

  bool preparing_ = false;
  bool again_ = false;
};

// Deletes the styler now or, while its words are prepared, once they are; its preparation owns it
// until then, so a window may let go of it at any time without waiting.
void ReleaseStyler(std::unique_ptr<QsciLexer> styler);

}  // namespace zr::runtime::editor
