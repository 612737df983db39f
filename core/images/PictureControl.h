// What the image service needs of a picture control: the picture, the
// placeholder, fitting, the busy indicator and the state properties that
// windows read (TagFloat, TagString, StyleName).
#pragma once

#include <QObject>
#include <QString>

namespace zr::core {

// TagFloat values the image service and windows agree on.
inline constexpr double kTagPreviewPending = 24;  // a full-size picture is still coming
inline constexpr double kTagFullShown = 4;
inline constexpr double kTagReleased = -1;  // the window has released the control

// The control's alignment and wrap mode, remembered at registration and put
// back at completion; opaque to the service.
struct TPictureModes {
  int Align = 0;
  int WrapMode = 0;
};

class IPictureControl {
 public:
  virtual ~IPictureControl() = default;

  // The object whose end means the control is gone.
  virtual QObject* Object() = 0;
  // The nearest enclosing window, and its name.
  virtual QObject* Form() = 0;
  virtual QString FormName() const = 0;
  virtual QString Name() const = 0;

  // False when the file holds no readable picture.
  virtual bool LoadPicture(const QString& file) = 0;
  virtual void ClearPicture() = 0;
  // Placeholder picture 0, 1 or 2.
  virtual void ShowPlaceholder(int which) = 0;

  virtual TPictureModes Modes() const = 0;
  virtual void RestoreModes(const TPictureModes& modes) = 0;
  // The picture scaled into the control, its shape kept.
  virtual void SetFit() = 0;
  // Aligned to the parent's client area, then centred.
  virtual void FillParent() = 0;
  // The preview fitting; false when it does not apply.
  virtual bool ResizeThumb() = 0;
  virtual void SetPictureMenu(bool attached) = 0;
  // Frees the control (a released one, on the main thread).
  virtual void DeleteControl() = 0;

  // The spinning indicator beside the control (large for full-size pictures).
  virtual void ShowIndicator(bool large) = 0;
  virtual void HideIndicator() = 0;

  virtual double TagFloat() const = 0;
  virtual void SetTagFloat(double value) = 0;
  virtual QString TagString() const = 0;
  virtual void SetTagString(const QString& value) = 0;
  virtual QString StyleName() const = 0;
  virtual void SetStyleName(const QString& value) = 0;
};

}  // namespace zr::core
