// Product editor window. Values are read from the controls on the main
// thread when the save starts; the task only sends them.
#include "market/catalogue/windows/NewProduct.h"

#include <QDoubleValidator>

#include "apps/common/ParallelColumnModel.h"
#include "apps/common/windows/ColumnGroup.h"
#include "apps/neighbours/CrmList.h"
#include "apps/neighbours/IPhotoWindows.h"
#include "core/images/ImageHeader.h"
#include "core/images/ImageService.h"
#include "core/images/windows/LabelPicture.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/login/TextLookup.h"
#include "core/neighbours/Neighbours.h"
#include "core/services/TextHelpers.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/EnterButton.h"
#include "core/windows/logic/DialogProvider.h"
#include "market/catalogue/ProductRequests.h"
#include "script/runtime/editor/ScriptEditor.h"
#include "ui_NewProduct.h"
#include "wallet/common/MoneyMessages.h"
#include "wallet/common/PrivilegePairs.h"
#include "wallet/common/windows/ListWindowParts.h"

namespace zr::market {
namespace {

// Edits one product in a modal window: it fills the choice lists, loads the record in a task,
// checks the required fields, saves in another task and then hands over a chosen picture. prodID_
// steers the whole path: 0 means a new product, and it takes the saved identifier once a save
// succeeds. The slot table drives both loading and saving for plain texts and switches, while
// families, currency, unit, CRM file and captions are handled by hand. The window is reused, so
// done() resets much of its state on closing. The two values here number the columns of the
// caption list.
enum { kCaption, kLanguage };

QString On(const QCheckBox* box) {
  return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

// Handles single-line and multi-line fields alike; another kind of widget gives an empty text.
QString Text(const QWidget* widget) {
  if (const auto* line = qobject_cast<const QLineEdit*>(widget)) return line->text();
  if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget)) return memo->toPlainText();
  return {};
}

void SetText(QWidget* widget, const QString& text) {
  if (auto* line = qobject_cast<QLineEdit*>(widget)) line->setText(text);
  if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) memo->setPlainText(text);
}

QStringList Items(const QComboBox* box) {
  QStringList items;
  for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
  return items;
}

}  // namespace

