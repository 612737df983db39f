// One country or city tag of the advertisement editor: its name, and a clear
// button that takes it out of the audience (it hides; hidden tags don't count).
#pragma once

#include <QFrame>
#include <memory>

namespace Ui {
class TAdsTag;
}

namespace zr::market::ads {

class TAdsTag final : public QFrame {
  Q_OBJECT

 public:
  explicit TAdsTag(const QString& name, QWidget* parent = nullptr);
  ~TAdsTag() override;

  QString Name() const;
  Ui::TAdsTag& Form() { return *ui_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::unique_ptr<Ui::TAdsTag> ui_;
};

}  // namespace zr::market::ads
