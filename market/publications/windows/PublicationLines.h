// The publication editor's lower half: the publication's product lines
// (paged), the insertion of a product, the copy of another publication's
// lines, each line's save, the selection and its removal.
#pragma once

#include <QObject>
#include <functional>
#include <vector>

#include "core/home/windows/HomePictures.h"
#include "core/windows/BusyState.h"
#include "market/publications/PublicationLineRequests.h"

namespace Ui {
class TProductPublishNew;
}

namespace zr::market {

class TPublicationPager;

namespace publications {
class TDataRepeaterProd;
}

// What the lines need of their editor.
struct TLinesEditor {
  std::function<qint64()> PubID;
  std::function<void()> Validate;  // sets the editor's Validated
};

class TPublicationLines final : public QObject {
  Q_OBJECT

 public:
  // `loading` is the editor's one busy state: its details load and the lines
  // load count on it, so the indicator ends with the last of them.
  TPublicationLines(QWidget* owner, Ui::TProductPublishNew& ui, TLinesEditor editor,
                    core::windows::TBusyState& loading, core::home::TPictureLoader pictures);
  ~TPublicationLines() override;

  // Every opening: the products to insert and, for a publication with an
  // identifier, its first page of lines; none otherwise.
  void Open();
  void Load(int block);
  bool Busy() const { return loading_.Busy() || pending_.Busy(); }
  TPublicationPager& Pager() { return *pager_; }
  const std::vector<publications::TDataRepeaterProd*>& Rows() const { return rows_; }

  void ActionInsert();
  void ActionRemove();
  void ResetInsertion();

 private:
  void ClearRows();
  void Display(const TPublicationLinesPage& page);
  void AddRow(const TPublicationLine& line);
  void LoadProducts();
  void ProductChosen(int index);
  void CopySwitched(bool on);
  void Copy();
  void Inserted(const QString& status, const QString& message);
  void SaveLine(publications::TDataRepeaterProd* row);
  void OpenProduct(qint64 ProdID);
  void SelectAll(bool on);
  void Recount();

  QWidget* owner_;
  Ui::TProductPublishNew& ui_;
  TLinesEditor editor_;
  core::home::TPictureLoader pictures_;
  TPublicationPager* pager_;
  core::windows::TBusyState& loading_;
  core::windows::TBusyState pending_;
  std::vector<publications::TDataRepeaterProd*> rows_;
  QStringList productIDs_, productCosts_, copyFromIDs_;
  quint64 generation_ = 0;
};

}  // namespace zr::market
