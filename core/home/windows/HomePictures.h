// Picture requests of the home window family, handed to the image service;
// tests replace the loader.
#pragma once

#include <QtGlobal>
#include <functional>

class QLabel;

namespace zr::core::home {

struct TPictureAsk {
  qint64 ItemID = 0;
  int ItemType = 0;  // 1 account, 2 user
  int ThumbNumber = 0;
  qint64 ImageID = 0;
  bool DisplayLoading = false;
  bool FitInParent = false;
  int Placeholder = 0;  // the placeholder kind; -1 none
  bool PostToParentForm = false;
  bool DownLoadOnly = false;
  int PreviewID = 0;
};

using TPictureLoader = std::function<void(QLabel* label, const TPictureAsk& ask)>;

// The image service's road: the label gets its picture interface once.
TPictureLoader ImageServicePictures();

}  // namespace zr::core::home
