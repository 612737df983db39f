// The picture interface of the image service for a QLabel: lives as the
// label's child, so it ends with the label.
#pragma once

#include <QLabel>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <array>

#include "core/images/PictureControl.h"

namespace zr::core::windows {

class TLabelPicture final : public QObject, public IPictureControl {
  Q_OBJECT

 public:
  explicit TLabelPicture(QLabel* label);

  // The three placeholder pictures (ImageEmptyProto), shared by all labels.
  static void SetPlaceholders(const std::array<QPixmap, 3>& pictures);

  QObject* Object() override { return this; }
  QObject* Form() override;
  QString FormName() const override;
  QString Name() const override;
  bool LoadPicture(const QString& file) override;
  void ClearPicture() override;
  void ShowPlaceholder(int which) override;
  TPictureModes Modes() const override;
  void RestoreModes(const TPictureModes& modes) override;
  void SetFit() override;
  void FillParent() override;
  bool ResizeThumb() override;
  void SetPictureMenu(bool attached) override;
  void DeleteControl() override;
  void ShowIndicator(bool large) override;
  void HideIndicator() override;
  double TagFloat() const override;
  void SetTagFloat(double value) override;
  QString TagString() const override;
  void SetTagString(const QString& value) override;
  QString StyleName() const override;
  void SetStyleName(const QString& value) override;

 private:
  QLabel* label_;
  QPointer<QLabel> indicator_;
};

}  // namespace zr::core::windows
