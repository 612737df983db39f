// A strip of an activity's pictures or videos side by side, scrolled
// sideways; panels are added two at a time, each with its position badge.
#pragma once

#include <QObject>
#include <QPointer>
#include <QScrollArea>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "core/home/windows/HomePictures.h"
#include "social/page/neighbours/IFeedRows.h"

class QFrame;
class QLabel;
class QTimer;

namespace zr::social::feed {

using TVideoPlayers = std::function<std::unique_ptr<page::IDataRepeaterVideoPlayer>(
    const core::TZRImageHeader& header, QObject* LayerOwner)>;
// The players on the signed-in session's image host.
TVideoPlayers SessionVideoPlayers();

class TDataRepeaterHorizontalImages final : public QObject,
                                            public page::IDataRepeaterHorizontalImages {
  Q_OBJECT

 public:
  // ImageWidth -1 keeps the panel's designed width; MediaType 0 pictures, 1 videos.
  TDataRepeaterHorizontalImages(
      QObject* LayerParent, const QString& ImageHeaderIDs, int ImageType, int ImageThumb,
      const QString& ImagesIDs, page::TDivAlign DivAlign, int ImageWidth, int MediaType,
      const QString& GroupActionReference, bool InvertedList,
      core::home::TPictureLoader Pictures = core::home::ImageServicePictures(),
      TVideoPlayers Videos = SessionVideoPlayers());
  ~TDataRepeaterHorizontalImages() override;

  // The next two panels.
  void BuildList() override;
  void HideLayer() override;
  void RepaintLayer() override;
  QObject* LayerParent() override { return parent_; }
  // The strip scrolled: the next panels once less than three widths are left.
  void HorzScrollBoxPainting();

  QScrollArea* HorzScrollBox() const { return box_; }
  const QString ImageHeaderIDs;
  const int ImageType;
  const int ImageThumb;
  int ImageWidth;
  QString ImagesIDs;
  const QString GroupActionReference;
  const int MediaType;
  QStringList IDs;
  int DisplayIndex = 0;
  std::vector<QFrame*> Panels;
  std::vector<QLabel*> Images;
  std::vector<std::unique_ptr<page::IDataRepeaterVideoPlayer>> Videos;
  std::vector<QLabel*> TextsCount;
  // Left inert: pictures scrolled out of sight stay as they are.
  QTimer* TimerReleaseImages = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool AddPanel(int index);
  void FitToParent();

  QPointer<QObject> parent_;
  core::home::TPictureLoader pictures_;
  TVideoPlayers videos_;
  QPointer<QScrollArea> box_;
  QWidget* strip_ = nullptr;
  int viewportPositionXOld_ = 0;
};

}  // namespace zr::social::feed
