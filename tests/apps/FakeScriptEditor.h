// A script editor that records what a window hands it and answers the modal
// show from a queue, installed as the process's editor for a test's life.
#pragma once

#include <deque>
#include <optional>

#include "script/runtime/editor/ScriptEditor.h"

namespace zr::test {

class FakeScriptEditor final : public runtime::editor::IScriptEditor {
 public:
  FakeScriptEditor() { runtime::editor::SetScriptEditor(this); }
  ~FakeScriptEditor() override { runtime::editor::SetScriptEditor(nullptr); }

  void SetScriptText(const QString& text) override { text_ = text; }
  QString ScriptText() const override { return text_; }
  void SetStyler(runtime::editor::TEditorStyler chosen) override { styler = chosen; }
  void SetHeader(const QString& text) override { header = text; }
  // The user's edit: the memo takes `edited`; validated as queued.
  bool ShowModalValidated() override {
    ++shows;
    shownText = text_;
    if (answers.empty()) return false;
    auto [validated, edited] = answers.front();
    answers.pop_front();
    text_ = edited;
    return validated;
  }

  void Queue(bool validated, const QString& edited) { answers.push_back({validated, edited}); }

  std::optional<runtime::editor::TEditorStyler> styler;
  QString header, shownText;
  int shows = 0;

 private:
  QString text_;
  std::deque<std::pair<bool, QString>> answers;
};

}  // namespace zr::test