TNewProduct::TNewProduct(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TNewProduct>()) {
  ui_->setupUi(this);
  core::windows::SetEnterButton(this, ui_->BSave);
  core::windows::PrepareDialogWindow(this);
  resize(710, 667);
  setWindowTitle(QStringLiteral("Product Form"));
  ui_->ImageLoading->hide();
  ui_->CheckBoxRequestCellNumber->hide();
  ui_->ListBoxProductsCategories->hide();
  ui_->PopupBoxWeigthCategory->setCurrentText(QStringLiteral("Kg"));
  ui_->CheckBoxElectronicDelivery->setChecked(true);
  // The busy state needs the loading image, which exists only after setupUi.
  busy_ = core::windows::TBusyState(ui_->ImageLoading);
  // Real prices are decimals far above the framework's 0-100 default.
  auto* price = new QDoubleValidator(0, 1e14, 10, ui_->EditPrice);
  // Standard notation refuses exponents, so a price typed as "1e5" is not accepted.
  price->setNotation(QDoubleValidator::StandardNotation);
  ui_->EditPrice->setValidator(price);
  // A maximum of 0 means no limit on the number of lines.
  ui_->MemoInfos->document()->setMaximumBlockCount(0);
  // Both list boxes show columns of the same captions_ store, so a change to the store must be
  // followed by Refresh on the group.
  captionGroup_ = new apps::TColumnGroup(this);
  captionGroup_->Add(ui_->ListBoxTagNames,
                     new apps::TParallelColumnModel(captions_, kCaption, -1, this));
  captionGroup_->Add(ui_->ListBoxTagLanquage,
                     new apps::TParallelColumnModel(captions_, kLanguage, -1, this));
  connect(captionGroup_, &apps::TColumnGroup::rowDoubleClicked, this,
          &TNewProduct::TakeBackCaption);
  connect(ui_->ImageTagInsert, &QPushButton::clicked, this, &TNewProduct::InsertCaption);
  connect(ui_->EditTagName, &QLineEdit::returnPressed, this, &TNewProduct::InsertCaption);
  // Enter in this field inserts the caption, as connected above, although BSave is the window's
  // Enter button.
  core::windows::KeepOwnEnter(ui_->EditTagName);
  connect(ui_->ImageTagRemove, &QPushButton::clicked, this, &TNewProduct::RemoveCaption);
  // textEdited fires for typing but not for setText, so loading a record or picking a suggestion
  // does not start another lookup.
  connect(ui_->EditCategory, &QLineEdit::textEdited, this, &TNewProduct::SuggestCategories);
  connect(ui_->ListBoxProductsCategories, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) {
            ui_->EditCategory->setText(item->text());
            ui_->ListBoxProductsCategories->hide();
          });
  // The two delivery kinds always end opposite.
  connect(ui_->CheckBoxElectronicDelivery, &QCheckBox::clicked, this,
          [this](bool on) { ui_->CheckBoxPhysicalDelevery->setChecked(!on); });
  // clicked is not emitted by setChecked, so the two handlers cannot set each other off.
  connect(ui_->CheckBoxPhysicalDelevery, &QCheckBox::clicked, this,
          [this](bool on) { ui_->CheckBoxElectronicDelivery->setChecked(!on); });
  connect(ui_->BSave, &QPushButton::clicked, this, &TNewProduct::ActionSave);
  connect(ui_->BSerialNumbers, &QPushButton::clicked, this, &TNewProduct::ActionSerialNumbers);
  connect(ui_->BGallerie, &QPushButton::clicked, this, &TNewProduct::ActionGallery);
  connect(ui_->BSelectPicture, &QPushButton::clicked, this, &TNewProduct::ActionChoosePicture);
  connect(ui_->BOpenCrmFile, &QPushButton::clicked, this, [this] {
    // Entry 0 is the blank choice. With nothing selected the index is -1, value() gives an empty
    // text and the identifier becomes 0, so nothing opens.
    const int chosen = ui_->PopupBoxFileNames->currentIndex();
    const qint64 file = crmFileIDs_.value(chosen).toLongLong();
    if (chosen > 0 && file != 0)
      if (auto crm = apps::neighbours::CrmList()) crm->Open(file);
  });
  connect(ui_->BOpenAccessExpression, &QPushButton::clicked, this,
          [this] { EditMemoScript(ui_->MemoAccessExpression); });
  connect(ui_->BEditOnOrderCompleted, &QPushButton::clicked, this,
          [this] { EditMemoScript(ui_->MemoOnOrderCompleted); });
  connect(ui_->BMinimize, &QPushButton::clicked, this,
          [this] { core::neighbours::MinimiseToIcon(this); });
  wallet::ConnectCloseControls(this, ui_->CornerButton3, ui_->SwitchClose);
}

// Defined here because destroying the owned Ui::TNewProduct needs its complete type, which comes
// from ui_NewProduct.h.
TNewProduct::~TNewProduct() = default;

