// Product-name completions under the search box: every keystroke asks with
// its own criteria; a reply for a text no longer in the box is dropped.
#pragma once

#include <QObject>
#include <functional>

#include "market/market/SuggestionRequests.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace zr::market {

class TMarketSuggestions final : public QObject {
  Q_OBJECT

 public:
  // `criteria` gives the country, city and "Search here only" of the moment.
  TMarketSuggestions(QLineEdit& edit, QWidget& host, std::function<TSuggestionAsk()> criteria);

  QListWidget& ListBoxProducts() { return *list_; }
  // Hides the list; replies still on their way stay out until the next
  // keystroke asks again.
  void Hide();

 signals:
  // A name was picked: it is now the search text.
  void picked(const QString& name);

 private:
  void TextTyped(const QString& text);
  void Loaded(QStringList names);
  void Clicked(QListWidgetItem* item);

  QLineEdit& edit_;
  QWidget& host_;
  std::function<TSuggestionAsk()> criteria_;
  QListWidget* list_;
  bool wanted_ = false;
};

}  // namespace zr::market
