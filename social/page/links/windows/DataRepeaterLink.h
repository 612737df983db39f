// One linked account as a row of the links panel: picture, name, the red
// badge of its notifications and "Delete".
#pragma once

#include <QFrame>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

#include "social/page/ZRSession.h"
#include "social/page/links/AccountLinks.h"

class QLabel;
class QPushButton;
class QWidget;

namespace Ui {
class DataRepeaterLink;
}

namespace zr::social::page::links {

class TDataRepeaterLink final : public QObject, public IPageRow {
  Q_OBJECT

 public:
  struct THandlers {
    std::function<void(TDataRepeaterLink&)> OnClick;
    std::function<void(TDataRepeaterLink&)> DoDelete;
    std::function<void(TDataRepeaterLink&)> RoundPreviewEnter;
  };

  // The row goes last in LayerParent's list.
  TDataRepeaterLink(QWidget* LayerParent, const TLinkRow& link, int ListIndex, THandlers handlers);
  ~TDataRepeaterLink() override;

  void Hide() override;
  // The badge shows the count of the texts, hidden without any.
  void SetNotifs(QStringList texts);

  QFrame* Layer() const { return layer_; }
  QLabel* ImageLink() const;
  QLabel* TextLinkNotif() const;
  QFrame* RoundRectLink() const;

  qint64 NEng = 0;
  qint64 AccountIDLink = 0;
  qint64 UserIDLink = 0;
  int ListIndex = 0;
  QString Name;
  QStringList iDataBufferNotifs;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::unique_ptr<Ui::DataRepeaterLink> ui_;
  QPointer<QFrame> layer_;
  THandlers handlers_;
};

}  // namespace zr::social::page::links
