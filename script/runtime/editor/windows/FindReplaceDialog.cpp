// Find and replace over the code memo with QScintilla's own search.
#include "script/runtime/editor/windows/FindReplaceDialog.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace zr::runtime::editor {

// Builds one of two forms. In search mode replace_ stays null and the replace buttons are not
// made, and ReplaceOne and ReplaceAll test that pointer before doing anything.
TFindReplaceDialog::TFindReplaceDialog(QsciScintilla* memo, bool replace, QWidget* parent)
    : QDialog(parent), memo_(memo) {
  setWindowTitle(replace ? QStringLiteral("Replace") : QStringLiteral("Search"));
  auto* form = new QFormLayout(this);
  find_ = new QLineEdit(this);
  form->addRow(QStringLiteral("Find:"), find_);
  if (replace) {
    replace_ = new QLineEdit(this);
    form->addRow(QStringLiteral("Replace with:"), replace_);
  }
  matchCase_ = new QCheckBox(QStringLiteral("Match case"), this);
  form->addRow(matchCase_);
  auto* buttons = new QHBoxLayout;
  auto* next = new QPushButton(QStringLiteral("Find next"), this);
  next->setDefault(true);
  buttons->addWidget(next);
  connect(next, &QPushButton::clicked, this, [this] { FindNext(); });
  if (replace) {
    auto* one = new QPushButton(QStringLiteral("Replace"), this);
    auto* all = new QPushButton(QStringLiteral("Replace all"), this);
    buttons->addWidget(one);
    buttons->addWidget(all);
    connect(one, &QPushButton::clicked, this, [this] { ReplaceOne(); });
    connect(all, &QPushButton::clicked, this, [this] { ReplaceAll(); });
  }
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  buttons->addWidget(close);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  form->addRow(buttons);
  // findNext repeats the search that findFirst set up, so new text has to start again with
  // findFirst.
  connect(find_, &QLineEdit::textChanged, this, [this] { found_ = false; });
}

void TFindReplaceDialog::SetFindText(const QString& text) {
  find_->setText(text);
}

QString TFindReplaceDialog::FindText() const {
  return find_->text();
}

// The first call starts a wrapping search at the caret and later calls continue it. A miss clears
// found_, so the call after it starts afresh.
bool TFindReplaceDialog::FindNext() {
  if (find_->text().isEmpty()) return false;
  if (found_) {
    found_ = memo_->findNext();
  } else {
    found_ = memo_->findFirst(find_->text(), false, matchCase_->isChecked(), false, true);
  }
  return found_;
}

bool TFindReplaceDialog::ReplaceOne() {
  if (!replace_) return false;
  // Without a current match one is looked up first and then replaced in the same call.
  if (!found_ && !FindNext()) return false;
  memo_->replace(replace_->text());
  // The result tells whether another match follows, not whether a replacement was made.
  return FindNext();
}

// Returns the number of replacements, 0 in search mode or for an empty search text. The undo
// action around the loop lets one undo take them all back.
int TFindReplaceDialog::ReplaceAll() {
  if (!replace_ || find_->text().isEmpty()) return 0;
  int count = 0;
  memo_->beginUndoAction();
  // From the start, without wrapping, so a replacement holding the text cannot loop.
  bool found =
      memo_->findFirst(find_->text(), false, matchCase_->isChecked(), false, false, true, 0, 0);
  while (found) {
    memo_->replace(replace_->text());
    ++count;
    found = memo_->findNext();
  }
  memo_->endUndoAction();
  // The last search ran without wrapping, so FindNext must set up its own instead of continuing
  // this one.
  found_ = false;
  return count;
}

}  // namespace zr::runtime::editor
