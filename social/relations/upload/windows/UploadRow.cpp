// The upload row.
#include "social/relations/upload/windows/UploadRow.h"

#include <QFile>
#include <QImageReader>

#include "core/images/Thumbnails.h"
#include "ui_UploadRow.h"

namespace zr::social::relations::upload {

TDataRepeater::TDataRepeater(const core::TPhotoUploadParam& param, QWidget* parent)
    : QFrame(parent), PhotoUploadParam(param), ui_(std::make_unique<Ui::TUploadRow>()) {
  ui_->setupUi(this);
  ui_->MemoDescription->setPlainText(param.Description);
}

TDataRepeater::~TDataRepeater() {
  Abort->store(true);
}

void TDataRepeater::MeasureAndRemoveThumbs() {
  const auto measure = [this](int thumb, int& w, int& h) {
    const QString path = core::ThumbFileName(PhotoUploadParam.FileName, thumb);
    const QSize size = QImageReader(path).size();
    w = size.width();
    h = size.height();
    QFile::remove(path);
  };
  measure(4, T4Width, T4Height);
  measure(2, T2Width, T2Height);
  measure(1, T1Width, T1Height);
}

void TDataRepeater::ShowEnd(bool arrived) {
  ui_->ImageUploadEnd->setText(arrived ? QStringLiteral("OK") : QStringLiteral("Failed"));
  ui_->ImageUploadEnd->setProperty("Picture",
                                   arrived ? QStringLiteral("ImageOk") : QStringLiteral("ImageNO"));
  ui_->ImageUploadEnd->show();
  ui_->BPausePlay->setVisible(!arrived);
  update();
}

}  // namespace zr::social::relations::upload
