// The composer's engine behind the page's composer actions: the linked
// page's title and pictures, the preview picture, and the publication.
#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "social/feed/LinkPreview.h"

namespace zr::social::page {
class TAccountSocialForm;
}

namespace zr::social::feed {

class TPostComposerEngine final : public QObject {
  Q_OBJECT

 public:
  using TPageOf = std::function<page::TAccountSocialForm*()>;
  explicit TPostComposerEngine(TPageOf page);

  // ActionPostPublishLinkInfos: nothing while a fetch runs (its end fetches
  // the newest link).
  void PostPublishLinkInfos(const QString& address);
  // ActionPostPublishLinkLoadImage: the selected candidate, then the next ones.
  void PostPublishLinkLoadImage();
  // ActionPostPublish.
  void PostPublish();
  // The composer's voice note linked to the new activity.
  void CompleteMediaUpload();

 private:
  page::TAccountSocialForm* Page() const { return page_ ? page_() : nullptr; }
  void LinkInfosDone(const QString& address, TLinkInfos infos);
  void LinkImageDone(const QStringList& candidates, TLinkPicture picture);
  void Published(std::optional<qint64> NEng, int MediaType);

  TPageOf page_;
};

}  // namespace zr::social::feed
