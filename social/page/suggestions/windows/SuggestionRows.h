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

// A strip's cards ask larger pictures than a tab's rows.
enum class TSuggestionShape { Row, Card };

// "Add": a relation request from a personal viewer; the row hides once sent.
// A person's picture, name and common relations open its page.
QFrame* NewPersonRow(QWidget* parent, const TPersonSuggestion& person, const TFormLookup& form,
                     TSuggestionShape shape = TSuggestionShape::Row);
// "Join" (the row hides; a failed exchange brings it back) or "Subscribe",
// with the members' pictures. A group's row opens its feed on the page, a
// page's picture and name open the page.
QFrame* NewCircleRow(QWidget* parent, const TCircleSuggestion& circle, TSuggestionKind kind,
                     const TFormLookup& form);

}  // namespace zr::social::page::suggestions
