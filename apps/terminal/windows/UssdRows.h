// The rows of a graphic terminal screen, each built from a row form: menu and
// display rows, input rows, the social bar, embedded activities, breadcrumb
// items and search results. Rows are plain objects owned by the terminal;
// their widgets live in the terminal's containers and end with the row.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "apps/neighbours/IActivityFeed.h"
#include "apps/terminal/ScreenRows.h"
#include "apps/terminal/SideReaders.h"
#include "apps/terminal/TerminalRequests.h"

class QComboBox;
class QDateEdit;
class QGraphicsOpacityEffect;
class QLineEdit;
class QTimeEdit;
class QWidget;

namespace Ui {
class UssdRow;
class UssdSocialBar;
class UssdNavigateItem;
class UssdSearchItem;
}  // namespace Ui

namespace zr::apps::terminal {

class TPhoneUSSD;

// The rows' look, set once on the container the rows live in.
QString DefaultRowStyle();

// The fans, views, shares and rating of the access point (item "11").
class TDataRepeaterSocial final : public QObject {
  Q_OBJECT

 public:
  TDataRepeaterSocial(TPhoneUSSD& ParentForm, QWidget* Parent, const TSocialRow& row);
  ~TDataRepeaterSocial() override;

  QWidget* Layer() const { return layer_; }
  Ui::UssdSocialBar& Form() { return *ui_; }
  // "1": the user is a fan (ImageFanProtoNO), else ImageFanProtoYES.
  void ShowFanState(bool isFan);
  void ShowFans(const QString& count);
  void ShowShares(const QString& count);
  void ShowRates(const QString& value);

  TSocialIds Ids;

 private:
  TPhoneUSSD& form_;
  std::unique_ptr<Ui::UssdSocialBar> ui_;
  QPointer<QWidget> layer_;
};

class TDataRepeaterUssd final : public QObject {
  Q_OBJECT

 public:
  // A display or menu row in `Parent`.
  TDataRepeaterUssd(TPhoneUSSD& ParentForm, QWidget* Parent, const TDisplayRow& row, int blinkMs);
  // An input row in `Parent` (the input panel).
  TDataRepeaterUssd(TPhoneUSSD& ParentForm, QWidget* Parent, const TInputRow& row);
  // The social bar row.
  TDataRepeaterUssd(TPhoneUSSD& ParentForm, QWidget* Parent, const TSocialRow& row);
  // An activity row: its feed item comes with the activity's columns.
  TDataRepeaterUssd(TPhoneUSSD& ParentForm, QWidget* Parent, qint64 ThisActivityID,
                    bool ShowCommentsOnly, int displayIndex);
  ~TDataRepeaterUssd() override;

  QWidget* Layer() const { return layer_; }
  Ui::UssdRow* Form() const { return ui_.get(); }
  TDataRepeaterSocial* DataRepeaterSocial() const { return social_.get(); }
  neighbours::IActivityFeedItem* DataRepeaterSocialActitity() const { return feedItem_.get(); }
  double Opacity() const;

  // The values of an input row's visible controls in order; false when one is empty.
  bool InputValues(QStringList& values) const;
  // Fills the activity row's feed item from the loaded columns.
  void ShowActivity(const neighbours::TActivityColumns& columns, neighbours::IActivityFeed& feed);

  void Click();
  void ImageClick();

  bool InputType = false;
  bool SocialStatistics = false;
  bool ShowCommentsOnly = false;
  int DisplayIndex = 0;
  qint64 ActivityID = 0;
  QString ImageLink;
  int Status = 1;
  int Session = 0;
  int MultiSelect = 0;
  QString SelectionCode;
  // An input row's control: only the one its kind asks for is made.
  QLineEdit* TextEdit = nullptr;
  QComboBox* ComboBoxText = nullptr;
  QTimeEdit* TimeEditText = nullptr;
  QDateEdit* DateEditText = nullptr;

 private:
  void BuildPlainRow(QWidget* Parent);
  void ApplyInputKind(const TInputRow& row);
  void SetOpacity(double opacity);
  void OnTimer();

  TPhoneUSSD& form_;
  std::unique_ptr<Ui::UssdRow> ui_;
  QPointer<QWidget> layer_;
  QGraphicsOpacityEffect* opacity_ = nullptr;
  QTimer* timer_ = nullptr;
  std::unique_ptr<TDataRepeaterSocial> social_;
  std::unique_ptr<neighbours::IActivityFeedItem> feedItem_;
};

// One breadcrumb of the navigation bar.
class TDataRepeaterNavigateItem final : public QObject {
  Q_OBJECT

 public:
  TDataRepeaterNavigateItem(TPhoneUSSD& ParentForm, QWidget* Parent, const TBreadcrumb& crumb);
  ~TDataRepeaterNavigateItem() override;

  QWidget* Layer() const { return layer_; }
  void Click();

  QString LinkName;
  QString LinkType;
  QString LinkAdress;

 private:
  TPhoneUSSD& form_;
  std::unique_ptr<Ui::UssdNavigateItem> ui_;
  QPointer<QWidget> layer_;
};

// One search result; kept and reused between searches.
class TDataRepeaterSearchItem final : public QObject {
  Q_OBJECT

 public:
  TDataRepeaterSearchItem(TPhoneUSSD& ParentForm, QWidget* Parent);
  ~TDataRepeaterSearchItem() override;

  QWidget* Layer() const { return layer_; }
  Ui::UssdSearchItem& Form() { return *ui_; }
  void Show(const TSearchResult& result, int tag);
  void Click();

  TSearchResult Result;
  int Tag = -1;

 private:
  TPhoneUSSD& form_;
  std::unique_ptr<Ui::UssdSearchItem> ui_;
  QPointer<QWidget> layer_;
};

}  // namespace zr::apps::terminal
