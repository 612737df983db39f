// "Product Form": creates a product of the seller's catalogue or changes
// one, with the options that apply when it is bought; the picture is
// uploaded after a successful save.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "apps/common/ParallelTable.h"
#include "core/windows/BusyState.h"
#include "market/catalogue/ProductSlots.h"

namespace Ui {
class TNewProduct;
}

class QCheckBox;
class QPlainTextEdit;

namespace zr::apps {
class TColumnGroup;
class TParallelColumnModel;
}  // namespace zr::apps

namespace zr::market {

struct TProductSave;

class TNewProduct final : public QDialog {
  Q_OBJECT

 public:
  explicit TNewProduct(QWidget* parent = nullptr);
  ~TNewProduct() override;

  // Modal; true once a save succeeded. Imported: the loaded record is saved
  // as a new product.
  bool LoadProductInfos(qint64 ProdID, bool Imported);
  // Everything before the modal show.
  void Prepare(qint64 ProdID, bool Imported);

  Ui::TNewProduct& Form() { return *ui_; }
  qint64 ProdID() const { return prodID_; }
  bool Busy() const { return busy_.Busy(); }
  bool Validated() const { return validated_; }
  // The serial-number window's entry; tests replace it.
  std::function<void(qint64 ProdID, const QString& ProdName)> OpenSerialNumbers;

  void ActionSave();
  void ActionSerialNumbers();
  void ActionGallery();
  void ActionChoosePicture();
  void InsertCaption();
  void RemoveCaption();
  void TakeBackCaption(int row);
  void SuggestCategories(const QString& typed);

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void FillLists();
  void LoadRecord();
  void ShowRecord(const TProductRecord& record);
  TProductRecord ReadRecord();
  void Saved(const TProductSave& save);
  void ShowCategories(const QStringList& names);
  void EditMemoScript(QPlainTextEdit* memo);
  QCheckBox* SwitchOf(TProductField field) const;
  QWidget* TextOf(TProductField field) const;

  std::unique_ptr<Ui::TNewProduct> ui_;
  core::windows::TBusyState busy_;
  apps::TParallelTable captions_{{"Captions", "Languages"}};
  apps::TColumnGroup* captionGroup_ = nullptr;
  int captionEditing_ = -1;
  QStringList crmFileIDs_;
  QString picture_;  // chosen file, uploaded after the next save
  qint64 prodID_ = 0;
  qint64 profileImageID_ = 0;
  bool imported_ = false;
  bool validated_ = false;
};

}  // namespace zr::market