// Gives the check box of a field, or null when the field has none. ShowRecord and ReadRecord try
// this and TextOf on every row of the slot table and skip a null. A switch added to the table
// therefore needs a case here as well, or it would be neither shown nor read.
QCheckBox* TNewProduct::SwitchOf(TProductField field) const {
  switch (field) {
    case kProdStocks:
      return ui_->CheckBoxStocksManagement;
    case kProdSerialNumbers:
      return ui_->CheckBoxSerialNumberManagement;
    case kProdRequestCell:
      return ui_->CheckBoxRequestCellNumber;
    case kProdCustom1:
      return ui_->CheckBoxRequestCustomID1;
    case kProdCustom2:
      return ui_->CheckBoxRequestCustomID2;
    case kProdElectronic:
      return ui_->CheckBoxElectronicDelivery;
    case kProdPhysical:
      return ui_->CheckBoxPhysicalDelevery;
    case kProdUnpaidOnly:
      return ui_->SwitchAcceptUnPaidOrder;
    case kProdLinkCustom1:
      return ui_->SwitchLinkCustomRequest;
    case kProdPopSerialNumbers:
      return ui_->SwitchSNPop;
    case kProdPopSerialReferences:
      return ui_->SwitchSNRefPop;
    case kProdSkipBuyButton:
      return ui_->SwitchSkipBuyButtonPage;
    case kProdSkipQuantity:
      return ui_->SwitchSkipQuantityPage;
    case kProdAssignCustom1Cost:
      return ui_->SwitchAssignRequest1ToCost;
    case kProdRequestCustomer:
      return ui_->SwitchRequireCustomer;
    default:
      return nullptr;
  }
}

// The counterpart of SwitchOf for text fields. Fields marked Special get null from both, and the
// two record methods handle those that have a control one by one.
QWidget* TNewProduct::TextOf(TProductField field) const {
  switch (field) {
    case kProdName:
      return ui_->EditProductName;
    case kProdCategory:
      return ui_->EditCategory;
    case kProdPrice:
      return ui_->EditPrice;
    case kProdType:
      return ui_->EditType;
    case kProdReference:
      return ui_->EditReference;
    case kProdCustom1Text:
      return ui_->EditRequestID1;
    case kProdCustom2Text:
      return ui_->EditRequestID2;
    case kProdInformations:
      return ui_->MemoInfos;
    case kProdWeight:
      return ui_->EditWeight;
    case kProdCrmMessage:
      return ui_->MemoRestrictionMessage;
    case kProdOrderingReceived:
      return ui_->MemoOrderingReceivedMessage;
    case kProdSerialRequestMessage:
      return ui_->MemoSerialRequestMessage;
    case kProdSerialNotFoundMessage:
      return ui_->MemoSerialNotFoundMessage;
    case kProdOnOrderComplete:
      return ui_->MemoOnOrderCompleted;
    case kProdPubNotAvailable:
      return ui_->MemoProductionPubNotAvailable;
    case kProdAccessKey:
      return ui_->EditAccessExpressionKey;
    case kProdAccessExpression:
      return ui_->MemoAccessExpression;
    case kProdOnBeforePurchaseScript:
      return ui_->EditOnbeforepurchaseScriptID;
    case kProdCustomerAlias:
      return ui_->EditCustomerRequestAlias;
    case kProdCustomersFile:
      return ui_->EditCustomersFileID;
    case kProdCreateCustomerScript:
      return ui_->EditCreateCustomerScriptID;
    default:
      return nullptr;
  }
}

// exec() blocks until the window closes. Saved sets validated_ before closing, so the result is
// true after a completed save and false after a cancel.
bool TNewProduct::LoadProductInfos(qint64 ProdID, bool Imported) {
  Prepare(ProdID, Imported);
  exec();
  return validated_;
}

void TNewProduct::Prepare(qint64 ProdID, bool Imported) {
  ui_->TabControlOptions->setCurrentWidget(ui_->TabRequirements);
  // The lists must be filled before the record arrives, because ShowRecord selects family,
  // currency and CRM file by looking them up there.
  FillLists();
  prodID_ = ProdID;
  imported_ = Imported;
  if (ProdID != 0) LoadRecord();
}

void TNewProduct::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ui_->SwitchClose->setChecked(true);
  // Cleared when the window appears, so an earlier session's success cannot be returned for this
  // one.
  validated_ = false;
  picture_.clear();
}

