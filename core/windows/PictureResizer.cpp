// Picture crop window.
#include "core/windows/PictureResizer.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

#include "core/windows/CalloutRectangle.h"
#include "core/windows/CropCanvas.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/logic/CropGeometry.h"
#include "core/windows/logic/DialogProvider.h"
#include "platform/settings/PrivateFiles.h"
#include "platform/settings/RegionalSettings.h"
#include "platform/settings/Settings.h"
#include "ui_PictureResizer.h"

namespace zr::core::windows {

// Turns a picture file into a saved crop. ResizeImage asks first, Prepare loads the picture and
// places a starting selection, and exec runs the window. Dragging on the canvas or typing a
// position changes the selection, and UpdatePreview turns it into the cut held in preview_. Save
// writes that cut and sets validated_, which Outcome reads to choose between the file's path and
// an empty string. Prepare has to come before the window is shown, as showEvent already draws a
// preview from the canvas.
TPictureResizer::TPictureResizer(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TPictureResizer>()), canvas_(new TCropCanvas) {
  ui_->setupUi(this);
  PrepareDialogWindow(this);
  ui_->ImageViewerPreview->setWidget(canvas_);
  BuildHint();
  connect(canvas_, &TCropCanvas::selectionChanged, this, &TPictureResizer::UpdatePreview);
  connect(ui_->EditX, &QLineEdit::textEdited, this, &TPictureResizer::PositionTyped);
  connect(ui_->EditY, &QLineEdit::textEdited, this, &TPictureResizer::PositionTyped);
  connect(ui_->BSave, &QPushButton::clicked, this, &TPictureResizer::Save);
  connect(ui_->BClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->SwitchClose, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) reject();
  });
}

TPictureResizer::~TPictureResizer() = default;

// The hint is a child of the dialog outside any layout, so Prepare and showEvent place it by hand.
// It starts hidden and its button only hides it, so Prepare can show it again for the next
// picture.
void TPictureResizer::BuildHint() {
  hint_ = new TCalloutRectangle(this);
  hint_->setObjectName(QStringLiteral("CalloutPanelHint"));
  auto* layout = new QHBoxLayout(hint_);
  auto* text =
      new QLabel(QStringLiteral("Use the blue selection rectangle to resize your photo"), hint_);
  auto* close = new QToolButton(hint_);
  close->setObjectName(QStringLiteral("ImageHintClose"));
  close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  close->setAutoRaise(true);
  close->setCursor(Qt::PointingHandCursor);
  layout->addWidget(text);
  layout->addWidget(close);
  connect(close, &QToolButton::clicked, hint_, &QWidget::hide);
  hint_->adjustSize();
  hint_->hide();
}

// The result of exec is not needed: Save sets validated_ before it accepts, so closing any other
// way leaves it false and Outcome gives an empty string.
QString TPictureResizer::ResizeImage(const QString& FileName) {
  if (!DialogProvider()->SelectAction(QStringLiteral("Do you want to resize this photo?"),
                                      QStringLiteral("Confirmation"), 0))
    return FileName;
  if (!Prepare(FileName)) return FileName;
  exec();
  return Outcome();
}

