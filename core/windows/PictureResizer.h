// The picture crop window: the user drags a selection over a photo and the
// cut is saved to a fixed temporary file in the local data folder.
#pragma once

#include <QDialog>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <memory>

namespace Ui {
class TPictureResizer;
}

namespace zr::core::windows {

class TCalloutRectangle;
class TCropCanvas;

class TPictureResizer final : public QDialog {
  Q_OBJECT

 public:
  explicit TPictureResizer(QWidget* parent = nullptr);
  ~TPictureResizer() override;

  // The cut's file after "Save", FileName unchanged when the user declines
  // (or the picture cannot be read), empty when closed without saving.
  QString ResizeImage(const QString& FileName);

  // The modal road in steps (tests drive these). Prepare is false when the
  // picture cannot be read.
  bool Prepare(const QString& FileName);
  QString Outcome() const { return validated_ ? fileName_ : QString(); }
  void Save();

  // The temporary file every cut is written to.
  static QString TempFilePath();

  TCropCanvas* Viewer() const { return canvas_; }
  QImage Preview() const { return preview_; }
  bool Validated() const { return validated_; }
  bool HintVisible() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildHint();
  void UpdatePreview();
  void PositionTyped();

  std::unique_ptr<Ui::TPictureResizer> ui_;
  TCropCanvas* canvas_;
  TCalloutRectangle* hint_ = nullptr;
  QImage preview_;
  QString fileName_;
  bool validated_ = false;
  bool updating_ = false;
};

}  // namespace zr::core::windows