void TNewProduct::FillLists() {
  core::TLogin& session = core::Login();
  // The box is refilled when the session reports a new load or when it is still empty; otherwise
  // its entries stay.
  if (session.LoadCurrencies() || ui_->ComboBoxCurrency->count() == 0) {
    ui_->ComboBoxCurrency->clear();
    ui_->ComboBoxCurrency->addItems(session.ReferenceLists.Get(core::TRefList::CurrenciesAll));
    ui_->ComboBoxCurrency->setCurrentIndex(core::services::LocateItemIndexFromPrefix(
        Items(ui_->ComboBoxCurrency), session.Identity.Get().DefaultCurrency));
  }
  if (session.LoadProductsFamillies(false, {}, false) || ui_->ComboBoxFamilies->count() == 0) {
    ui_->ComboBoxFamilies->clear();
    ui_->ComboBoxFamilies->addItems(session.ReferenceLists.Get(core::TRefList::ProdFamilliesAll));
    // No family is preselected, and ActionSave refuses an empty one, so the user has to choose.
    ui_->ComboBoxFamilies->setCurrentIndex(-1);
  }
  ui_->PopupBoxFileNames->clear();
  ui_->PopupBoxFileNames->addItem(QString());
  ui_->PopupBoxFileNames->addItems(session.ReferenceLists.Get(core::TRefList::CRMFilesNames));
  // The leading "0" matches the blank first entry of the box, so a box index can be used directly
  // as an index into crmFileIDs_: entry 1 is the first real file in both.
  crmFileIDs_ =
      QStringList{QStringLiteral("0")} + session.ReferenceLists.Get(core::TRefList::CRMFilesIDs);
  ui_->PopupBoxFileNames->setCurrentIndex(0);
}

void TNewProduct::LoadRecord() {
  busy_.Begin();
  // The identifier is copied into the task, so the worker does not read the window's member.
  core::StartRequestTask(
      this, [prod = prodID_](core::TServerObject&) { return LoadProductRecord(prod); },
      [](TNewProduct& window, const std::optional<TProductRecord>& record) {
        // A failed load leaves the controls as they were.
        if (record) window.ShowRecord(*record);
      },
      [](TNewProduct& window) { window.busy_.End(); });
}

void TNewProduct::ShowRecord(const TProductRecord& r) {
  ui_->EditID->setText(QString::number(prodID_));
  for (const TProductSlot& slot : TProductSlots()) {
    // Fields absent from the reply are skipped, or their control would be overwritten with an
    // empty text.
    if (slot.ReplySlot < 0) continue;
    if (QCheckBox* box = SwitchOf(slot.Field)) box->setChecked(r[slot.Field] == QLatin1String("1"));
    if (QWidget* text = TextOf(slot.Field)) SetText(text, r[slot.Field]);
  }
  const QStringList familyIDs =
      core::Login().ReferenceLists.Get(core::TRefList::ProdFamilliesIDAll);
  // The box and the identifier list share their order, so a position in one is valid in the other.
  // An unknown identifier gives -1, which selects nothing.
  ui_->ComboBoxFamilies->setCurrentIndex(int(familyIDs.indexOf(r[kProdFamilyID])));
  ui_->ComboBoxUnitName->setCurrentIndex(ui_->ComboBoxUnitName->findText(r[kProdUnit]));
  ui_->ComboBoxCurrency->setCurrentIndex(
      core::services::LocateItemIndexFromPrefix(Items(ui_->ComboBoxCurrency), r[kProdCurrency]));
  // "0" selects the blank entry. An identifier not in the list leaves no selection, and ReadRecord
  // then sends "0".
  ui_->PopupBoxFileNames->setCurrentIndex(int(crmFileIDs_.indexOf(r[kProdCrmFileID])));
  const TCaptionMapping mapping = CaptionsFromText(r[kProdCaptions]);
  captions_.Clear();
  captions_.SetColumn(kCaption, mapping.Captions);
  captions_.SetColumn(kLanguage, mapping.Languages);
  captionGroup_->Refresh();
  profileImageID_ = r[kProdPictureID].toLongLong();
  // The picture control is looked up first so that loading a second product reuses it instead of
  // stacking another one on the label.
  auto* picture = ui_->ImageProduct->findChild<core::windows::TLabelPicture*>(
      QString(), Qt::FindDirectChildrenOnly);
  if (!picture) picture = new core::windows::TLabelPicture(ui_->ImageProduct);
  core::ImageService().LoadPhotoThreaded(prodID_, 3, picture, 2, profileImageID_, false, true,
                                         false, false, 0, -1);
  // Has to come last: the identifier shown and the photo above belong to the source product. From
  // here on 0 makes the save create a new product from the copied values.
  if (imported_) prodID_ = 0;
}

