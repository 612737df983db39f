// Test double of the social page's neighbouring services: records each call
// by name (with the feed's date bound), changes nothing.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "social/page/neighbours/PageNeighbours.h"

namespace zr::social::page {

// Plays the feed, the publication viewer and the notification centre with one object. Most calls
// only append a text to a shared list, while opening and closing the viewer switch a flag that
// Visible() reports, and a few calls leave no trace. RecordingServices puts the same recorder in
// all three places, so the order of calls between them is kept.
class TRecordingPageNeighbours final : public IFeedActions,
                                       public IPublicationViewer,
                                       public INotificationCentre {
 public:
  QStringList calls;
  bool viewerVisible = false;
  bool calloutVisible = false;
  int circleRowsShown = 0;

  // Compares whole entries, so Count("LoadActivitiesList") finds neither "LoadActivitiesListNew"
  // nor an entry that carries a date.
  int Count(const QString& name) const { return int(calls.count(name)); }

  void LoadActivitiesList(int year, int month) override {
    // Month first, unlike the parameters: LoadActivitiesList(2026, 12) is recorded as
    // "LoadActivitiesList 12/2026".
    calls << QStringLiteral("LoadActivitiesList %1/%2").arg(month).arg(year);
  }
  void LoadActivitiesListNew() override { calls << QStringLiteral("LoadActivitiesListNew"); }
  void LoadActivitiesListMore() override { calls << QStringLiteral("LoadActivitiesListMore"); }
  void DisPlayActivities() override { calls << QStringLiteral("DisPlayActivities"); }
  void DisplayNewActivities() override { calls << QStringLiteral("DisplayNewActivities"); }
  void ResizePanelActivities() override { calls << QStringLiteral("ResizePanelActivities"); }
  void RepositionActivityDiv() override {}
  void PostPublish() override { calls << QStringLiteral("PostPublish"); }
  void PostPublishLinkLoadImage() override { calls << QStringLiteral("PostPublishLinkLoadImage"); }
  void CompleteMediaUpload() override { calls << QStringLiteral("CompleteMediaUpload"); }
  void PostPublishLinkInfos(const QString& address) override {
    calls << QStringLiteral("PostPublishLinkInfos ") + address;
  }

  // This overload only marks the viewer visible; its arguments are not kept and openings does not
  // grow.
  void CommentZRProduct(qint64, qint64, int) override { viewerVisible = true; }
  // One entry per call of the TViewerOpening overload, in order; Close() leaves them in place.
  std::vector<TViewerOpening> openings;
  void CommentZRProduct(const TViewerOpening& opening) override {
    viewerVisible = true;
    openings.push_back(opening);
  }
  void NextPicture() override { calls << QStringLiteral("NextPicture"); }
  void PreviousPicture() override { calls << QStringLiteral("PreviousPicture"); }
  bool Visible() const override { return viewerVisible; }
  void Close() override { viewerVisible = false; }

  // Not owned: the test keeps the widget alive for as long as the page may ask for it.
  QWidget* notificationPanel = nullptr;
  QWidget* PanelNotification() override { return notificationPanel; }
  bool CalloutVisible() const override { return calloutVisible; }
  void HideCallout() override {
    // Cleared here as well as recorded, so a later CalloutVisible() answers false until a test
    // sets the flag again.
    calloutVisible = false;
    calls << QStringLiteral("HideCallout");
  }
  // Answers true for every key and leaves the key code out of the text, so a test can tell that a
  // key arrived but not which one.
  bool FormKeyDown(int) override {
    calls << QStringLiteral("CentreKey");
    return true;
  }
  void ImageZRFlowClick() override { calls << QStringLiteral("ImageZRFlowClick"); }
  void MoreCircleAlerts() override { calls << QStringLiteral("MoreCircleAlerts"); }
  int SocialCountOldR0() const override { return circleRowsShown; }
  void StopActivityPreview() override { calls << QStringLiteral("StopActivityPreview"); }
  void LoadSocialCounts() override { calls << QStringLiteral("LoadSocialCounts"); }
  void LoadInvitationCounts() override {}
  void SalesCount() override {}
  void ChatCount() override {}
  void ClearForRelease() override { calls << QStringLiteral("ClearForRelease"); }
  void ReleaseNotificationRows() override { calls << QStringLiteral("ReleaseNotificationRows"); }
  void HideListRows() override { calls << QStringLiteral("HideListRows"); }
  void ActivityPreviewClosed(int row) override {
    calls << QStringLiteral("ActivityPreviewClosed %1").arg(row);
  }
};

// Installs one recorder as the feed, viewer and notification centre.
inline TPageNeighbours RecordingServices(const std::shared_ptr<TRecordingPageNeighbours>& r) {
  // The places not assigned below keep their defaults; WithChrome can fill more of them from this
  // set.
  TPageNeighbours services;
  services.Feed = r;
  services.Viewer = r;
  services.Notifications = r;
  return services;
}

}  // namespace zr::social::page
