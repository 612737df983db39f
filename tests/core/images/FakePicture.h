// A picture control that records what the image service does to it.
#pragma once

#include <QImage>
#include <QObject>
#include <QStringList>

#include "core/images/PictureControl.h"

namespace zr::test {

// Most calls only store a value or count, so tests read the public fields directly. Copies in
// `loads` outlast ClearPicture().
class FakePicture final : public QObject, public core::IPictureControl {
 public:
  FakePicture(QObject* form, const QString& name) : form_(form) { setObjectName(name); }

  QObject* Object() override { return this; }
  QObject* Form() override { return form_; }
  QString FormName() const override { return form_ ? form_->objectName() : QString(); }
  QString Name() const override { return objectName(); }
  // Really decodes the file. A missing or corrupt one returns false and changes nothing. A success
  // sets `placeholder` back to -2, so any other value means a placeholder was shown after the last
  // picture.
  bool LoadPicture(const QString& file) override {
    if (QImage(file).isNull()) return false;
    loads << file;
    placeholder = -2;
    return true;
  }
  void ClearPicture() override { ++clears; }
  void ShowPlaceholder(int which) override { placeholder = which; }
  core::TPictureModes Modes() const override { return modes; }
  void RestoreModes(const core::TPictureModes& m) override { modes = m; }
  void SetFit() override { fit = true; }
  void FillParent() override { ++fills; }
  bool ResizeThumb() override { return false; }
  void SetPictureMenu(bool attached) override { menu = attached; }
  // Needs a control made with `new`; it lives on until deferred deletes are processed.
  void DeleteControl() override { deleteLater(); }
  void ShowIndicator(bool) override { indicator = true; }
  void HideIndicator() override { indicator = false; }
  double TagFloat() const override { return tagFloat; }
  void SetTagFloat(double value) override { tagFloat = value; }
  QString TagString() const override { return tagString; }
  void SetTagString(const QString& value) override { tagString = value; }
  QString StyleName() const override { return styleName; }
  void SetStyleName(const QString& value) override { styleName = value; }

  QStringList loads;  // files shown, in order
  // -2 means no placeholder; 0 and up are real ones.
  int placeholder = -2;
  int clears = 0;
  int fills = 0;
  bool fit = false;
  bool menu = false;
  bool indicator = false;
  double tagFloat = 0;
  QString tagString;
  QString styleName;
  core::TPictureModes modes;

 private:
  // Not owned and possibly null, in which case FormName() is empty. It has to outlive this
  // control.
  QObject* form_;
};

}  // namespace zr::test
