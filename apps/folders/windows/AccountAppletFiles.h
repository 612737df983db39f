// "Application External Files": an application's external files, one page
// at a time, with their pictures; files added, replaced, described, removed.
#pragma once

#include <QDialog>
#include <QFrame>
#include <functional>
#include <memory>
#include <vector>

#include "apps/folders/AppletFilesRequests.h"

class QLabel;

namespace Ui {
class TAccountAppletFiles;
class TAppletFileRow;
}  // namespace Ui

namespace zr::core {
struct TZRImageHeader;
}

namespace zr::apps {

// One file's row (AppletFileRow.ui).
class TAppletFileRowWidget final : public QFrame {
  Q_OBJECT

 public:
  explicit TAppletFileRowWidget(const TAppletFileRow& file, QWidget* parent = nullptr);
  ~TAppletFileRowWidget() override;

  TAppletFileRow File;
  Ui::TAppletFileRow& Form() { return *ui_; }
  void SetDescription(const QString& description, const QString& text);

 signals:
  void pictureClicked();
  void descriptionClicked();

 private:
  std::unique_ptr<Ui::TAppletFileRow> ui_;
};

struct TAppletFilesHooks {
  // The uploader's run: true when the files were registered.
  std::function<bool(core::TZRImageHeader& header, qint64 AppID)> SaveFiles;
  // Shows the picture at `url` in the label.
  std::function<void(QLabel* label, const QString& url)> Picture;
};

class TAccountAppletFiles final : public QDialog {
  Q_OBJECT

 public:
  explicit TAccountAppletFiles(TAppletFilesHooks hooks, QWidget* parent = nullptr);
  ~TAccountAppletFiles() override;

  // Prepare, then modal.
  void ShowGallery(qint64 AppID);
  // The show step: the application and the load 100 ms later.
  void Prepare(qint64 AppID);

  // Does nothing while a load runs.
  void LoadGallery();
  void AddFiles();
  void ReplaceFile(TAppletFileRowWidget* row);
  void EditDescription(TAppletFileRowWidget* row);
  void RemoveFile(TAppletFileRowWidget* row);

  bool Loading() const;
  const std::vector<TAppletFileRowWidget*>& Rows() const { return rows_; }

 private:
  void Display(const TAppletFilesPage& page);
  void AddRow(const TAppletFileRow& file);
  void ClearRows();
  void PageClicked();
  bool RunUploader(core::TZRImageHeader& header, qint64 appID);

  std::unique_ptr<Ui::TAccountAppletFiles> ui_;
  TAppletFilesHooks hooks_;
  qint64 appID_ = 0;
  int block_ = 0;
  bool loadAgain_ = false;  // asked while a load ran: it runs when that one ends
  std::vector<TAppletFileRowWidget*> rows_;
};

}  // namespace zr::apps
