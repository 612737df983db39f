// Filter choices of the seller lists.
#include "market/catalogue/SellerChoices.h"

#include "core/login/Login.h"
#include "core/services/ProductServices.h"

namespace zr::market {
namespace {

// Collects the filter choices a seller list asks for, one bit of the mask per list. Three of the
// four lists go through a session loader and are then copied out of the session's reference lists;
// products are filled straight by their service call. The load runs while this function's first
// argument is evaluated, so the lists read in its body are already up to date.
TSellerChoice FromSession(bool fresh, core::TRefList items, core::TRefList ids) {
  const core::TReferenceLists& lists = core::Login().ReferenceLists;
  return {lists.Get(items), lists.Get(ids), fresh};
}

}  // namespace

TSellerChoices LoadSellerChoices(unsigned kinds) {
  core::TLogin& session = core::Login();
  TSellerChoices c;
  if (kinds & kChooseProducts) {
    TSellerChoice products;
    // A negative result leaves Products without a value, so the caller can tell a failed request
    // from an empty list.
    if (core::services::GetProductsFromText(products.Items, products.IDs, nullptr, {}, true,
                                            false) >= 0)
      c.Products = std::move(products);
  }
  if (kinds & kChooseFamilies)
    c.Families =
        FromSession(session.LoadProductsFamillies(true, {}, false),
                    core::TRefList::ProdFamilliesUsed, core::TRefList::ProdFamilliesIDUsed);
  // The same list is passed twice because a category's name also serves as its identifier.
  if (kinds & kChooseCategories)
    c.Categories =
        FromSession(session.LoadProductsCategories(true, {}, false),
                    core::TRefList::ProdCategoriesUsed, core::TRefList::ProdCategoriesUsed);
  if (kinds & kChoosePublications)
    c.Publications = FromSession(session.LoadAccountPubs(true, false),
                                 core::TRefList::AccountPubsAll, core::TRefList::AccountPubsIDAll);
  return c;
}

}  // namespace zr::market
