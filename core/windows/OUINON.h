// The yes/no confirmation dialog asked before money moves, publications and
// deletions; "No" has the focus so Enter declines.
#pragma once

#include <QDialog>
#include <QString>
#include <memory>

namespace Ui {
class TOUINON;
}

namespace zr::core::windows {

class TOUINON final : public QDialog {
  Q_OBJECT

 public:
  explicit TOUINON(QWidget* parent = nullptr);
  ~TOUINON() override;

  // True only when "Yes" was pressed. Asked while this dialog is open, a
  // second dialog answers instead (default font size).
  bool SelectAction(const QString& Texte, const QString& Header, int FontSize);

  // Fills the dialog without showing it.
  void Prepare(const QString& Texte, const QString& Header, int FontSize);
  bool Action() const { return action_; }
  QString MemoText() const;
  QString HeaderText() const;
  int MemoFontSize() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Answer(bool yes);

  std::unique_ptr<Ui::TOUINON> ui_;
  bool action_ = false;
};

}  // namespace zr::core::windows
