// Advertisement editor. City look-ups overlap; only the focus decides
// whether a result shows.
#include "market/ads/windows/AccountAdvitisingsNew.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QScrollBar>

#include "apps/common/OperationReply.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/login/TextLookup.h"
#include "core/services/TextHelpers.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/EnterButton.h"
#include "core/windows/logic/DialogProvider.h"
#include "market/ads/windows/AdsTag.h"
#include "platform/clock/Clock.h"
#include "platform/settings/RegionalSettings.h"
#include "ui_AccountAdvitisingsNew.h"
#include "wallet/common/windows/PeriodEdits.h"

namespace zr::market::ads {
namespace {

// Written into the link field as real text, not as a greyed hint, so Record() reads it like any
// typed link.
const QString kWebSitePlaceholder = QStringLiteral("https://www.example.com");

void Message(const QString& text, const QString& title) {
  core::windows::DialogProvider()->ShowMessage(text, title, 0, 0, -1);
}

// A cleared tag hides but stays in its vector until FreeTags(), so the vector's size is not the
// number of chosen places. The QPointer is null if Qt has already deleted the tag. isHidden() asks
// about the tag itself; isVisible() would also be false while the window or the tag's page is not
// shown.
QStringList VisibleNames(const std::vector<QPointer<TAdsTag>>& tags) {
  QStringList names;
  for (const auto& tag : tags)
    if (tag && !tag->isHidden()) names << tag->Name();
  return names;
}

// findText() gives -1 for a text the box does not hold; the current choice then stays, where
// setCurrentIndex(-1) would clear it.
void SelectText(QComboBox* box, const QString& text) {
  const int index = box->findText(text);
  if (index >= 0) box->setCurrentIndex(index);
}

// From the platform's date text to the user's regional format. A text that does not read as a date
// is shown unchanged.
QString ShortDate(const QString& platformDate) {
  const std::optional<QDate> date = core::services::ReadZRDate(platformDate);
  return date ? date->toString(settings::Regional().ShortDateFormat) : platformDate;
}

// The way back from ShortDate(), used when saving. Here an unreadable date becomes an empty string
// instead of passing through.
QString PlatformDate(const QString& shortDate) {
  const std::optional<QDate> date = core::services::ReadShortDate(shortDate, settings::Regional());
  return date ? core::services::ZRDate(*date) : QString();
}

}  // namespace

TAccountAdvitisingsNew::TAccountAdvitisingsNew(core::home::TPictureLoader Pictures, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TAccountAdvitisingsNew>()),
      pictures_(std::move(Pictures)),
      today_(clock::Today()) {
  // Has to come first: the busy indicator, the period edits and the connections below all take
  // widgets it creates.
  ui_->setupUi(this);
  core::windows::SetEnterButton(this, ui_->BSave);
  core::windows::PrepareDialogWindow(this);
  resize(1100, 720);
  // Prepare() calls the loader without testing it, so an empty one is replaced here.
  if (!pictures_) pictures_ = core::home::ImageServicePictures();
  busy_ = core::windows::TBusyState(ui_->ImageLoading);
  period_ =
      new wallet::TPeriodEdits({ui_->EditDebutEnregistrement, ui_->BDebut, "Select start date"},
                               {ui_->EditFinEnregistrement, ui_->BFin, "Select stop date"}, this);
  // Each radio's id in the group is its TRedirect value. Record() can therefore cast checkedId()
  // back, and Fill() can find the radio from the stored value.
  redirects_ = new QButtonGroup(this);
  redirects_->addButton(ui_->RadioSocialPage, int(TRedirect::SocialPage));
  redirects_->addButton(ui_->RadioMarketPlace, int(TRedirect::MarketPlace));
  redirects_->addButton(ui_->RadioPublication, int(TRedirect::Publication));
  redirects_->addButton(ui_->RadioProduct, int(TRedirect::Product));
  redirects_->addButton(ui_->RadioWebSite, int(TRedirect::WebSite));
  // clicked, not toggled: setChecked() does not emit it, so Fill() and PickItem() can check a
  // radio without overwriting the link text.
  connect(ui_->RadioSocialPage, &QRadioButton::clicked, this,
          [this] { ui_->EditLinkText->setText(ui_->RadioSocialPage->text()); });
  connect(ui_->RadioMarketPlace, &QRadioButton::clicked, this,
          [this] { ui_->EditLinkText->setText(ui_->RadioMarketPlace->text()); });
  connect(ui_->RadioWebSite, &QRadioButton::clicked, this,
          [this] { ui_->EditLinkText->setText(kWebSitePlaceholder); });
  // The radio and its button open the same picker. PickItem() checks the radio itself, which
  // raises no second click and so no second picker.
  for (QAbstractButton* b : {static_cast<QAbstractButton*>(ui_->RadioPublication),
                             static_cast<QAbstractButton*>(ui_->BGetPub)})
    connect(b, &QAbstractButton::clicked, this, [this] { PickItem(2); });
  for (QAbstractButton* b : {static_cast<QAbstractButton*>(ui_->RadioProduct),
                             static_cast<QAbstractButton*>(ui_->BGetProd)})
    connect(b, &QAbstractButton::clicked, this, [this] { PickItem(3); });
  // Also fires for setPlainText() and clear(), so the banner follows a loaded ad and a reset as
  // well as typing.
  connect(ui_->MemoDescription, &QPlainTextEdit::textChanged, this, [this] {
    const QString text = ui_->MemoDescription->toPlainText();
    ui_->TextBanner->setText(
        text.isEmpty() ? QStringLiteral("Ads Description will be displayed here.") : text);
  });
  // QLabel guesses the format by default and would render a description that looks like HTML; this
  // shows it literally.
  ui_->TextBanner->setTextFormat(Qt::PlainText);
  ui_->TextBanner->setText(QStringLiteral("Ads Description will be displayed here."));
  // activated comes only from the user's choice, so the selection made by ActionInit() adds no
  // tag. The chosen entry is then blanked, and choosing it again stops at the empty-name test.
  connect(ui_->ComboBoxCountries, &QComboBox::activated, this, [this](int index) {
    const QString name = ui_->ComboBoxCountries->itemText(index);
    if (name.isEmpty()) return;
    AddCountry(name);
    ui_->ComboBoxCountries->setItemText(index, QString());
  });
  // Text put in while the window is not shown starts no look-up.
  connect(ui_->EditCity, &QLineEdit::textChanged, this, [this] {
    if (isVisible()) ActionGetCities();
  });
  connect(ui_->ListBoxCities, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { AddCity(item->text()); });
  connect(ui_->ColorPanelTextColor, &QPushButton::clicked, this, [this] { ChooseColour(true); });
  connect(ui_->ColorPanelBackGround, &QPushButton::clicked, this, [this] { ChooseColour(false); });
  connect(ui_->BSave, &QPushButton::clicked, this, &TAccountAdvitisingsNew::ActionSaveAds);
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
  // Only switching off closes. showEvent() switches it on again, which lands here with true and
  // does nothing.
  connect(ui_->SwitchClose, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) reject();
  });
  ui_->TabControlTargets->setCurrentWidget(ui_->TabItemBanner);
  SetColours(textColour_, backColour_);
}

