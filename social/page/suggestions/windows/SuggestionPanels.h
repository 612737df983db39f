// The page's three suggestion tabs (people, groups, pages): loads guarded
// one at a time per list, rows kept for the sign-in session and excluded
// from the next load while shown.
#pragma once

#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "social/page/neighbours/SuggestionServices.h"
#include "social/page/suggestions/SuggestionLists.h"
#include "social/page/suggestions/windows/SuggestionRows.h"
#include "social/page/suggestions/windows/SuggestionStrip.h"

class QFrame;
class QPushButton;
class QScrollArea;
class QWidget;

namespace zr::social::page {

class TAccountSocialForm;

namespace suggestions {

class TSuggestionPanels final : public ISuggestionPanels {
 public:
  // The page when it exists; the lists load nothing before.
  explicit TSuggestionPanels(TFormLookup form);

  void LoadContactsSuggestions() override;
  void LoadGroupsSugestions() override;
  void LoadPagesSugestions() override;
  void LoadAccountsLinks() override {}
  void LoadLinksNotifs() override {}
  void HideLinksNotifsPreview() override {}
  std::vector<TReleasable> PageSuggestionRows() override { return {}; }

 private:
  struct TRow {
    QPointer<QWidget> Widget;
    qint64 ID = 0;
  };
  struct TList {
    TSuggestionKind Kind;
    const char* Box;
    std::vector<TRow> Rows;
    QPointer<TAccountSocialForm> LoadingOn;  // set while a load runs
    QPointer<TSuggestionStrip> Strip;
  };

  void Load(TList& list);
  void Loaded(TAccountSocialForm& form, TList& list, int session,
              const core::RequestResult& result);
  void AddPeople(QScrollArea* box, TList& list, const core::Reply& reply);
  void AddCircles(QScrollArea* box, TList& list, const core::Reply& reply);
  void ShowStrip(QScrollArea* box, TList& list, int count, TSuggestionStrip::TCards cards);
  void AddRow(QScrollArea* box, TList& list, QFrame* row, qint64 id);
  void EnsureMore(QScrollArea* box, TList& list);
  void ForgetEndedSession();

  TFormLookup form_;
  int session_ = -1;
  std::array<TList, 3> lists_;
};

}  // namespace suggestions
}  // namespace zr::social::page
