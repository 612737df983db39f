// The two "Suggest" buttons of a visited page: a new profile picture for
// the account or its user, and the visitor's relations or pages suggested
// to the shown person in one request (one at a time).
#pragma once

#include <QObject>
#include <QStringList>

#include "social/page/PageCodes.h"

class QLabel;
class QMenu;

namespace zr::social::page {
class TAccountSocialForm;
}

namespace zr::social::page::suggestions {

class TSuggestingMenu final : public QObject {
  Q_OBJECT

 public:
  explicit TSuggestingMenu(TAccountSocialForm& form);

  void BSuggestPhotoRightClick();
  void BSuggestPhotoLeftClick();
  void MenuItem1Click();
  void MenuItemRelationClick();
  void MenuItemPagesClick();

  // The dispatcher's side: code 26 and its failure.
  void StopIndicator();
  void Submitted(const TPageMessage& m);

 private:
  // Kind 1 relations, 2 pages.
  void ChooseAndSuggest(int kind);
  void DoSuggestions(int kind);
  void SuggestPhoto(bool account);
  QString HolderName() const;

  TAccountSocialForm& form_;
  QMenu* menu_ = nullptr;
  QLabel* indicator_ = nullptr;
  QStringList UsersIDs;
};

}  // namespace zr::social::page::suggestions
