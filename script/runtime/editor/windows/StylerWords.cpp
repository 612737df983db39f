// A styler's completion words and the styler's release once no preparation of them runs.
#include "script/runtime/editor/windows/StylerWords.h"

#include <Qsci/qscilexer.h>

namespace zr::runtime::editor {

TStylerWords::TStylerWords(QsciLexer* styler) : QsciAPIs(styler) {
  connect(this, &QsciAPIs::apiPreparationFinished, this, &TStylerWords::Finished);
  connect(this, &QsciAPIs::apiPreparationCancelled, this, &TStylerWords::Finished);
}

void TStylerWords::Prepare(const QStringList& words) {
  // The worker prepares a copy: the list may change under it.
  clear();
  for (const QString& word : words) add(word);
  // QScintilla ignores a preparation asked for while one runs.
  if (preparing_) {
    again_ = true;
    return;
  }
  preparing_ = true;
  prepare();
}

void TStylerWords::Finished() {
  preparing_ = again_;
  again_ = false;
  if (preparing_) return prepare();
  emit Settled();
}

void ReleaseStyler(std::unique_ptr<QsciLexer> styler) {
  auto* words = styler ? qobject_cast<TStylerWords*>(styler->apis()) : nullptr;
  if (!words || !words->Preparing()) return;
  QObject::connect(words, &TStylerWords::Settled, styler.release(), &QObject::deleteLater);
}

}  // namespace zr::runtime::editor