TAccountAdvitisingsNew::~TAccountAdvitisingsNew() = default;

bool TAccountAdvitisingsNew::LoadAdsInfos(qint64 AdsID) {
  Prepare(AdsID);
  // A window already shown is inside an earlier exec(). It now holds the new ad, but its result
  // goes to that earlier call; this one does not nest a second loop.
  if (isVisible()) return false;
  exec();
  return validated_;
}

// The order matters: the id is stored first because ActionLoadAds() copies it, and the fields are
// reset before the load starts so that Fill() writes over clean ones. An id of 0 means a new ad,
// and nothing is requested.
void TAccountAdvitisingsNew::Prepare(qint64 AdsID) {
  adsID_ = AdsID;
  linkID_ = 0;
  validated_ = false;
  ActionInit();
  const core::TSessionIdentity session = core::Login().Identity.Get();
  pictures_(ui_->ImageBanner, {session.UserID, 2, 1, session.UserProfileImageID, true, true, 0});
  if (AdsID != 0) ActionLoadAds();
}

void TAccountAdvitisingsNew::ActionInit() {
  const core::records::TZRClientRegionsInfos where =
      core::Login().Locations.Get().ZRClientConnectionLocationInfos;
  {
    // The location's city is a starting value, not a look-up.
    const QSignalBlocker quiet(ui_->EditCity);
    ui_->EditCity->setText(where.CITY);
  }
  for (QLineEdit* edit :
       {ui_->EditHeader, ui_->EditLinkText, ui_->EditTerminalLink, ui_->EditActivityID})
    edit->clear();
  ui_->MemoDescription->clear();
  SelectText(ui_->ComboBoxAgeMin, QStringLiteral("12"));
  SelectText(ui_->ComboBoxAgeMax, QStringLiteral("100"));
  SelectText(ui_->ComboBoxCountries, where.CountryName);
  // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while the
  // radios are cleared. Afterwards checkedId() is -1, which Record() turns into TRedirect::None.
  redirects_->setExclusive(false);
  for (QAbstractButton* b : redirects_->buttons()) b->setChecked(false);
  redirects_->setExclusive(true);
  for (QComboBox* box : {ui_->PopupBoxCategory, ui_->PopupBoxGender, ui_->PopupBoxMatrimonial,
                         ui_->PopupBoxCountriesType, ui_->PopupBoxCitiesType})
    box->setCurrentIndex(0);
  period_->SetDates(today_, today_);
}

