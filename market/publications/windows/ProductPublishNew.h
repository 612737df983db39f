// "Products Publication": creates or edits one publication of the seller;
// its lower half lists the publication's products once it has an
// identifier.
#pragma once

#include <QDialog>
#include <memory>

#include "apps/common/ParallelTable.h"
#include "core/home/windows/HomePictures.h"
#include "core/windows/BusyState.h"
#include "core/windows/logic/CalendarLogic.h"
#include "market/publications/PublicationSlots.h"
#include "platform/clock/Clock.h"

namespace Ui {
class TProductPublishNew;
}

namespace zr::apps {
class TColumnGroup;
}

namespace zr::market {

struct TPublicationSave;
struct TPublicationTags;
class TPublicationLines;

class TProductPublishNew final : public QDialog {
  Q_OBJECT

 public:
  explicit TProductPublishNew(core::home::TPictureLoader pictures = {}, QWidget* parent = nullptr);
  ~TProductPublishNew() override;

  // Modal; false at once while the window is already shown.
  bool LoadPublicationInfos(qint64 PubID);
  // Everything before the modal show.
  void Prepare(qint64 PubID);

  Ui::TProductPublishNew& Form() { return *ui_; }
  core::windows::TodayFn Today = &clock::Today;
  qint64 PubID() const { return pubID_; }
  bool Validated() const { return validated_; }
  bool Saving() const { return saving_.Busy(); }
  bool Loading() const { return loading_.Busy(); }
  TPublicationLines& Lines() { return *lines_; }
  void ActionSavePub();
  void InsertTag(int day);
  void RemoveTag(int day);
  void TakeBackTag(int day, int row);

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  struct TTagDay;
  void ResetNew();
  void LoadDetails();
  void ShowRecord(const TPublicationRecord& record);
  TPublicationRecord ReadRecord() const;
  void Saved(const TPublicationSave& save);
  void SetTags(TTagDay& day, const TPublicationTags& tags);
  TPublicationTags Tags(const TTagDay& day) const;
  void PickDate(bool start);
  TTagDay& Day(int day);

  std::unique_ptr<Ui::TProductPublishNew> ui_;
  std::unique_ptr<TTagDay> day1_, day2_;
  TPublicationLines* lines_ = nullptr;
  core::windows::TBusyState saving_, loading_;
  qint64 pubID_ = 0;
  bool validated_ = false;
};

}  // namespace zr::market
