// The link card under a publication: the linked page's picture, its title
// and the link; a click opens the page in the browser or dials the USSD code.
#pragma once

#include <QFrame>
#include <memory>

#include "core/notices/IFeedRow.h"
#include "social/page/neighbours/IFeedRows.h"

class QLabel;

namespace Ui {
class UrlPublishRow;
}

namespace zr::social::feed {

class TDataRepeaterUrlPublish final : public QFrame, public core::IDataRepeaterUrlPublish {
  Q_OBJECT

 public:
  TDataRepeaterUrlPublish(QObject* LayerParent, const QString& ItemWebLink,
                          const QString& ItemWebLinkImage, const QString& ItemWebLinkTitle,
                          page::TDivAlign DivAlign, const QString& ItemUssdLink);
  ~TDataRepeaterUrlPublish() override;

  // The texts, then the picture's load unless one runs.
  void BuildLinkInfos() override;
  void StopPublishImageIndicator() override;
  QObject* PanelUrlPublish() override { return this; }
  QObject* ImageUrlPublishPreview() override;
  // The click of every part of the card.
  void ImageClick();
  Ui::UrlPublishRow& Controls() const { return *ui_; }

  const QString ItemWebLink;
  const QString ItemWebLinkImage;
  const QString ItemWebLinkTitle;
  const QString ItemUssdLink;

 private:
  void PostPublishLinkInfosLoadImage();

  std::unique_ptr<Ui::UrlPublishRow> ui_;
};

}  // namespace zr::social::feed