// Gathers the record from the controls. A field with no control, such as kProdPictureID, stays
// empty, which does no harm there because its save slot is -1.
TProductRecord TNewProduct::ReadRecord() {
  TProductRecord r;
  for (const TProductSlot& slot : TProductSlots()) {
    if (const QCheckBox* box = SwitchOf(slot.Field)) r[slot.Field] = On(box);
    if (const QWidget* text = TextOf(slot.Field)) r[slot.Field] = Text(text);
  }
  const int family = ui_->ComboBoxFamilies->currentIndex();
  r[kProdFamilyName] = ui_->ComboBoxFamilies->currentText();
  // With no family selected the index is -1 and value() returns an empty identifier.
  r[kProdFamilyID] =
      core::Login().ReferenceLists.Get(core::TRefList::ProdFamilliesIDAll).value(family);
  r[kProdCurrency] = ui_->ComboBoxCurrency->currentText();
  r[kProdUnit] = ui_->ComboBoxUnitName->currentText();
  r[kProdCrmFileID] = crmFileIDs_.value(ui_->PopupBoxFileNames->currentIndex(), "0");
  // CaptionsToText may alter the captions and codes it is given. The altered lists go back into
  // captions_, so the window shows what is being sent.
  TCaptionMapping mapping{captions_.Column(kCaption), captions_.Column(kLanguage)};
  r[kProdCaptions] = CaptionsToText(mapping);
  captions_.SetColumn(kCaption, mapping.Captions);
  captions_.SetColumn(kLanguage, mapping.Languages);
  captionGroup_->Refresh();
  return r;
}

void TNewProduct::ActionSave() {
  // Stops a second click from starting another save while a request is still running; for a new
  // product that could create it twice.
  if (Busy()) return;
  if (!wallet::CheckPrivilegePair(&core::TPrivilegeSet::CanCreateProduct)) return;
  // The two custom request texts are required only while their own check box is on.
  const bool missing =
      ui_->EditProductName->text().isEmpty() || ui_->ComboBoxFamilies->currentText().isEmpty() ||
      ui_->EditCategory->text().isEmpty() || ui_->ComboBoxCurrency->currentText().isEmpty() ||
      ui_->EditPrice->text().isEmpty() || ui_->ComboBoxUnitName->currentText().isEmpty() ||
      (ui_->CheckBoxRequestCustomID1->isChecked() && ui_->EditRequestID1->text().isEmpty()) ||
      (ui_->CheckBoxRequestCustomID2->isChecked() && ui_->EditRequestID2->text().isEmpty());
  if (missing) {
    wallet::Tell(QStringLiteral("Field value missing..."), QStringLiteral("Alert"));
    return;
  }
  busy_.Begin();
  // The captures are evaluated here, before the task starts, so edits made while the save is
  // running do not reach the request.
  core::StartRequestTask(
      this,
      [prod = prodID_, record = ReadRecord(), session = core::Login().Identity.Get()](
          core::TServerObject& server) { return SaveProduct(server, session, prod, record); },
      [](TNewProduct& window, const TProductSave& save) { window.Saved(save); },
      [](TNewProduct& window) { window.busy_.End(); });
}

