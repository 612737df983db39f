// A session's first suggestion reply as a horizontal strip of cards in the
// feed: titled, closable, four cards at a time as the user nears its end.
#pragma once

#include <QFrame>
#include <variant>
#include <vector>

#include "social/page/suggestions/windows/SuggestionRows.h"

class QLabel;
class QScrollArea;
class QHBoxLayout;

namespace zr::social::page::suggestions {

class TSuggestionStrip final : public QFrame {
  Q_OBJECT

 public:
  using TCards = std::variant<std::vector<TPersonSuggestion>, std::vector<TCircleSuggestion>>;
  TSuggestionStrip(QWidget* parent, TSuggestionKind kind, int count, TCards cards,
                   TFormLookup form);

  int CardsShown() const { return shown_; }
  int CardsTotal() const;
  // Adds the next four cards.
  void BuildList();
  // The "X".
  void CloseClick();

 private:
  void Scrolled(int position);

  TSuggestionKind kind_;
  TCards cards_;
  TFormLookup form_;
  QScrollArea* box_ = nullptr;
  QHBoxLayout* row_ = nullptr;
  int shown_ = 0;
  bool stepPending_ = false;
};

}  // namespace zr::social::page::suggestions
