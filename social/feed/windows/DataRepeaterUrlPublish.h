// The link card under a publication: the linked page's picture, its title
// and the link; a click opens the page in the browser or dials the USSD code.
#pragma once

#include <QFrame>
#include <QPointer>
#include <memory>

#include "core/notices/IFeedRow.h"
#include "social/page/neighbours/IFeedRows.h"

class QLabel;

namespace Ui {
class UrlPublishRow;
}

namespace zr::social::feed {

// The card's panel belongs to the layer it hangs in; the card frees it only
// while it is still there.
class TDataRepeaterUrlPublish final : public QObject, public core::IDataRepeaterUrlPublish {
  Q_OBJECT

 public:
  TDataRepeaterUrlPublish(QObject* LayerParent, const QString& ItemWebLink,
                          const QString& ItemWebLinkImage, const QString& ItemWebLinkTitle,
                          page::TDivAlign DivAlign, const QString& ItemUssdLink);
  ~TDataRepeaterUrlPublish() override;

  // The texts, then the picture's load unless one runs.
  void BuildLinkInfos() override;
  void StopPublishImageIndicator() override;
  QObject* PanelUrlPublish() override { return panel_.data(); }
  QFrame* Panel() const { return panel_.data(); }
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
  QPointer<QFrame> panel_;
};

}  // namespace zr::social::feed