// Completes a save. On failure the window stays open with the user's input; the message is shown
// if the reply brought one.
void TNewProduct::Saved(const TProductSave& save) {
  if (!save.Done) {
    if (save.Message) wallet::Tell(*save.Message, QStringLiteral("Alert"));
    return;
  }
  // For a new product this replaces 0 with the identifier the platform gave, which the picture
  // below needs as its ItemID.
  prodID_ = save.ProdID;
  if (!picture_.isEmpty() && prodID_ > 0) {
    const QString resized = core::windows::DialogProvider()->ResizeImage(picture_);
    if (resized.isEmpty()) return;
    core::TZRImageHeader header;
    header.FilesList->append(resized);
    header.ItemID = prodID_;
    header.ItemType = 3;
    header.AlbumID = core::Login().Identity.Get().ProfilesAlbumIDProducts;
    header.ImageID = 0;
    header.GroupID = 0;
    header.SetAsProfile = true;
    if (auto photos = apps::neighbours::PhotoWindows()) photos->SavePhotos(header);
    picture_.clear();
  }
  // Set before accept(), which ends the exec() in LoadProductInfos; that method then returns this
  // flag. The picture step also has to come earlier, since closing runs done(), which zeroes
  // prodID_ and clears picture_.
  validated_ = true;
  accept();
  wallet::Tell(save.Message.value_or(QString()), QStringLiteral("Alert"));
}

void TNewProduct::ActionSerialNumbers() {
  // This also holds for an imported copy, whose identifier is reset to 0 once its record has been
  // shown.
  if (prodID_ == 0) {
    wallet::Tell(QStringLiteral("Save Product first..."), QStringLiteral("Information"));
    return;
  }
  if (!wallet::CheckPrivilegePair(&core::TPrivilegeSet::CanCreateProduct)) return;
  if (OpenSerialNumbers) OpenSerialNumbers(prodID_, ui_->EditProductName->text());
}

void TNewProduct::ActionGallery() {
  if (prodID_ == 0) {
    wallet::Tell(QStringLiteral("Save product first."), QStringLiteral("Alert"));
    return;
  }
  if (auto photos = apps::neighbours::PhotoWindows())
    photos->ShowGallery(prodID_, 3, core::Login().Identity.Get().ProfilesAlbumIDProducts, 0);
}

void TNewProduct::ActionChoosePicture() {
  const QString file = core::windows::DialogProvider()->OpenFileNameFiltered(
      QStringLiteral("Product picture"), QStringLiteral("Images (*.png *.jpg *.jpeg *.bmp *.gif)"));
  if (file.isEmpty()) return;
  // The file is just remembered and previewed; it is handed over in Saved, when the product is
  // sure to have an identifier.
  picture_ = file;
  ui_->ImageProduct->setPixmap(
      QPixmap(file).scaled(ui_->ImageProduct->size(), Qt::KeepAspectRatio));
}

void TNewProduct::InsertCaption() {
  const QString caption = ui_->EditTagName->text();
  // Just the first two characters are kept as the language code, so an entry starting with "fr" is
  // stored as "fr".
  const QString language = ui_->PopupBoxLanguage->currentText().left(2);
  if (caption.isEmpty() || language.isEmpty()) return;
  // Without a valid row under correction the pair is appended; otherwise both columns of that row
  // are overwritten, which keeps them parallel.
  if (captionEditing_ < 0 || captionEditing_ >= captions_.Size(kCaption)) {
    captions_.Append({caption, language});
  } else {
    captions_.Write(kCaption, captionEditing_, caption);
    captions_.Write(kLanguage, captionEditing_, language);
  }
  captionGroup_->Refresh();
  ui_->EditTagName->clear();
  captionEditing_ = -1;
  ui_->PopupBoxLanguage->setCurrentIndex(0);
}

