// The program-wide message box: a text under a header, an OK button that can
// count seconds down, and a second box when one is already open.
#pragma once

#include <QDialog>
#include <QString>
#include <memory>

#include "core/records/ClientRecords.h"

class QTimer;

namespace Ui {
class TMesssages;
}

namespace zr::core::windows {

class TMesssages final : public QDialog {
  Q_OBJECT

 public:
  explicit TMesssages(QWidget* parent = nullptr);
  ~TMesssages() override;

  // Shows the text modally; see Prepare for what is shown. An empty text
  // shows nothing; a call while this box is open opens a second box and
  // leaves the result empty.
  records::TAllResultType ShowMessage(const QString& Texte, const QString& Header, int FontSize,
                                      int DisCount, int MessageBip);

  // Fills the box without showing it (the modal road and tests use it).
  void Prepare(const QString& Texte, const QString& Header, int FontSize, int DisCount);
  // The result once the box has closed.
  records::TAllResultType Result(const QString& Texte) const;

  int DisCount() const { return disCount_; }
  QString ButtonText() const;
  QString MemoText() const;
  QString HeaderText() const;
  int MemoFontSize() const;
  bool CountdownRunning() const;
  // Tests shorten the countdown's second.
  void SetCountdownInterval(int ms) { countdownInterval_ = ms; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void CountdownTick();

  std::unique_ptr<Ui::TMesssages> ui_;
  QTimer* timerCount_;
  int disCount_ = 0;
  int countdownInterval_ = 1000;
};

}  // namespace zr::core::windows