void TAccountAdvitisingsNew::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  QComboBox* box = ui_->ComboBoxCountries;
  // The countries are filled in once, on the first show that finds the box empty. The server is
  // asked only when the shared reference list is empty too.
  if (box->count() == 0) {
    QStringList names = core::Login().ReferenceLists.Get(core::TRefList::CountriesAll);
    if (names.isEmpty() && core::Login().LoadCountries())
      names = core::Login().ReferenceLists.Get(core::TRefList::CountriesAll);
    box->addItems(names);
    // Adding items to an empty box selects the first one; this undoes it, so no country looks
    // chosen.
    box->setCurrentIndex(-1);
  }
  ui_->SwitchClose->setChecked(true);
  ui_->EditHeader->setText(core::Login().Identity.Get().AccountName);
}

// Closing, not minimising, ends the opening's tags.
void TAccountAdvitisingsNew::done(int result) {
  // accept(), reject() and the title bar's close all end here. Requests may still be running, so
  // every busy mark is ended at once. After this call Countries() and Cities() are empty: read
  // them, or Record(), before closing.
  busy_.EndAll();
  FreeTags();
  QDialog::done(result);
}

void TAccountAdvitisingsNew::FreeTags() {
  // Deleting a tag also takes it out of its parent and layout. A pointer already null is harmless
  // to delete, and clearing the vectors drops the emptied entries.
  for (auto* tags : {&countries_, &cities_}) {
    for (const auto& tag : *tags) delete tag.data();
    tags->clear();
  }
}

QStringList TAccountAdvitisingsNew::Countries() const {
  return VisibleNames(countries_);
}

QStringList TAccountAdvitisingsNew::Cities() const {
  return VisibleNames(cities_);
}

namespace {

// The new tag above the scroll box's closing spacer, the box scrolled down.
TAdsTag* AddTag(QScrollArea* box, QLayout* layout, const QString& name) {
  // Created without a parent: insertWidget() hands it to the layout's widget, which owns it from
  // then on. The caller keeps only a QPointer.
  auto* tag = new TAdsTag(name);
  // The cast is unchecked, so the form must give both tag lists a box layout.
  auto* column = static_cast<QBoxLayout*>(layout);
  // The spacer must stay the last item. With three tags and the spacer count() is 4, so the new
  // tag goes in at 3 and the spacer moves to 4.
  column->insertWidget(column->count() - 1, tag);
  box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
  return tag;
}

}  // namespace

// A duplicate is dropped silently. Countries() leaves hidden tags out, so a country the user has
// cleared can be added again, as a new tag.
void TAccountAdvitisingsNew::AddCountry(const QString& CountryName) {
  if (CountryName.isEmpty() || Countries().contains(CountryName)) return;
  countries_.emplace_back(AddTag(ui_->ScrollBoxCountries, ui_->LayoutCountryTags, CountryName));
}

// A loaded ad's cities come without the keyboard: it stays where the window opens.
void TAccountAdvitisingsNew::AddCityTag(const QString& CityName) {
  if (!Cities().contains(CityName))
    cities_.emplace_back(AddTag(ui_->ScrollBoxCities, ui_->LayoutCityTags, CityName));
}

