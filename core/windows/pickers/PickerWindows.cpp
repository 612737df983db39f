// The pickers' owner.
#include "core/windows/pickers/PickerWindows.h"

#include "core/windows/pickers/AccountItemImageSelect.h"
#include "core/windows/pickers/AccountItemSelect.h"
#include "core/windows/pickers/AccountSearch.h"

namespace zr::core::windows {
namespace {

// Owns the picker windows, building each on its first request and returning the same one
// afterwards. The latest TPickerWindows made registers itself here, so that Current can find it
// without being passed a pointer.
TPickerWindows* current = nullptr;

}  // namespace

TPickerWindows::TPickerWindows(QObject* parent) : QObject(parent) {
  current = this;
}

TPickerWindows::~TPickerWindows() {
  // An older object going away must not unregister a newer one that has taken its place.
  if (current == this) current = nullptr;
}

TPickerWindows* TPickerWindows::Current() {
  return current;
}

TAccountSearch& TPickerWindows::AccountSearch() {
  // The window is built without a parent, so this pointer is its only owner.
  if (!accountSearch_) accountSearch_ = std::make_unique<TAccountSearch>();
  return *accountSearch_;
}

TAccountItemImageSelect& TPickerWindows::AccountItemImageSelect() {
  if (!itemImageSelect_) itemImageSelect_ = std::make_unique<TAccountItemImageSelect>();
  return *itemImageSelect_;
}

TAccountItemSelect& TPickerWindows::AccountItemSelect() {
  if (!itemSelect_) itemSelect_ = std::make_unique<TAccountItemSelect>();
  return *itemSelect_;
}

TPickerDialogs TPickerWindows::Dialogs() {
  TPickerDialogs dialogs;
  // The callbacks hold this object's address and must not be called after it is gone. Making them
  // builds no window; the first call does.
  dialogs.GetAccountName = [this](const QString& Initials) {
    return AccountSearch().GetAccountName(Initials);
  };
  dialogs.GetItemID = [this](int ItemType, const QString& TextInfosStr,
                             const QStringList* ItemsList, const QStringList* ItemsIDsList) {
    return AccountItemSelect().GetItemID(ItemType, TextInfosStr, ItemsList, ItemsIDsList);
  };
  return dialogs;
}

}  // namespace zr::core::windows
