// Tag edits mirror the model; typing changes the number saved, erasing hides.
#include "apps/inquiry/windows/TagRow.h"

#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

namespace zr::apps::inquiry {

// Keeps one line edit per tag, with an edit's place in edits_ equal to its tag's index. Typing
// goes straight into the model through SetText, and Refresh carries model changes back, so it has
// to run after tags are added or cleared.
TTagRow::TTagRow(TPhoneTags& tags, QScrollArea* box, QObject* parent)
    : QObject(parent), tags_(tags), box_(box) {
  box_->widget()->layout()->setAlignment(Qt::AlignTop);
}

void TTagRow::Refresh() {
  QWidget* body = box_->widget();
  const auto& tags = tags_.Tags();
  bool added = false;
  while (edits_.size() < tags.size()) {
    const int index = int(edits_.size());
    auto* edit = new QLineEdit(body);
    edit->setObjectName(QStringLiteral("EditTag%1").arg(index));
    edit->setClearButtonEnabled(true);
    // textEdited fires for user edits and not for setText, so the update in Refresh doesn't write
    // back into the model.
    connect(edit, &QLineEdit::textEdited, this, [this, index, edit](const QString& text) {
      tags_.SetText(index, text);
      if (!tags_.Tags()[size_t(index)].Visible) edit->hide();
    });
    body->layout()->addWidget(edit);
    edits_.push_back(edit);
    added = true;
  }
  for (size_t i = 0; i < tags.size(); ++i) {
    if (edits_[i]->text() != tags[i].Number) edits_[i]->setText(tags[i].Number);
    edits_[i]->setVisible(tags[i].Visible);
  }
  if (added) box_->verticalScrollBar()->setValue(box_->verticalScrollBar()->maximum());
}

}  // namespace zr::apps::inquiry