void TNewProduct::RemoveCaption() {
  // While a caption is being corrected, the button cancels the correction and the row keeps its
  // old values. A further click removes the selected row.
  if (captionEditing_ != -1) {
    ui_->EditTagName->clear();
    captionEditing_ = -1;
    ui_->PopupBoxLanguage->setCurrentIndex(0);
    return;
  }
  const int row = captionGroup_->CurrentRow();
  if (row < 0) return;
  captions_.Remove(row);
  captionGroup_->Refresh();
}

void TNewProduct::TakeBackCaption(int row) {
  if (row < 0 || row >= captions_.Size(kCaption)) return;
  ui_->EditTagName->setText(captions_.Entry(kCaption, row));
  captionEditing_ = row;
  // The store holds only the two-letter code, so the matching entry is found by its beginning.
  ui_->PopupBoxLanguage->setCurrentIndex(core::services::LocateItemIndexFromPrefix(
      Items(ui_->PopupBoxLanguage), captions_.Entry(kLanguage, row)));
}

void TNewProduct::SuggestCategories(const QString& typed) {
  // An emptied field hides the suggestions at once, without a request.
  if (typed.isEmpty()) {
    ui_->ListBoxProductsCategories->hide();
    return;
  }
  // The family is copied when the lookup starts, so the worker does not touch the combo box.
  core::StartTextLookup(
      this, *ui_->EditCategory,
      [family = ui_->ComboBoxFamilies->currentText()](core::TServerObject& server,
                                                      const QString& asked) {
        return ReadProductCategories(RequestProductCategories(server, family, asked));
      },
      [](TNewProduct& window, const QStringList& names) { window.ShowCategories(names); });
}

void TNewProduct::ShowCategories(const QStringList& names) {
  QListWidget* box = ui_->ListBoxProductsCategories;
  box->clear();
  box->addItems(names);
  // The answer comes later than the typing, so the field may have been emptied meanwhile and the
  // list must not reappear.
  if (names.isEmpty() || ui_->EditCategory->text().isEmpty()) {
    box->hide();
    return;
  }
  // The height fits the rows exactly: five names at 18 pixels each give 5 * 18 + 4 = 94. Row 0
  // exists because an empty list has returned above.
  box->setFixedHeight(int(names.size()) * box->sizeHintForRow(0) + 4);
  box->show();
}

void TNewProduct::EditMemoScript(QPlainTextEdit* memo) {
  QString text = memo->toPlainText();
  // The memo is written back only when the editor returns true, so otherwise its text stays
  // untouched.
  if (runtime::editor::EditScript(text)) memo->setPlainText(text);
}

// accept() and reject() both pass through here, so the reset happens for a save and a cancel
// alike. validated_ is left alone because LoadProductInfos reads it afterwards.
void TNewProduct::done(int result) {
  prodID_ = 0;
  ui_->ImageProduct->clear();
  picture_.clear();
  for (QComboBox* box : {ui_->ComboBoxFamilies, ui_->ComboBoxCurrency, ui_->ComboBoxUnitName})
    box->setCurrentIndex(-1);
  for (QLineEdit* edit :
       {ui_->EditProductName, ui_->EditCategory, ui_->EditReference, ui_->EditPrice,
        ui_->EditRequestID1, ui_->EditRequestID2, ui_->EditType, ui_->EditTagName})
    edit->clear();
  for (QCheckBox* box : {ui_->CheckBoxStocksManagement, ui_->CheckBoxSerialNumberManagement,
                         ui_->CheckBoxRequestCellNumber, ui_->CheckBoxRequestCustomID1,
                         ui_->CheckBoxRequestCustomID2})
    box->setChecked(false);
  ui_->PopupBoxLanguage->setCurrentIndex(0);
  // Reset together with the captions; a leftover row number could otherwise make the next insert
  // overwrite a caption of another product.
  captionEditing_ = -1;
  captions_.Clear();
  captionGroup_->Refresh();
  // Called after the reset, so the controls are already cleared when the base class hides the
  // window and ends exec().
  QDialog::done(result);
}

}  // namespace zr::market
