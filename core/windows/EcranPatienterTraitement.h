// The program's wait window for long work: a message, and on request two
// gauges and a cancel button. It never blocks: the caller shows it, does its
// work elsewhere and closes it.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TEcranPatienterTraitement;
}

namespace zr::core::windows {

struct TWaitParts {
  bool Gauges = false;
  bool Cancel = false;
};

class TEcranPatienterTraitement final : public QDialog {
  Q_OBJECT

 public:
  explicit TEcranPatienterTraitement(QWidget* parent = nullptr);
  ~TEcranPatienterTraitement() override;

  // Shows `message` above the owner's windows, without taking the input.
  void Start(const QString& message, TWaitParts parts = {});
  void Finish();
  QString Message() const;
  Ui::TEcranPatienterTraitement& Form() { return *ui_; }

 signals:
  void CancelRequested();

 private:
  std::unique_ptr<Ui::TEcranPatienterTraitement> ui_;
};

}  // namespace zr::core::windows
