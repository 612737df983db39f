// The USSD terminal simulator: a borderless phone-like window that dials a
// code through the platform's USSD proxy and shows plain or graphic screens,
// with the search, the banner and the social actions around the session.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <vector>

#include "apps/neighbours/IActivityFeed.h"
#include "apps/terminal/ScreenRows.h"
#include "apps/terminal/SideReaders.h"
#include "apps/terminal/TerminalRequests.h"
#include "core/home/windows/HomePictures.h"

class QLabel;
class QLineEdit;

namespace Ui {
class TPhoneUSSD;
}
namespace zr::http {
class HttpClient;
}
namespace zr::apps {
class TPagerBinding;
}

namespace zr::apps::terminal {

class TDataRepeaterUssd;
class TDataRepeaterSocial;
class TDataRepeaterNavigateItem;
class TDataRepeaterSearchItem;

// What tests replace: the picture loader, the timers' intervals and the feed.
struct TTerminalOptions {
  core::home::TPictureLoader Pictures;  // none: the image service
  int BannerFirstMs = 5000;
  int BannerStepMs = 2000;
  int BlinkMs = 500;
  std::shared_ptr<neighbours::IActivityFeed> Feed;  // none: the registered feed or its stand-in
};

class TPhoneUSSD final : public QDialog {
  Q_OBJECT

 public:
  explicit TPhoneUSSD(TTerminalOptions options = {}, QWidget* parent = nullptr);
  ~TPhoneUSSD() override;

  // Written by openers.
  QString USSDInit;
  quint32 Notifications = 0;
  QLineEdit* EditStartCode() const;
  TSessionParameters ActiveSessionParameters;

  // Resets the terminal and dials USSDInit when set; also for hidden hosts.
  void FormShow();
  // One proxy round trip; nothing while one runs.
  void Send(const QString& OperationHint, int UssdOpType, qint64 SearchID);
  void Search(const QString& SearchText);
  void Ads();
  // Shows a proxy reply text as if an exchange of that operation had answered it.
  void ShowReply(int UssdOpType, const QString& replyText);
  // The input panel's "Send".
  void SubmitInputs();

  // Row actions.
  void ReplyWith(const QString& code, const QString& hint);
  void StartWith(const QString& code, const QString& hint, qint64 searchID = 0);
  void ShowSearchArea(bool shown);
  void ShareClick(TDataRepeaterSocial* bar);
  void RateClick(TDataRepeaterSocial* bar);
  void DoFan(TDataRepeaterSocial* bar);
  void DoShare(const QString& Description);
  void DoRate(int StartsCount, const QString& Description);
  void GetActivitiesList(TDataRepeaterUssd* row);
  void LoadPicture(QLabel* image, const core::home::TPictureAsk& ask);

  // State, for openers and tests.
  Ui::TPhoneUSSD& Form() { return *ui_; }
  QString USSDSession() const { return USSDSession_; }
  QString TerminalInstance() const { return TerminalInstance_; }
  int NBCount() const { return NBCount_; }
  bool Busy() const;
  const std::vector<std::unique_ptr<TDataRepeaterUssd>>& DataRepeaterUssdList() const {
    return DataRepeaterUssdList_;
  }
  const std::vector<std::unique_ptr<TDataRepeaterNavigateItem>>& DataRepeaterNavigateItemList()
      const {
    return DataRepeaterNavigateItemList_;
  }
  const std::vector<std::unique_ptr<TDataRepeaterSearchItem>>& DataRepeaterSearchItemList() const {
    return DataRepeaterSearchItemList_;
  }
  const TAdsDetail& AdsDetail() const { return AdsDetail_; }
  QTimer& TimerAds() { return TimerAds_; }
  QTimer& TimerAdsIn() { return TimerAdsIn_; }
  double ScreenOpacity() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  void ConnectControls();
  void ConnectSideControls();
  void CentreOverlays();
  // The start code and "Start" belong to the native tab, which comes forward.
  void ShowStart();
  void ShowBusy(const QString& hint);
  void DimScreen(bool dim);
  void HideBusy();
  void ProxyReplied(int opType, const TTextReply& reply);
  void ShowPlain(const QString& text, int opType);
  void RenderGraphic(const QString& text, int opType);
  void AddRow(const TScreenRow& row, bool sessionComplete);
  void ShowRating(const TSocialRow& social);
  void ShowBreadcrumbs(const std::vector<TBreadcrumb>& crumbs);
  void ApplySession(const TSessionParameters& session, bool complete);
  void ActionRelease();
  void ActionReleaseNavigate();
  void StartClick();
  void SendClick();
  void NavigationClick(const QString& code, const QString& hint);
  bool UssdStringKey(int key);
  void SearchAction(int block);
  void SearchReplied(const TTextReply& reply);
  void ShowSearchResults(const TSearchPage& page);
  int GetSearchItemAvailable();
  void ResizeSearchArea();
  void AdsReplied(const TTextReply& reply);
  void AdsStep();
  void ShowBannerPicture(size_t index);
  void BannerClick();
  void GroupClick();
  void RateButtonClick();
  void SocialReplied(QPointer<TDataRepeaterSocial> bar, int kind, const TTextReply& reply);
  QByteArray SideUrl(const char* path) const;

  std::unique_ptr<Ui::TPhoneUSSD> ui_;
  TTerminalOptions options_;
  std::shared_ptr<http::HttpClient> proxyClient_;
  std::shared_ptr<http::HttpClient> searchClient_;
  bool searchAgain_ = false;  // the search text changed while the terminal was busy
  std::shared_ptr<http::HttpClient> adsClient_;
  QWidget* screenCover_ = nullptr;  // dims the screen during an exchange
  TPagerBinding* pager_ = nullptr;

  QString USSDSession_;
  QString ussdString_;
  QString TerminalInstance_;
  int NBCount_ = 0;
  std::vector<std::unique_ptr<TDataRepeaterUssd>> DataRepeaterUssdList_;
  std::vector<std::unique_ptr<TDataRepeaterNavigateItem>> DataRepeaterNavigateItemList_;
  std::vector<std::unique_ptr<TDataRepeaterSearchItem>> DataRepeaterSearchItemList_;
  QPointer<TDataRepeaterSocial> ActiveDataRepeaterSocial_;
  TAdsDetail AdsDetail_;
  int adsStep_ = 0;
  QTimer TimerAds_;
  QTimer TimerAdsIn_;
  bool centred_ = false;
};

}  // namespace zr::apps::terminal
