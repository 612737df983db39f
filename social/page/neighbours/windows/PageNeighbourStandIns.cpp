// Stand-ins of the feed, the publication viewer, the relations entries, the
// notification centre, the messenger, the emotions and the mail import.
#include "social/page/neighbours/windows/PageNeighbourStandIns.h"

#include <QMessageBox>
#include <QTimer>

#include "social/page/neighbours/windows/EmotionBoardStandIn.h"
#include "social/page/neighbours/windows/FeedRowStandIns.h"

namespace zr::social::page {
namespace {

// A window that only names the class it stands for.
void ShowClassName(const QString& className) {
  // The box is modal: exec runs its own event loop and returns when the user closes it, so the
  // calling method gives its result only then. Timers and other events can run meanwhile.
  QMessageBox box(QMessageBox::Information, className, className);
  box.exec();
}

// Accepts the feed calls and does nothing, so the page can call them without first checking for a
// missing entry.
class TFeedStandIn final : public IFeedActions {
 public:
  void LoadActivitiesList(int, int) override {}
  void LoadActivitiesListNew() override {}
  void LoadActivitiesListMore() override {}
  void DisPlayActivities() override {}
  void DisplayNewActivities() override {}
  void ResizePanelActivities() override {}
  void RepositionActivityDiv() override {}
  void PostPublish() override {}
  void PostPublishLinkLoadImage() override {}
  void CompleteMediaUpload() override {}
};

// Commenting shows a box that is already closed when the call returns, which is why Visible can
// answer false at all times.
class TViewerStandIn final : public IPublicationViewer {
 public:
  void CommentZRProduct(qint64, qint64, int) override { ShowClassName("TZRComments"); }
  void NextPicture() override {}
  void PreviousPicture() override {}
  bool Visible() const override { return false; }
  void Close() override {}
};

// Each entry that stands for a dialog shows its class name and then answers as if the user had
// left without doing anything. NewGroup is inherited and calls LoadGroupInfos with 0, so it shows
// the same box and also returns false.
class TRelationsStandIn final : public IRelationsServices {
 public:
  bool LoadGroupInfos(qint64) override {
    ShowClassName("TNewSocialGroup");
    return false;
  }
  bool LoadGroupMembers(qint64) override {
    ShowClassName("TZRGroupMembers");
    return false;
  }
  void PresetGroupMemberFilters(const TGroupMemberFilters&) override {}
  int LoadRequest(qint64, qint64, qint64, qint64, const QString&, bool) override {
    ShowClassName("TZRMessengerFriendRequest");
    // Reports the request as left, which the interface keeps apart from 0, a refusal.
    return -1;
  }
  bool SelectZRUsersNonCommon(qint64, qint64, QStringList& UsersIDs, int) override {
    ShowClassName("TZRUsersSelect");
    // Empties the caller's list, so that identifiers it held before the call cannot be taken for a
    // selection.
    UsersIDs.clear();
    return false;
  }
  QString GetRecordedAudio() override {
    ShowClassName("TMediaCapture");
    return {};
  }
};

// Answers as a centre with nothing to show: no panel to place in the header, no callout, no key
// taken. Callers must expect the null panel.
class TNotificationsStandIn final : public INotificationCentre {
 public:
  QWidget* PanelNotification() override { return nullptr; }
  bool CalloutVisible() const override { return false; }
  void HideCallout() override {}
  bool FormKeyDown(int) override { return false; }
  void ImageZRFlowClick() override { ShowClassName("TZRNotifications"); }
  void MoreCircleAlerts() override {}
  // No centre, no circle rows: the page keeps asking, as it would for an empty list.
  int SocialCountOldR0() const override { return 0; }
  void StopActivityPreview() override {}
  void LoadSocialCounts() override {}
  void LoadInvitationCounts() override {}
  void SalesCount() override {}
  void ChatCount() override {}
  void ClearForRelease() override {}
  void ReleaseNotificationRows() override {}
  void HideListRows() override {}
  void ActivityPreviewClosed(int) override {}
};

// Has no contacts, chat groups or phone. The lists read after a load come from the interface's
// defaults, which return empty vectors.
class TMessengerStandIn final : public IPageMessenger {
 public:
  void SetChatPolling(qint64, bool) override {}
  bool OpenPhone() override {
    ShowClassName("TZRSIPPhone");
    return false;
  }
  QWidget* PhonePanel() override { return nullptr; }
  bool PhoneKeyDown(int) override { return false; }
  // Nothing sent: the loads end at once with nothing loaded.
  void LoadMessengerContacts(TDone done) override { Later(std::move(done)); }
  void MessengerChatsGroups(TDone done) override { Later(std::move(done)); }
  // The records passed in are left untouched, so the presence they already hold stays as it is
  // after the reported end.
  void MessengerUsersStatus(std::vector<TMessengerContact*>, std::vector<TMessengerChatGroup*>,
                            TDone done) override {
    Later(std::move(done));
  }

 private:
  // Reports success through the event loop instead of from within the load, so the caller finishes
  // its own step before the callback runs. An empty callback is skipped, as calling one would
  // throw.
  static void Later(TDone done) {
    // No context object is given, so destroying the caller does not cancel the call; whatever the
    // callback captures must still be valid when it runs. The timer needs an event loop in the
    // calling thread.
    if (done) QTimer::singleShot(0, [done = std::move(done)] { done(true); });
  }
};

// The loads have no effect and the row list is empty, so a picture release finds nothing to
// release here. PageCreated keeps its empty default.
class TSuggestionsStandIn final : public ISuggestionPanels {
 public:
  void LoadContactsSuggestions() override {}
  void LoadGroupsSugestions() override {}
  void LoadPagesSugestions() override {}
  void LoadAccountsLinks() override {}
  void LoadLinksNotifs() override {}
  void HideLinksNotifsPreview() override {}
  std::vector<TReleasable> PageSuggestionRows() override { return {}; }
};

// Shows the class name whichever tab and texts are passed, then returns with nothing imported.
class TMailImportStandIn final : public IMailContactsImport {
 public:
  void ShowImport(TMailTab, const QString&, const QString&) override {
    ShowClassName("TMailsContactImport");
  }
};

// Nothing of these windows exists yet, so none is ever shown.
class TPageWindowStandIn final : public IPageWindow {
 public:
  bool Visible() const override { return false; }
  void Close() override {}
};

}  // namespace

// Fills every entry of the set, so callers find no missing service. It only builds the set:
// nothing is registered until the result is passed to SetPageNeighbours or a scoped holder, and
// each call makes new objects.
TPageNeighbours PageNeighbourStandIns() {
  TPageNeighbours services;
  services.Feed = std::make_shared<TFeedStandIn>();
  services.Viewer = std::make_shared<TViewerStandIn>();
  services.Relations = std::make_shared<TRelationsStandIn>();
  services.Notifications = std::make_shared<TNotificationsStandIn>();
  services.Messenger = std::make_shared<TMessengerStandIn>();
  services.Emotions = EmotionBoardStandIn();
  services.MailImport = std::make_shared<TMailImportStandIn>();
  services.Rows = FeedRowStandIns();
  services.Suggestions = std::make_shared<TSuggestionsStandIn>();
  // One object can serve all four window entries because it holds no state; an implementation that
  // remembers being open would need one object for each.
  auto window = std::make_shared<TPageWindowStandIn>();
  services.SocialActors = window;
  services.AccountPhotos = window;
  services.AccountSettingsDetails = window;
  services.AccountPhotosGroupImages = window;
  return services;
}

}  // namespace zr::social::page
