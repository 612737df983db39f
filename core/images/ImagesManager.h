// One image request of the session's table.
#pragma once

#include <QPointer>
#include <QString>

#include "core/images/ImageNames.h"
#include "core/images/PictureControl.h"

namespace zr::core {

struct TZRImagesManager {
  QPointer<QObject> Form;
  QString FormName;
  QString ImageName;
  // The control; valid only while ImageObject is alive.
  IPictureControl* Image = nullptr;
  QPointer<QObject> ImageObject;
  QString FileName;
  bool NotFound = false;
  bool Downloaded = false;
  bool VCLLoaded = false;
  bool Downloading = false;
  QString ProcedureName;
  QString ComponentLink;
  bool FitInParent = false;
  int PreviewID = 0;  // -1: this request is itself a preview
  bool DownLoadOnly = false;
  int NoPhotoBachImage = 0;
  bool Laungched = false;
  bool Ready = false;
  TPictureModes Modes;
  bool WorkTerminated = false;
  TImageKey Key;
  bool IsProfile = false;
  int LinkID = -1;  // followers: the request whose job fetches their file
  bool FreeImage = false;
  bool PostToParentForm = false;
  bool DisplayLoading = false;

  // The control, or none once it is gone.
  IPictureControl* Control() const { return ImageObject ? Image : nullptr; }
  bool Completed() const { return VCLLoaded || NotFound; }
};

}  // namespace zr::core
