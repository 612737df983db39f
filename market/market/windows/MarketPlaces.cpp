// Country and city completions.
#include "market/market/windows/MarketPlaces.h"

#include <QLineEdit>
#include <QListWidget>

#include "core/login/Login.h"
#include "market/market/windows/DropDownList.h"

namespace zr::market {
namespace {

// Offers country and city names while the user types. A change in an edit builds a load, and Start
// gives it a new shared list to fill. The loader's notice comes back through
// ActionMessagesExecute, which picks the place by the notice code, and Loaded drops that place's
// list down under its edit.
constexpr int kCountrySearch = 1;
constexpr int kCitySearch = 2;

}  // namespace

TMarketPlaces::TMarketPlaces(QLineEdit& EditCountry, QLineEdit& EditCity, QWidget& host)
    : QObject(&host),
      host_(host),
      countries_{EditCountry, MakeDropDown(host, QStringLiteral("ListBoxCountries")), {}},
      cities_{EditCity, MakeDropDown(host, QStringLiteral("ListBoxCities")), {}} {
  // Any change, typed or set from code, asks again (a cleared box empties its list).
  connect(&EditCountry, &QLineEdit::textChanged, this, &TMarketPlaces::CountryTyped);
  connect(&EditCity, &QLineEdit::textChanged, this, &TMarketPlaces::CityTyped);
  connect(countries_.List, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { Picked(countries_, item); });
  connect(cities_.List, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { Picked(cities_, item); });
}

void TMarketPlaces::CountryTyped(const QString& text) {
  core::signin::TListsLoad load;
  load.FunctionID = kCountrySearch;
  // ActionMessagesExecute compares the notice's VarInt1 with this code to choose the list.
  load.PostVar1 = kCountriesLoaded;
  load.Initials1 = text;
  load.GPVar = 1;
  Start(countries_, std::move(load));
}

void TMarketPlaces::CityTyped(const QString& text) {
  core::signin::TListsLoad load;
  load.FunctionID = kCitySearch;
  load.PostVar1 = kCitiesLoaded;
  // The city search also sends the country text as it stands at this keystroke.
  load.Initials1 = countries_.Edit.text();
  load.Initials2 = text;
  Start(cities_, std::move(load));
}

// An older keystroke's load fills a list nobody shows any more.
void TMarketPlaces::Start(TPlaceList& place, core::signin::TListsLoad load) {
  // One list per load, shared with the loader: an older load keeps its own and cannot write into
  // this one.
  place.Values = std::make_shared<core::TGuarded<QStringList>>();
  load.ListValues1 = place.Values;
  load.PostForm = this;
  core::signin::TZRThreadedListsExecute::Create(std::move(load));
}

void TMarketPlaces::ActionMessagesExecute() {
  core::Login().Messages().ConsumeReady(this, [this](const core::TZRMessagesQueue& notice) {
    // The code names the kind of list, not the keystroke, so Loaded reads place.Values, which
    // belongs to the newest load.
    if (notice.VarInt1 == kCountriesLoaded) Loaded(countries_);
    if (notice.VarInt1 == kCitiesLoaded) Loaded(cities_);
    return true;
  });
}

void TMarketPlaces::Loaded(TPlaceList& place) {
  // An edit that lost the focus gets no list; Values is null until the first change.
  if (!place.Edit.hasFocus() || !place.Values) return;
  ShowDropDown(*place.List, place.Edit, host_, place.Values->Get());
}

void TMarketPlaces::Picked(TPlaceList& place, QListWidgetItem* item) {
  if (!item || place.List->count() == 0) return;
  // A text that differs raises textChanged, so a pick asks the loader again just as typing does.
  place.Edit.setText(item->text());
  place.List->hide();
}

}  // namespace zr::market
