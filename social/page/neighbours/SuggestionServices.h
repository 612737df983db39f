// What the suggestions and linked-accounts panels give the rest of the
// page: their loads, and the page suggestion rows' pictures for the
// picture release.
#pragma once

#include <vector>

#include "social/page/neighbours/FeedServices.h"

class QWidget;

namespace zr::social::page {

class ISuggestionPanels {
 public:
  virtual ~ISuggestionPanels() = default;
  virtual void LoadContactsSuggestions() = 0;
  virtual void LoadGroupsSugestions() = 0;
  virtual void LoadPagesSugestions() = 0;
  virtual void LoadAccountsLinks() = 0;
  virtual void LoadLinksNotifs() = 0;
  // PanelLinksNotifsPreview hidden when the page scrolls.
  virtual void HideLinksNotifsPreview() = 0;
  virtual std::vector<TReleasable> PageSuggestionRows() = 0;
  // The page window was made: the panels take their controls in it.
  virtual void PageCreated(QWidget* page) { (void)page; }
};

}  // namespace zr::social::page
