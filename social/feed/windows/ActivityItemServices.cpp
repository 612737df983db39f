// Binds an item's services to the session; read when the item is made.
#include "social/feed/windows/ActivityItemServices.h"

#include <QCoreApplication>
#include <QThreadPool>

#include "core/login/Login.h"
#include "core/threads/SocialRecordsThread.h"

namespace zr::social::feed {

TActivityItemServices SessionActivityServices(core::TLogin& session) {
  TActivityItemServices services;
  services.Viewer = [&session] {
    const core::TSessionIdentity identity = session.Identity.Get();
    TActivityViewer viewer;
    viewer.AccountID = identity.AccountID;
    viewer.UserID = identity.UserID;
    viewer.UserProfileImageID = identity.UserProfileImageID;
    viewer.UserGender = identity.UserGender;
    viewer.ActivitiesAlbumID = identity.ActivitiesAlbumID;
    viewer.Now = QDateTime::currentDateTime();
    viewer.Format = settings::Regional();
    return viewer;
  };
  services.Pictures = core::home::ImageServicePictures();
  services.LoadSocialRecords = [&session](std::shared_ptr<core::TSocialRecords> records) {
    QThreadPool::globalInstance()->start([&session, records] {
      core::TSocialRecordsThread(session, records.get()).run();
      // Queued after the thread's report, so the record outlives its delivery.
      QMetaObject::invokeMethod(
          QCoreApplication::instance(), [records] {}, Qt::QueuedConnection);
    });
  };
  return services;
}

}  // namespace zr::social::feed
