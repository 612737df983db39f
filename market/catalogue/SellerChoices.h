// The seller lists' filter choices (products, families, categories,
// publications) loaded through the session's loaders on a pool thread; each
// list comes with its identifiers so a window never reads the session's
// lists again when it sends the chosen entry.
#pragma once

#include <QStringList>
#include <optional>

namespace zr::market {

struct TSellerChoice {
  QStringList Items;
  QStringList IDs;     // entry for entry with Items; the names for categories
  bool Fresh = false;  // the session loaded the list just now
};

enum TSellerChoiceKind : unsigned {
  kChooseProducts = 1,
  kChooseFamilies = 2,
  kChooseCategories = 4,
  kChoosePublications = 8,
};

struct TSellerChoices {
  std::optional<TSellerChoice> Products, Families, Categories, Publications;
};

// Every list is asked with its "*" entry first; products only when
// `kChooseProducts` is given (their request is sent every time).
TSellerChoices LoadSellerChoices(unsigned kinds);

}  // namespace zr::market
