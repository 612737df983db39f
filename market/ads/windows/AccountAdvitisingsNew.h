// "Ads Details": the editor of one advertisement of the account: text,
// period, audience, where a click leads, the terminal redirect and the
// banner's colours.
#pragma once

#include <QDialog>
#include <QPointer>
#include <memory>
#include <vector>

#include "core/home/windows/HomePictures.h"
#include "core/windows/BusyState.h"
#include "market/ads/AdsRequests.h"

class QButtonGroup;
class QLayout;

namespace zr::wallet {
class TPeriodEdits;
}

namespace Ui {
class TAccountAdvitisingsNew;
}

namespace zr::market::ads {

class TAdsTag;

class TAccountAdvitisingsNew final : public QDialog {
  Q_OBJECT

 public:
  explicit TAccountAdvitisingsNew(core::home::TPictureLoader Pictures = {},
                                  QWidget* parent = nullptr);
  ~TAccountAdvitisingsNew() override;

  // Prepares, then shows modally; true when a save was accepted. Already
  // shown: prepared again, false.
  bool LoadAdsInfos(qint64 AdsID);
  // The preparation alone: fields reset, the ad loaded unless new.
  void Prepare(qint64 AdsID);
  void SetToday(const QDate& today) { today_ = today; }

  void AddCountry(const QString& CountryName);
  void AddCity(const QString& CityName);
  void ActionSaveAds();
  void done(int result) override;

  Ui::TAccountAdvitisingsNew& Form() { return *ui_; }
  bool Busy() const { return busy_.Busy(); }
  bool Validated() const { return validated_; }
  qint64 LinkID() const { return linkID_; }
  // The names of the visible tags.
  QStringList Countries() const;
  QStringList Cities() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void AddCityTag(const QString& CityName);
  void ActionInit();
  void ActionLoadAds();
  void ActionGetCities();
  void ShowCities(const QStringList& names);
  void Fill(const TAdsRecord& ad);
  void PickItem(int ItemType);
  void SetColours(std::optional<qint32> text, std::optional<qint32> back);
  void ChooseColour(bool text);
  TAdsRecord Record() const;
  void FreeTags();

  std::unique_ptr<Ui::TAccountAdvitisingsNew> ui_;
  core::home::TPictureLoader pictures_;
  core::windows::TBusyState busy_;
  QButtonGroup* redirects_;
  wallet::TPeriodEdits* period_;
  std::vector<QPointer<TAdsTag>> countries_, cities_;
  qint64 adsID_ = 0;
  qint64 linkID_ = 0;
  bool validated_ = false;
  qint32 textColour_ = qint32(0xFFFFFFFF);
  qint32 backColour_ = qint32(0xFFFFFFFF);
  QDate today_;
};

}  // namespace zr::market::ads
