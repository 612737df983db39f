// Filter boxes of the seller lists.
#include "market/catalogue/windows/SellerChoiceBoxes.h"

#include <QComboBox>

namespace zr::market {

// Keeps a box's items and its identifier list in step, so that the chosen index finds its
// identifier; index 0, the unfiltered entry, and -1 both give an empty one.
void FillChoiceBox(QComboBox* box, const std::optional<TSellerChoice>& choice, QStringList& ids) {
  if (choice && (choice->Fresh || box->count() == 0)) {
    box->clear();
    box->addItems(choice->Items);
    ids = choice->IDs;
  }
  box->setCurrentIndex(box->count() > 0 ? 0 : -1);
}

QString ChosenID(const QComboBox* box, const QStringList& ids) {
  const int index = box->currentIndex();
  return index > 0 && index < ids.size() ? ids[index] : QString();
}

}  // namespace zr::market
