// The seller lists' filter boxes filled from loaded choices.
#pragma once

#include <QStringList>
#include <optional>

#include "market/catalogue/SellerChoices.h"

class QComboBox;

namespace zr::market {

// Refilled when the session loaded the list just now or the box is empty;
// `ids` keeps the identifiers of the items shown. The first item is chosen.
void FillChoiceBox(QComboBox* box, const std::optional<TSellerChoice>& choice, QStringList& ids);
// The identifier of the chosen item; empty for the first ("*") or none.
QString ChosenID(const QComboBox* box, const QStringList& ids);

}  // namespace zr::market
