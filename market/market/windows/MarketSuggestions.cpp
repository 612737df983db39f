// Search-box completions.
#include "market/market/windows/MarketSuggestions.h"

#include <QLineEdit>
#include <QListWidget>

#include "core/login/TextLookup.h"
#include "market/market/windows/DropDownList.h"

namespace zr::market {

// Turns typing into a server lookup and its reply into a drop-down under the box. It listens to
// textEdited, which Qt emits for the user's typing but not for setText, so putting a picked name
// into the box starts no new lookup. A flag set by typing and cleared by hiding decides whether a
// reply may still open the list.
TMarketSuggestions::TMarketSuggestions(QLineEdit& edit, QWidget& host,
                                       std::function<TSuggestionAsk()> criteria)
    : QObject(&host),
      edit_(edit),
      host_(host),
      criteria_(std::move(criteria)),
      list_(MakeDropDown(host, QStringLiteral("ListBoxProducts"))) {
  connect(&edit_, &QLineEdit::textEdited, this, &TMarketSuggestions::TextTyped);
  connect(list_, &QListWidget::itemClicked, this, &TMarketSuggestions::Clicked);
}

void TMarketSuggestions::Hide() {
  wanted_ = false;
  list_->hide();
}

void TMarketSuggestions::TextTyped(const QString& text) {
  if (text.isEmpty()) return Hide();
  wanted_ = true;
  TSuggestionAsk ask = criteria_();
  ask.ProductInitials = text;
  core::StartTextLookup(
      this, edit_,
      [ask](core::TServerObject& server, const QString&) {
        return ReadSellerProducts(RequestSellerProducts(server, ask));
      },
      [](TMarketSuggestions& self, std::optional<QStringList> names) {
        if (names) self.Loaded(std::move(*names));
      });
}

void TMarketSuggestions::Loaded(QStringList names) {
  if (!wanted_) return;
  // Text cleared by code emits no textEdited and leaves wanted_ set, so the box itself is checked
  // before names are shown.
  if (edit_.text().isEmpty()) names.clear();
  ShowDropDown(*list_, edit_, host_, names);
}

void TMarketSuggestions::Clicked(QListWidgetItem* item) {
  if (!item || list_->count() == 0) return;
  const QString name = item->text();
  edit_.setText(name);
  Hide();
  emit picked(name);
}

}  // namespace zr::market
