// "Application Details": creates or edits one application (record,
// pictures, version, activations) and opens its activation, version and
// external files windows.
#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "apps/folders/AppFolderRequests.h"
#include "core/home/windows/HomePictures.h"
#include "core/windows/BusyState.h"

class QLabel;
class QTableWidget;

namespace Ui {
class TUssdFolderForm;
}

namespace zr::apps {

class TFormSnapshot;

struct TUssdFolderFormOpeners {
  std::function<bool(qint64 AppID)> Activation;   // TAppActivation.Open
  std::function<bool(qint64 AppID)> Version;      // TAppVersion.Open
  std::function<void(qint64 AppID)> AppletFiles;  // TAccountAppletFiles.ShowGallery
};

class TUssdFolderForm final : public QDialog {
  Q_OBJECT

 public:
  TUssdFolderForm(TUssdFolderFormOpeners openers, core::home::TPictureLoader pictures,
                  QWidget* parent = nullptr);
  ~TUssdFolderForm() override;

  // Prepare, then modal; Validated.
  bool Open(qint64 AppID);
  // Everything Open does before the modal show, and the show step.
  void Prepare(qint64 AppID);

  bool Validated() const { return validated_; }
  qint64 AppID() const { return appID_; }
  bool Busy() const { return busy_.Busy(); }
  int GalleryPictures() const { return int(gallery_.size()); }

  void LoadDetails();
  void LoadActivations();
  void Save();
  void ShowPhotos();
  // The files the next successful save uploads.
  void ChooseIcon(const QString& file);
  void ChooseBackground(const QString& file);
  // The videos picked together go in one upload.
  void ChooseVideos(const QStringList& files);

 protected:
  void done(int result) override;

 private:
  void ConnectButtons();
  void FillCategories();
  void FillDetails(const TAppDetails& details);
  void FillGallery(const std::vector<qint64>& ids);
  void ClearGallery();
  void FillActivations(int block, const TActivationsPage& page);
  void LoadActivationsBlock(int block);
  TAppletRecord Record() const;
  void Saved(const QString& message);
  bool UploadChosenFiles();
  void SetActivationsBusy(bool busy);
  void ClearPictures();
  void OpenActivation();
  void OpenVersion();
  void AskPicture(QLabel* label, qint64 imageID, int thumb, bool fit);

  std::unique_ptr<Ui::TUssdFolderForm> ui_;
  core::windows::TBusyState busy_;
  std::unique_ptr<TFormSnapshot> design_;  // what every opening starts from
  TUssdFolderFormOpeners openers_;
  core::home::TPictureLoader pictures_;
  qint64 appID_ = 0;
  bool validated_ = false;
  QStringList categoryIDs_;
  QString iconFile_, backgroundFile_;
  QStringList videoFiles_;
  std::vector<QLabel*> gallery_;
  int activationsBlock_ = 0;
  int activationLoads_ = 0;
};

}  // namespace zr::apps