bool TPictureResizer::Prepare(const QString& FileName) {
  validated_ = false;
  fileName_ = FileName;
  QImageReader reader(FileName);
  // Applies the orientation stored in the file, so the size used below is the upright one: a
  // 4000x3000 photo marked as turned by 90 degrees reads as 3000x4000.
  reader.setAutoTransform(true);
  const QImage picture = reader.read();
  if (picture.isNull()) return false;
  // The viewer's inside, so a picture that fits needs no scroll bars.
  ensurePolished();
  ui_->ImageViewerPreview->ensurePolished();
  const int frame = ui_->ImageViewerPreview->frameWidth();
  const QSizeF viewer = ui_->ImageViewerPreview->maximumSize() - QSize(2 * frame, 2 * frame);
  const TCropStart start = InitialCrop(picture.size(), viewer);
  // The canvas is never smaller than the viewer's inside. With 598 pixels of room, a picture 400
  // wide gets a canvas 598 wide, while one 1000 wide gets 1000 and scrolls.
  canvas_->resize(std::max<int>(picture.width(), viewer.width()),
                  std::max<int>(picture.height(), viewer.height()));
  canvas_->SetPicture(picture, start.Origin);
  canvas_->SetSelection(start.Selection, false);
  // Drops the cut of the picture before, so that Save cannot write it under the new one; showEvent
  // makes the first cut.
  preview_ = QImage();
  hint_->move(ui_->ImageViewerPreview->geometry().topLeft() + QPoint(16, 16));
  hint_->show();
  hint_->raise();
  return true;
}

// False until the dialog itself is shown, even after Prepare, because a child of a hidden window
// does not count as visible.
bool TPictureResizer::HintVisible() const {
  return hint_->isVisible();
}

void TPictureResizer::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Placed again here because the layout may have moved the viewer since Prepare ran.
  hint_->move(ui_->ImageViewerPreview->geometry().topLeft() + QPoint(16, 16));
  UpdatePreview();
}

void TPictureResizer::UpdatePreview() {
  // Correcting the selection below must not start this method again from within.
  if (updating_) return;
  updating_ = true;
  const QRectF selection = canvas_->Selection();
  const settings::FormatSettings fs = settings::Regional();
  ui_->EditX->setText(settings::FloatToText(selection.x(), fs));
  ui_->EditY->setText(settings::FloatToText(selection.y(), fs));
  const QRectF kept = KeepSelectionOnPicture(selection, canvas_->Origin());
  if (kept != selection) canvas_->SetSelection(kept, false);
  const QImage cut = CutSelection(canvas_->Picture(), kept, canvas_->Origin());
  if (!cut.isNull()) {
    // Keeps the cut at full size for Save; only the label gets a scaled copy. With 196x196 of
    // room, a 400x200 cut is shown at 196x98. An empty cut leaves the last preview standing.
    preview_ = cut;
    const QSize room = ui_->ImageFinal->maximumSize() - QSize(4, 4);
    ui_->ImageFinal->setPixmap(
        QPixmap::fromImage(cut.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
  }
  updating_ = false;
}

// Runs on textEdited, which setText does not raise, so the texts UpdatePreview writes do not come
// back here as typing.
void TPictureResizer::PositionTyped() {
  const auto x = settings::TextToFloat(ui_->EditX->text());
  const auto y = settings::TextToFloat(ui_->EditY->text());
  QRectF moved = canvas_->Selection();
  // Both fields must read as numbers, or the selection goes to the origin: "12" beside an empty
  // field gives (0, 0), not (12, 0). Its size stays the same.
  moved.moveTopLeft(x && y ? QPointF(*x, *y) : QPointF(0, 0));
  canvas_->SetSelection(moved);
}

QString TPictureResizer::TempFilePath() {
  return QDir(settings::Settings::instance().LocalDataRoot()).filePath(QStringLiteral("_Temp.JPG"));
}

void TPictureResizer::Save() {
  const QString path = TempFilePath();
  const QByteArray format = QFileInfo(path).suffix().toLatin1();
  // RGB32 drops the alpha channel, which JPEG cannot hold. On failure the window stays open and
  // validated_ stays false, so the user can try again or close.
  if (preview_.isNull() ||
      !preview_.convertToFormat(QImage::Format_RGB32).save(path, format.constData())) {
    DialogProvider()->ShowMessage(QStringLiteral("The picture could not be saved."),
                                  QStringLiteral("Alert"), 24, 0, -1);
    return;
  }
  settings::MakePrivateFile(path);
  fileName_ = path;
  validated_ = true;
  accept();
}

}  // namespace zr::core::windows
