// The modal "About" box: product, version and the web site's link.
#pragma once

#include <QDialog>
#include <QUrl>
#include <functional>
#include <memory>

namespace Ui {
class AboutZR;
}

namespace zr::core::home {

class TAboutZR final : public QDialog {
  Q_OBJECT

 public:
  // `openUrl` opens an address for the user (the desktop's handler by default).
  explicit TAboutZR(std::function<bool(const QUrl&)> openUrl = {}, QWidget* parent = nullptr);
  ~TAboutZR() override;

  Ui::AboutZR& Form() const { return *ui_; }
  void TextSiteClick();
  // "http://" + the link text + "/".
  QUrl SiteUrl() const;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetSiteColour(const QString& colour);

  std::unique_ptr<Ui::AboutZR> ui_;
  std::function<bool(const QUrl&)> openUrl_;
};

}  // namespace zr::core::home

namespace zr::core::home {

// The "About" box, made on first use, shown modally over `owner`, which it
// goes with.
void ShowAboutZR(QWidget* owner);

}  // namespace zr::core::home