// The user's own choice: unlike AddCityTag(), it reports a duplicate, and it returns the keyboard
// to the city field for the next name.
void TAccountAdvitisingsNew::AddCity(const QString& CityName) {
  if (Cities().contains(CityName)) {
    Message(QStringLiteral("City already selected."), QStringLiteral("Alerte"));
    ui_->EditCity->setFocus();
    return;
  }
  AddCityTag(CityName);
  {
    // Without the blocker, clearing the field would emit textChanged and start a look-up for an
    // empty text.
    const QSignalBlocker quiet(ui_->EditCity);
    ui_->EditCity->clear();
  }
  ui_->EditCity->setFocus();
  ui_->ListBoxCities->hide();
}

void TAccountAdvitisingsNew::ActionGetCities() {
  // Every look-up started here is paired with one End() in the last callback, so overlapping
  // look-ups each close their own mark.
  busy_.Begin();
  core::StartTextLookup(
      this, *ui_->EditCity,
      [](core::TServerObject& server, const QString& asked) {
        return LoadCitySuggestions(server, asked);
      },
      [](TAccountAdvitisingsNew& window, const QStringList& names) {
        // Names that arrive after the user has left the field are dropped, so the list does not
        // open over other work.
        if (window.ui_->EditCity->hasFocus()) window.ShowCities(names);
      },
      [](TAccountAdvitisingsNew& window) { window.busy_.End(); });
}

void TAccountAdvitisingsNew::ShowCities(const QStringList& names) {
  QListWidget* list = ui_->ListBoxCities;
  list->clear();
  list->addItems(names);
  // An empty list has no row 0 to measure: sizeHintForRow(0) would be -1.
  if (names.isEmpty()) return list->hide();
  // Makes the list just tall enough for all its names: five names at 18 pixels a row give 5 * 18 +
  // 4 = 94.
  list->setFixedHeight(int(names.size()) * list->sizeHintForRow(0) + 4);
  list->show();
  list->raise();
}

// Type 2 is a publication; any other value checks the product radio, though only 3 brings the
// notice.
void TAccountAdvitisingsNew::PickItem(int ItemType) {
  (ItemType == 2 ? ui_->RadioPublication : ui_->RadioProduct)->setChecked(true);
  const QString notice = ItemType == 3
                             ? QStringLiteral("Only published products can be inserted in an ads.")
                             : QString();
  const QStringList pick =
      core::windows::DialogProvider()->GetItemID(ItemType, notice, nullptr, nullptr);
  // The picker gives the text to show and then the identifier. Fewer than two entries means
  // nothing was picked, and the former link text and id stay.
  if (pick.size() < 2) return;
  ui_->EditLinkText->setText(pick[0]);
  linkID_ = pick[1].toLongLong();
}

// An absent colour keeps its current value. The style sheet is rebuilt whole from both members, so
// changing one colour does not lose the other.
void TAccountAdvitisingsNew::SetColours(std::optional<qint32> text, std::optional<qint32> back) {
  if (text) textColour_ = *text;
  if (back) backColour_ = *back;
  // The colours are 32-bit ARGB held as signed numbers: -65536 is 0xFFFF0000 and gives
  // "#ffff0000", opaque red. fromRgba() keeps the alpha, which fromRgb() would ignore.
  const auto name = [](qint32 argb) { return QColor::fromRgba(QRgb(argb)).name(QColor::HexArgb); };
  ui_->RectangleBannerProto->setStyleSheet(
      QStringLiteral("#RectangleBannerProto { background: %1; } #TextBanner { color: %2; }")
          .arg(name(backColour_), name(textColour_)));
}

void TAccountAdvitisingsNew::ChooseColour(bool text) {
  const QColor chosen =
      QColorDialog::getColor(QColor::fromRgba(QRgb(text ? textColour_ : backColour_)), this,
                             QString(), QColorDialog::ShowAlphaChannel);
  // A cancelled colour dialog returns an invalid colour; both colours stay as they were.
  if (!chosen.isValid()) return;
  const qint32 argb = qint32(chosen.rgba());
  text ? SetColours(argb, std::nullopt) : SetColours(std::nullopt, argb);
}

void TAccountAdvitisingsNew::ActionLoadAds() {
  busy_.Begin();
  // The id is copied into the request, which touches no widget. A failed request and an unreadable
  // reply both come back as nullopt: the busy mark ends and the reset fields stay.
  core::StartRequestTask(
      this,
      [AdsID = adsID_](core::TServerObject& server) {
        const core::RequestResult result = RequestAdsLoad(server, AdsID);
        return result ? ReadAdsLoad(*result) : std::nullopt;
      },
      [](TAccountAdvitisingsNew& window, const std::optional<TAdsRecord>& ad) {
        window.busy_.End();
        if (ad) window.Fill(*ad);
      });
}

