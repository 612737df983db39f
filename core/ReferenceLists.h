// The session's reference lists (currencies, countries, product families…):
// parallel string lists shared by the loaders, the windows and sign-out.
#pragma once

#include <QMutex>
#include <QStringList>

#include <array>
#include <initializer_list>

namespace zr::core {

// Names the slots of one array of string lists guarded by one mutex. Each value serves directly as
// an array index, so the numbering must stay gapless from 0. Get hands out a copy, which later
// calls to Set or Clear leave unchanged.
enum class TRefList {
  CurrenciesAll,
  CurrenciesUsed,
  ProdFamilliesAll,
  ProdFamilliesUsed,
  ProdFamilliesIDAll,
  ProdFamilliesIDUsed,
  ProdCategoriesAll,
  ProdCategoriesUsed,
  AccountUsersAll,
  AccountUsersIDAll,
  AccountPubsAll,
  AccountPubsIDAll,
  AccountAlbumsDescriptionALL,
  AccountAlbumsDescriptionIDAll,
  CountriesAll,
  CountriesAllTelCodes,
  CountriesAllCurCodes,
  CountriesUsed,
  CountriesCodeAll,
  CountriesCodeUsed,
  BusinessSectorsAll,
  BusinessSectorsUsed,
  BusinessSectorsIDAll,
  BusinessSectorsIDUsed,
  AppsCategoriesIDs,
  AppsCategoriesIDsName,
  CRMFilesIDs,
  CRMFilesNames,
  APFoldersIDs,
  APFoldersNames,
  // Must stay last: its value is the number of lists and sizes the array.
  Count_
};

class TReferenceLists final {
 public:
  QStringList Get(TRefList list) const;
  void Set(TRefList list, QStringList items);
  bool IsEmpty(TRefList list) const;
  // Empties the named lists under a single lock, so no reader sees only some of them cleared.
  void Clear(std::initializer_list<TRefList> lists);
  void ClearAll();

 private:
  mutable QMutex mutex_;
  std::array<QStringList, size_t(TRefList::Count_)> lists_;
};

}  // namespace zr::core
