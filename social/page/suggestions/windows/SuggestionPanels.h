// The page's three suggestion tabs (people, groups, pages): loads guarded
// one at a time per list, rows kept for the sign-in session and excluded
// from the next load while shown. It also carries the links panel and the
// suggestions to the shown account, whose results share its codes.
#pragma once

#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "social/page/links/windows/LinksPanel.h"
#include "social/page/neighbours/SuggestionServices.h"
#include "social/page/suggestions/SuggestionLists.h"
#include "social/page/suggestions/windows/SuggestingMenu.h"
#include "social/page/suggestions/windows/SuggestionRows.h"
#include "social/page/suggestions/windows/SuggestionStrip.h"

class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;

namespace zr::social::page {

class TAccountSocialForm;

namespace suggestions {

class TSuggestionPanels final : public ISuggestionPanels {
 public:
  // The page when it exists; the lists load nothing before.
  explicit TSuggestionPanels(TFormLookup form, links::TLinksHooks linkHooks = {});

  void LoadContactsSuggestions() override;
  void LoadGroupsSugestions() override;
  void LoadPagesSugestions() override;
  void LoadAccountsLinks() override;
  void LoadLinksNotifs() override;
  void HideLinksNotifsPreview() override;
  // The page rows with their own picture, for the picture release.
  std::vector<TReleasable> PageSuggestionRows() override;
  void PageCreated(QWidget* page) override;

  links::TLinksPanel* Links() const { return links_; }
  TSuggestingMenu* Suggesting() const { return suggesting_; }

 private:
  struct TRow {
    QPointer<QWidget> Widget;
    qint64 ID = 0;
  };
  struct TList {
    TSuggestionKind Kind;
    const char* Box;
    int Code;
    std::vector<TRow> Rows;
    QPointer<TAccountSocialForm> LoadingOn;  // set while a load runs
    QPointer<TSuggestionStrip> Strip;
    QPointer<QLabel> Indicator;
    std::optional<core::Reply> Loaded;  // until its code displays it
  };

  // The page's panels made once per window, with the codes they answer.
  TAccountSocialForm* Attached();
  void Attach(TAccountSocialForm& form);
  void RegisterCodes(TAccountSocialForm& form);
  void Load(TList& list);
  void Loaded(TAccountSocialForm& form, TList& list, int session,
              const core::RequestResult& result);
  void StopIndicator(TList& list);
  void Display(TAccountSocialForm& form, TList& list);
  void AddPeople(QScrollArea* box, TList& list, const core::Reply& reply);
  void AddCircles(QScrollArea* box, TList& list, const core::Reply& reply);
  void ShowStrip(QScrollArea* box, TList& list, int count, TSuggestionStrip::TCards cards);
  void AddRow(QScrollArea* box, TList& list, QFrame* row, qint64 id);
  void EnsureMore(QScrollArea* box, TList& list);
  void ForgetEndedSession();

  TFormLookup form_;
  links::TLinksHooks linkHooks_;
  QPointer<TAccountSocialForm> attached_;
  QPointer<links::TLinksPanel> links_;
  QPointer<TSuggestingMenu> suggesting_;
  int session_ = -1;
  std::array<TList, 3> lists_;
};

}  // namespace suggestions
}  // namespace zr::social::page
