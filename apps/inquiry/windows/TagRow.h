// The phone tags of a scroll box: one clearing edit per tag of the model,
// made on demand and hidden, never freed, when the tag goes.
#pragma once

#include <QObject>
#include <vector>

#include "apps/inquiry/InquiryLists.h"

class QLineEdit;
class QScrollArea;

namespace zr::apps::inquiry {

class TTagRow final : public QObject {
  Q_OBJECT

 public:
  TTagRow(TPhoneTags& tags, QScrollArea* box, QObject* parent = nullptr);

  // Edits made for new tags, hidden for hidden ones; the box scrolls to its end.
  void Refresh();
  const std::vector<QLineEdit*>& Edits() const { return edits_; }

 private:
  TPhoneTags& tags_;
  QScrollArea* box_;
  std::vector<QLineEdit*> edits_;
};

}  // namespace zr::apps::inquiry
