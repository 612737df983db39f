// One tile of the home window's "Applications" tab, built from its row
// description: opens the application's access points, its editor or the
// terminal simulator.
#pragma once

#include <QFrame>
#include <QString>
#include <functional>
#include <memory>

namespace Ui {
class DataRepeaterApplet;
}

class QLabel;

namespace zr::core::home {

// What the tile's clicks do.
struct TAppletActions {
  std::function<void(qint64 NEng)> Open;
  std::function<void(qint64 NEng)> Edit;
  std::function<void(const QString& TerminalLink)> Simulate;
};

class TDataRepeaterApplet final : public QFrame {
  Q_OBJECT

 public:
  // `CreateApplet` makes the first tile, without edit and simulate buttons.
  TDataRepeaterApplet(TAppletActions actions, bool CreateApplet, QWidget* parent = nullptr);
  ~TDataRepeaterApplet() override;

  void SetApplet(qint64 NEng, const QString& Name, const QString& TerminalLink);
  void SetDefaultPicture();

  qint64 NEng() const { return NEng_; }
  QString Name() const;
  QString TerminalLink() const { return TerminalLink_; }
  QLabel* Image() const;

  void AppletOpen();
  void AppletEdit();
  void AppletSimulate();

 private:
  std::unique_ptr<Ui::DataRepeaterApplet> ui_;
  TAppletActions actions_;
  qint64 NEng_ = 0;
  QString TerminalLink_;
};

}  // namespace zr::core::home
