// Test support for the suggestion tabs, the links panel and the suggestions
// to the shown account: the real panels as the page's suggestion service,
// the recorder in the chrome's other places.
#pragma once

#include <QThreadPool>

#include "social/page/suggestions/windows/SuggestionPanels.h"
#include "tests/social/page/windows/SocialPageFixture.h"
#include "tests/support/social/page/RecordingChromeNeighbours.h"

namespace zr::social::page {

class SuggestionServicesTest : public SocialPageTest {
 protected:
  void SetUp() override {
    SocialPageTest::SetUp();
    Install({});
  }
  void TearDown() override {
    Finish();
    scoped.reset();
    SocialPageTest::TearDown();
  }

  void Install(links::TLinksHooks hooks) {
    scoped.reset();
    panelsService = std::make_shared<suggestions::TSuggestionPanels>(
        [this]() -> TAccountSocialForm* { return &Form(); }, std::move(hooks));
    TPageNeighbours n = WithChrome(PageNeighbours(), chrome);
    n.Suggestions = panelsService;
    scoped = std::make_unique<TScopedPageNeighbours>(n);
  }
  // The pool's tasks and the reports they queue, a few rounds deep.
  static void Finish() {
    for (int i = 0; i < 3; ++i) {
      QThreadPool::globalInstance()->waitForDone();
      Settle();
    }
  }

  std::shared_ptr<TRecordingChromeNeighbours> chrome =
      std::make_shared<TRecordingChromeNeighbours>();
  std::shared_ptr<suggestions::TSuggestionPanels> panelsService;
  std::unique_ptr<TScopedPageNeighbours> scoped;
};

}  // namespace zr::social::page
