// The country and city lists under the market's edits: each change starts
// the reference-list loader with a list of its own, and the loader's notice
// shows the newest keystroke's list while its edit has the focus.
#pragma once

#include <QObject>

#include "core/session/MessagesQueue.h"
#include "core/signin/ThreadedListsExecute.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace zr::market {

// The loader's notice codes.
inline constexpr int kCountriesLoaded = 5;
inline constexpr int kCitiesLoaded = 6;

class TMarketPlaces final : public QObject, public core::IMessageConsumer {
  Q_OBJECT

 public:
  TMarketPlaces(QLineEdit& EditCountry, QLineEdit& EditCity, QWidget& host);

  QListWidget& ListBoxCountries() { return *countries_.List; }
  QListWidget& ListBoxCities() { return *cities_.List; }
  void ActionMessagesExecute() override;

 private:
  struct TPlaceList {
    QLineEdit& Edit;
    QListWidget* List;
    core::signin::TSharedList Values;  // the newest keystroke's
  };
  void CountryTyped(const QString& text);
  void CityTyped(const QString& text);
  void Start(TPlaceList& place, core::signin::TListsLoad load);
  void Loaded(TPlaceList& place);
  void Picked(TPlaceList& place, QListWidgetItem* item);

  QWidget& host_;
  TPlaceList countries_;
  TPlaceList cities_;
};

}  // namespace zr::market
