// One suggestion as a row of a tab or a card of a strip, with its action.
#pragma once

#include <QFrame>
#include <functional>

#include "social/page/suggestions/SuggestionLists.h"

namespace zr::social::page {
class TAccountSocialForm;
}

namespace zr::social::page::suggestions {

using TFormLookup = std::function<TAccountSocialForm*()>;

// "Add": a relation request from a personal viewer; the row hides once sent.
// A person's or a page's picture and name open its page.
QFrame* NewPersonRow(QWidget* parent, const TPersonSuggestion& person, const TFormLookup& form);
// "Join" (the row hides; a failed exchange brings it back) or "Subscribe".
QFrame* NewCircleRow(QWidget* parent, const TCircleSuggestion& circle, TSuggestionKind kind,
                     const TFormLookup& form);

}  // namespace zr::social::page::suggestions
