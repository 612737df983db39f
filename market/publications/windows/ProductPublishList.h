// "Published Products list": the seller's published lines grouped by
// publication, filtered and paged; publications and lines are enabled,
// disabled, opened and deleted from here.
#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "core/home/windows/HomePictures.h"
#include "core/session/MessagesQueue.h"
#include "core/windows/BusyState.h"
#include "market/publications/PublishedRequests.h"

namespace Ui {
class TProductPublishList;
}

namespace zr::market {

struct TSellerChoices;
class TPublicationPager;

namespace published {
class TDataRepeaterPub;
class TDataRepeaterProd;
}  // namespace published

// Dialog that also receives queued session messages. User actions ask the pager for a load,
// ActionLoad fetches the rows, and ActionMessagesExecute later updates single rows without a load.
class TProductPublishList final : public QDialog, public core::IMessageConsumer {
  Q_OBJECT

 public:
  explicit TProductPublishList(core::home::TPictureLoader pictures = {}, QWidget* parent = nullptr);
  ~TProductPublishList() override;

  Ui::TProductPublishList& Form() { return *ui_; }
  TPublicationPager& Pager() { return *pager_; }
  bool Busy() const { return busy_.Busy(); }
  const std::vector<published::TDataRepeaterPub*>& Publications() const { return pubs_; }
  const std::vector<published::TDataRepeaterProd*>& Lines() const { return lines_; }

  void ActionLoad(int block);
  void ActionNew();
  void ActionOpenPub();
  void ActionDeletePub();
  void ActionReloadPubs();
  void ActionMessagesExecute() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowChoices(const TSellerChoices& choices);
  void ClearRows();
  void Display(const TPublishedPage& page);
  void AddPublication(const TPublishedLine& line);
  void AddLine(published::TDataRepeaterPub& pub, const TPublishedLine& line);
  void OpenPublication(qint64 PubID);
  void OpenProduct(qint64 ProdID);
  void ChangeStatus(qint64 PubProdID, qint64 PubID, bool disabled);
  void PickMarketDay();

  std::unique_ptr<Ui::TProductPublishList> ui_;
  // Never empty after construction, because the constructor puts the image service loader in place
  // of an empty one.
  core::home::TPictureLoader pictures_;
  TPublicationPager* pager_;
  core::windows::TBusyState busy_;
  // In display order. ClearRows deletes these rows, so pointers taken from Publications() or
  // Lines() last only until the next load.
  std::vector<published::TDataRepeaterPub*> pubs_;
  // The product rows of all publications on the page, in one flat list; each sits inside a row of
  // pubs_.
  std::vector<published::TDataRepeaterProd*> lines_;
  // Ids parallel to the entries of the four filter boxes; change a box and its list together.
  QStringList productIDs_, familyIDs_, categoryNames_, pubIDs_;
  // Number of the last started load, raised by one in each ActionLoad and compared when a reply
  // arrives.
  quint64 generation_ = 0;
};

}  // namespace zr::market
