// The session's reference lists (currencies, countries, product families…):
// parallel string lists shared by the loaders, the windows and sign-out.
#pragma once

#include <QMutex>
#include <QStringList>
#include <QStringView>
#include <array>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace zr::core {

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
  Count_
};

using TRefListItems = std::vector<std::pair<TRefList, QStringList>>;

// A relation of the signed-in user, as presence alerts and chat windows get it.
struct TZRUserHeader {
  qint64 AccountID = 0;
  qint64 UserID = 0;
  qint64 AccountProfileImageID = 0;
  qint64 UserProfileImageID = 0;
  QString AccountHolderName;
  qint32 UserGender = 0;
  qint32 CallLineID = 0;
  qint64 ProfilesAlbumID = 0;
  qint64 ProfilesAlbumIDUsers = 0;
  qint64 ProfilesAlbumIDProducts = 0;
  QString SIPLocalEndPoint;
  QString SIPPublicEndPoint;
  qint32 ConnectionMediaID = 0;
  QString Value;
  QString Country;
  QString City;
};

// The relations and contacts list: its columns and one header per relation.
struct TRelations {
  static constexpr int kFieldsContacts = 30;
  int NBRelations = 0;
  std::array<QStringList, kFieldsContacts> FieldsContacts;
  std::vector<TZRUserHeader> ZRRelations;
};

class TReferenceLists final {
 public:
  QStringList Get(TRefList list) const;
  void Set(TRefList list, QStringList items);
  // Several lists replaced under one lock, so a reader never sees a name
  // list without its identifier list.
  void Publish(TRefListItems lists);
  bool IsEmpty(TRefList list) const;
  void Clear(std::initializer_list<TRefList> lists);
  void ClearAll();

  TRelations Relations() const;
  void SetRelations(TRelations relations);

 private:
  mutable QMutex mutex_;
  std::array<QStringList, size_t(TRefList::Count_)> lists_;
  TRelations relations_;
};

// A number in a reply slot as the platform writes it: optional blanks and
// sign before decimal digits, nothing after them; none when out of range.
std::optional<qint32> SlotToInt(QStringView text);
std::optional<qint64> SlotToInt64(QStringView text);

// The column in slot `column` whose row count is the number in slot
// `countSlot`; false when a slot is missing or the count is no number.
bool UnpackColumn(const QStringList& reply, int column, int countSlot, QStringList& out);

}  // namespace zr::core
