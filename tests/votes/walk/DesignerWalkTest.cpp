// Every window of the USSD designer and the votes as a user reaches it: from
// the signed-in home window's tiles and entries, through the lists' rows and
// buttons, each window checked for a text of its demo data.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

#include "apps/neighbours/VoteWindows.h"
#include "core/home/windows/DataRepeaterApplet.h"
#include "tests/support/apps/HomeWalkFixture.h"
#include "tools/platform-sim/UploadsRoute.h"
#include "ui_VoteCompetitionsTab.h"
#include "votes/competitions/windows/VoteCompetitionsTab.h"
#include "votes/windows/VoteWindowEntries.h"

namespace zr::votes {
namespace {

using test::ChooseThenClick;
using test::Click;
using test::DoubleClickRow;
using test::TabThenClick;
using test::TWalkStep;

// The vote editor's competitions tab on the first games type: the first
// competition of the vote service chosen, then the button clicked.
std::function<void(QWidget&)> CompetitionThenClick(const char* button) {
  // The button name is captured as a pointer, so it has to outlive the returned function. The
  // callers pass string literals, which do.
  return [button](QWidget& editor) {
    auto* tab = editor.findChild<TVoteCompetitionsTab*>();
    // Leaving without a click is enough to be noticed: the next window of the path is then not
    // opened from here.
    if (!tab) return;
    if (auto* tabs = editor.findChild<QTabWidget*>(QStringLiteral("TabControlMain")))
      tabs->setCurrentWidget(editor.findChild<QWidget*>(QStringLiteral("TabCompetitions")));
    tab->Form().ListBoxGamesType->setCurrentRow(0);
    // The lists arrive some time after the games type is chosen. Selecting a row before the load
    // has ended and filled the list would select nothing.
    if (!test::WaitUntil([tab] { return !tab->Busy() && tab->Lists().Selected.Size() > 0; }))
      return;
    tab->Form().ListBoxCompetitionsSelected->setCurrentRow(0);
    Click(button)(editor);
  };
}

// The places on the home window where a walk can begin. HomeClick turns each value into the click.
enum class THomeClick { ShopDetails, SurveyList, Votes, Simulate, Settings };

// One walk: the first click on the home window and the windows that follow. Each step gives a
// window's class, a text it must show and the action that leads on; the last window of a path
// needs no action.
struct TWalkCase {
  const char* Name;
  THomeClick Start;
  std::vector<TWalkStep> Path;
};

// The vote editor reached as a user does: the votes' application, its vote.
std::vector<TWalkStep> ToVoteEditor(std::function<void(QWidget&)> next) {
  // Counts rows from 0, so this opens the fourth application.
  return {{"zr::apps::TUssdFolders", "Market day votes", ChooseThenClick(3, "BOpen")},
          // The vote service's list hides "Edit": a double click on the row opens the vote.
          {"zr::apps::TUssdList", "Best product", DoubleClickRow(0)},
          {"zr::votes::TUssdVoteForm", "Vote for the product of the month", std::move(next)}};
}

std::vector<TWalkStep> Then(std::vector<TWalkStep> path, std::vector<TWalkStep> more) {
  // Both lists are taken by value, so the steps can be moved out of `more`, while the caller's
  // path stays whole and can begin several walks.
  for (TWalkStep& step : more) path.push_back(std::move(step));
  return path;
}

// `upload` is the file the files' upload picks.
std::vector<TWalkCase> Cases(const std::function<void(QWidget&)>& upload) {
  // The long way to a competition's matches is built once and shared by the matches, odds and
  // match events walks. The tickets have their own, which differs in the last button.
  const std::vector<TWalkStep> matches = ToVoteEditor(CompetitionThenClick("BThisMatches"));
  const std::vector<TWalkStep> tickets = ToVoteEditor(CompetitionThenClick("BAllTickets"));
  return {
      {"application details",
       THomeClick::ShopDetails,
       {{"zr::apps::TUssdFolderForm", "ZR-APP-901", {}}}},
      {"version",
       THomeClick::ShopDetails,
       {{"zr::apps::TUssdFolderForm", "ZR-APP-901", TabThenClick("BNewVersion")},
        {"zr::apps::TAppVersion", "First release", {}}}},
      {"activation",
       THomeClick::ShopDetails,
       {{"zr::apps::TUssdFolderForm", "ZR-APP-901", TabThenClick("BNewActivation")},
        {"zr::apps::TAppActivation", "25000", {}}}},
      {"application files",
       THomeClick::ShopDetails,
       {{"zr::apps::TUssdFolderForm", "ZR-APP-901", TabThenClick("BList")},
        {"zr::apps::TAccountAppletFiles", "Our logo", {}}}},
      {"inquiry editor",
       THomeClick::SurveyList,
       {{"zr::apps::TUssdList", "Customer care", ChooseThenClick(0, "BEdit")},
        {"zr::apps::inquiry::TUssdForm", "Answers for our customers", {}}}},
      {"billing",
       THomeClick::SurveyList,
       {{"zr::apps::TUssdList", "Customer care", ChooseThenClick(0, "BEdit")},
        {"zr::apps::inquiry::TUssdForm", "Answers for our customers", TabThenClick("BBillingList")},
        {"zr::apps::TZRServicesBillingList", "Premium", ChooseThenClick(0, "BEdit")},
        {"zr::apps::TZRServicesBilling", "08:00:00", {}}}},
      {"inquiry statistics",
       THomeClick::SurveyList,
       {{"zr::apps::TUssdList", "Customer care", ChooseThenClick(0, "BStatistics")},
        {"zr::votes::TInquiryStatistics", "Customer care", {}}}},
      {"terminal", THomeClick::Simulate, {{"zr::apps::terminal::TPhoneUSSD", "*802#", {}}}},
      {"applications", THomeClick::Votes, {{"zr::apps::TUssdFolders", "Market day votes", {}}}},
      {"vote editor", THomeClick::Votes, ToVoteEditor({})},
      {"vote statistics",
       THomeClick::Votes,
       {{"zr::apps::TUssdFolders", "Market day votes", ChooseThenClick(3, "BOpen")},
        {"zr::apps::TUssdList", "Best product", ChooseThenClick(0, "BStatistics")},
        {"zr::votes::TVoteStatistics", "Shoes", {}}}},
      {"access codes",
       THomeClick::Settings,
       {{"zr::core::home::TAccountSettings", "My Access Codes", Click("TextUssdCodes")},
        {"zr::apps::TUssdListCodes", "*811#", {}}}},
      {"alerts",
       THomeClick::Settings,
       {{"zr::core::home::TAccountSettings", "Alerts  Events", Click("TextSMS")},
        {"zr::apps::alerts::TSMSSettings", "On new sale", {}}}},
      {"cash collect",
       THomeClick::Settings,
       {{"zr::core::home::TAccountSettings", "Cash Collect Service", Click("TextCashCollect")},
        {"zr::apps::TUssdList", "Cash", Click("BAdd")},
        {"zr::apps::TCashCollectForm", "Operator*", {}}}},
      {"files upload",
       THomeClick::ShopDetails,
       {{"zr::apps::TUssdFolderForm", "ZR-APP-901", TabThenClick("BList")},
        {"zr::apps::TAccountAppletFiles", "Our logo", upload},
        {"zr::apps::TAccountFilesMultiUpload", "1 / 1", {}}}},
      {"matches", THomeClick::Votes,
       Then(matches, {{"zr::votes::TCompetitionMatches", "Lions", {}}})},
      {"odds", THomeClick::Votes,
       Then(matches, {{"zr::votes::TCompetitionMatches", "Lions", ChooseThenClick(0, "BOpen")},
                      {"zr::votes::TCompetitionMatchesOdds", "Double Chance", {}}})},
      {"match events", THomeClick::Votes,
       Then(matches, {{"zr::votes::TCompetitionMatches", "Lions", ChooseThenClick(0, "BEvents")},
                      {"zr::votes::TCompetitionMatchEvents", "S. Eto", {}}})},
      {"tickets", THomeClick::Votes,
       Then(tickets, {{"zr::votes::TCompetitionsTickets", "Bello", {}}})},
      {"ticket details", THomeClick::Votes,
       Then(tickets, {{"zr::votes::TCompetitionsTickets", "Bello", ChooseThenClick(1, "BOpen")},
                      {"zr::votes::TCompetitionsTicketsDetails", "Eagles", {}}})},
      {"ticket update", THomeClick::Votes,
       Then(tickets, {{"zr::votes::TCompetitionsTickets", "Bello", ChooseThenClick(0, "BUpdate")},
                      {"zr::votes::TTicketUpdate", "T1", {}}})},
  };
}

class DesignerWalkTest : public test::HomeWalkTest {
 protected:
  void SetUp() override {
    // The base comes first because the simulation it provides is used by the calls below.
    HomeWalkTest::SetUp();
    // The designer's windows open vote windows through this registration, so it must be in place
    // before a walk reaches one.
    apps::neighbours::SetVoteWindows(std::make_shared<TVoteWindows>());
    // A failed registration ends the set-up here and fails the test, so no walk runs without the
    // upload route.
    ASSERT_TRUE(sim::RegisterUploads(Sim(), ZR_SIM_DEMO_DATA));
    // Pictures are then requested from the simulation too.
    core::Login().SetActiveHostImages(Sim().HostPort());
  }
  // The upload's file picker answers with a small picture; the uploader's
  // close is confirmed.
  std::function<void(QWidget&)> PickThenUpload() {
    // The function uses the fixture's folder and dialogs through `this`, so it may only run while
    // the test is running.
    return [this](QWidget& files) {
      QFile file(QDir(dir.path()).filePath(QStringLiteral("banner.png")));
      // A picture's first bytes: the platform refuses a ".png" that is none.
      QByteArray data(64, 'z');
      // The first 8 of the 64 bytes are exchanged for the PNG signature and the length stays 64.
      // The explicit length avoids having the text's end looked for.
      data.replace(0, 8, QByteArray("\x89PNG\r\n\x1A\n", 8));
      if (file.open(QIODevice::WriteOnly)) file.write(data);
      // Closing writes the buffered bytes out, so the upload finds the complete file.
      file.close();
      // The answers are queued before the click, because the click is what makes the dialogs ask
      // for them.
      Dialogs().QueueOpenFileNames({file.fileName()});
      Dialogs().QueueSelectAction(true);
      Click("BLoadImage")(files);
    };
  }
  void TearDown() override {
    // Takes back the registration from SetUp, so that a later test does not find these windows
    // still registered.
    apps::neighbours::SetVoteWindows({});
    HomeWalkTest::TearDown();
  }
  // The folder and the picture in it are deleted together with the fixture.
  QTemporaryDir dir;
  std::function<void()> HomeClick(THomeClick click) {
    // The first two tiles are taken without a range check, so the home window must be open with at
    // least two before this is called.
    core::home::TDataRepeaterApplet* shop = home->Applets()[0];
    core::home::TDataRepeaterApplet* survey = home->Applets()[1];
    switch (click) {
      case THomeClick::ShopDetails:
        return [shop] { shop->AppletEdit(); };
      case THomeClick::SurveyList:
        return [survey] { survey->AppletOpen(); };
      case THomeClick::Simulate:
        return [survey] { survey->AppletSimulate(); };
      case THomeClick::Settings:
        // The button is looked up when the function runs, not when it is made.
        return [this] { Child<QPushButton>(home.get(), "LabelSettings")->click(); };
      case THomeClick::Votes:
        return [this] { Child<QPushButton>(home.get(), "TextVotes")->click(); };
    }
    // Every value of the enum returns above; this satisfies the compiler and yields an empty
    // function for any other value.
    return {};
  }
};

TEST_F(DesignerWalkTest, EveryWindowOpensFromHomeWithItsDemoTexts) {
  OpenHome();
  // Stops the test here if tiles are missing, since HomeClick would otherwise read past the end of
  // the list.
  ASSERT_GE(home->Applets().size(), 2u);
  // As the sign-in leaves it: the activation price is asked in this currency.
  core::Login().Identity.Edit([](core::TSessionIdentity& id) { id.DefaultCurrency = "XAF"; });
  // The walks run one after another from the same home window. A failure is reported with its name
  // and does not keep the others from running.
  for (const TWalkCase& walk : Cases(PickThenUpload())) {
    QStringList expected;
    // The path's window classes are the expected result. As Walk's list is compared with them in
    // order, a difference shows at which window the path broke off.
    for (const TWalkStep& step : walk.Path) expected << QString::fromLatin1(step.Window);
    EXPECT_EQ(Walk(HomeClick(walk.Start), walk.Path), expected) << walk.Name;
  }
}

}  // namespace
}  // namespace zr::votes
