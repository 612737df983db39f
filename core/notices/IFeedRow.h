// What the session object's message action needs of the feed's media and
// suggestion rows; the feed implements them, tests record them.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>

#include "core/images/ImageHeader.h"

class QTimer;

namespace zr::core {

// A row with its panel `Layer`.
class IFeedRow {
 public:
  virtual ~IFeedRow() = default;
  virtual void HideLayer() = 0;
  virtual void RepaintLayer() = 0;
  // The control that holds the layer (where new items of the row go).
  virtual QObject* LayerParent() = 0;
};

// TDataRepeaterMediaDonwload: a voice or video item being downloaded.
class IDataRepeaterMediaDonwload : public IFeedRow {
 public:
  virtual TZRImageHeader& ZRImageHeader() = 0;
  // ProgressBarDownloadMedia.
  virtual void SetProgressBarVisible(bool visible) = 0;
  // BCancelDownloadMedia's text and tag, and a click on it.
  virtual void SetCancelButton(const QString& text, int tag) = 0;
  virtual void ClickCancelButton() = 0;
  // TrackBarDownloadMedia shown, with TrackBarListenChange as its change handler.
  virtual void ShowListenTrackBar() = 0;
  // The playback timer (100 ms, off) whose ticks run TimerListenTimer.
  virtual void SetTimerListen(QTimer* timer) = 0;
  virtual void TimerListenTimer() = 0;
  // Resets the progress and downloads in the background; the result comes
  // back as code 9.
  virtual void DoDownload() = 0;
};

// TDataRepeaterMediaDonwload.Create(ZRImageHeader, LayerOwner, ShowOwner).
using MediaDownloadFactory = std::function<IDataRepeaterMediaDonwload*(
    const TZRImageHeader& header, QObject* LayerOwner, bool ShowOwner)>;

// TDataRepeaterMediaUpload: a voice or video item being uploaded.
class IDataRepeaterMediaUpload : public IFeedRow {
 public:
  virtual TZRImageHeader& ZRImageHeader() = 0;
  // ImageUploadEnd takes the picture and is shown.
  virtual void ShowImageUploadEnd(const QImage& picture) = 0;
  virtual void SetDataRepeaterMediaDonwload(IDataRepeaterMediaDonwload* item) = 0;
  // What the media belongs to (LinkType, LinkNEng), set by its owner once posted.
  virtual void SetLink(int /*LinkType*/, qint64 /*LinkNEng*/) {}
  // The upload's start, and whether the file reached the server.
  virtual void SavePhotoTempStart() {}
  virtual bool Uploaded() const { return false; }
  // "Save": records the uploaded media on the platform.
  virtual void Complete() {}
  // A hidden panel is a cancelled recording.
  virtual bool LayerVisible() const { return false; }
};

// TDataRepeaterUserSuggestion: a suggested user.
class IDataRepeaterUserSuggestion {
 public:
  virtual ~IDataRepeaterUserSuggestion() = default;
  virtual void LoadAccountInfos() = 0;
  // BRelation's text.
  virtual void SetRelationText(const QString& text) = 0;
};

// TDataRepeaterUrlPublish: a link preview.
class IDataRepeaterUrlPublish {
 public:
  virtual ~IDataRepeaterUrlPublish() = default;
  // AniIndicatorlUrlPublishImage stopped and hidden.
  virtual void StopPublishImageIndicator() = 0;
  // The texts shown and the picture's load started.
  virtual void BuildLinkInfos() {}
  // PanelUrlPublish, placed by its owner, and its picture.
  virtual QObject* PanelUrlPublish() { return nullptr; }
  virtual QObject* ImageUrlPublishPreview() { return nullptr; }
};

}  // namespace zr::core