void TAccountAdvitisingsNew::Fill(const TAdsRecord& ad) {
  ui_->EditHeader->setText(ad.Header);
  ui_->MemoDescription->setPlainText(ad.Description);
  ui_->EditDebutEnregistrement->setText(ShortDate(ad.Begin));
  ui_->EditFinEnregistrement->setText(ShortDate(ad.End));
  for (const QString& name : ad.Countries) AddCountry(name);
  for (const QString& name : ad.Cities) AddCityTag(name);
  ui_->PopupBoxCategory->setCurrentIndex(ad.Category);
  SelectText(ui_->ComboBoxAgeMin, ad.AgeMin);
  SelectText(ui_->ComboBoxAgeMax, ad.AgeMax);
  ui_->PopupBoxMatrimonial->setCurrentIndex(ad.Matrimonial);
  ui_->PopupBoxGender->setCurrentIndex(ad.Gender);
  // button() is null for a value that has no radio; none is checked then.
  if (QAbstractButton* b = redirects_->button(int(ad.Redirect))) b->setChecked(true);
  linkID_ = ad.LinkID;
  ui_->EditLinkText->setText(ad.LinkText);
  ui_->PopupBoxCountriesType->setCurrentIndex(ad.CountriesType);
  ui_->PopupBoxCitiesType->setCurrentIndex(ad.CitiesType);
  ui_->EditActivityID->setText(ad.ActivityID);
  ui_->EditTerminalLink->setText(ad.TerminalLink);
  SetColours(ad.TextColour, ad.BackColour);
}

// The reverse of Fill(). Most values come straight from the widgets, but the link id and the
// colours have no field of their own and come from the members.
TAdsRecord TAccountAdvitisingsNew::Record() const {
  TAdsRecord ad;
  ad.Header = ui_->EditHeader->text();
  ad.Description = ui_->MemoDescription->toPlainText();
  ad.Begin = PlatformDate(ui_->EditDebutEnregistrement->text());
  ad.End = PlatformDate(ui_->EditFinEnregistrement->text());
  ad.Countries = Countries();
  ad.Cities = Cities();
  ad.CountriesType = ui_->PopupBoxCountriesType->currentIndex();
  ad.CitiesType = ui_->PopupBoxCitiesType->currentIndex();
  ad.Category = ui_->PopupBoxCategory->currentIndex();
  ad.Gender = ui_->PopupBoxGender->currentIndex();
  ad.Matrimonial = ui_->PopupBoxMatrimonial->currentIndex();
  ad.AgeMin = ui_->ComboBoxAgeMin->currentText();
  ad.AgeMax = ui_->ComboBoxAgeMax->currentText();
  const int checked = redirects_->checkedId();
  ad.Redirect = checked >= 0 ? TRedirect(checked) : TRedirect::None;
  ad.LinkText = ui_->EditLinkText->text();
  ad.LinkID = linkID_;
  ad.ActivityID = ui_->EditActivityID->text();
  ad.TerminalLink = ui_->EditTerminalLink->text();
  ad.TextColour = textColour_;
  ad.BackColour = backColour_;
  return ad;
}

void TAccountAdvitisingsNew::ActionSaveAds() {
  if (ui_->MemoDescription->toPlainText().isEmpty())
    return Message(QStringLiteral("Description missing..."), QStringLiteral("Alert"));
  const core::TSessionIdentity session = core::Login().Identity.Get();
  busy_.Begin();
  // Record() runs here, as the lambda is built, so the request carries a snapshot: later edits do
  // not reach it, and it reads no widget.
  core::StartRequestTask(
      this,
      [ads = adsID_, account = session.AccountID, root = session.UserIDRoot, ad = Record()](
          core::TServerObject& server) { return SaveAds(server, ads, account, root, ad); },
      [](TAccountAdvitisingsNew& window, const apps::TOperationReply& answer) {
        window.busy_.End();
        if (!answer.Answered) return;
        // Shown for a refusal as well as for success. A refusal then leaves the window open with
        // its fields intact, so the user can correct and save again.
        Message(answer.Message, QStringLiteral("Server Repport"));
        if (!answer.Ok) return;
        // accept() goes through done() and ends exec(), after which LoadAdsInfos() returns this
        // flag.
        window.validated_ = true;
        window.accept();
      });
}

}  // namespace zr::market::ads
