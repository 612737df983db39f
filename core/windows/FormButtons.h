// The pager bar of list windows: a text, first/previous buttons, up to five
// page buttons and next/last buttons; every navigation fires `clicked`.
#pragma once

#include <QFrame>
#include <QString>
#include <array>
#include <memory>

#include "core/windows/logic/PagerLogic.h"

class QPushButton;

namespace Ui {
class TFormButtons;
}

namespace zr::core::windows {

class TFormButtons final : public QFrame {
  Q_OBJECT
  Q_PROPERTY(int NBPage READ NBPages WRITE SetNBPage)
  Q_PROPERTY(int Pas READ Step WRITE SetPas)
  Q_PROPERTY(QString DisplayText READ DisplayText WRITE SetDisplayText)

 public:
  explicit TFormButtons(QWidget* parent = nullptr);
  ~TFormButtons() override;

  void SetNBPage(int n);
  int NBPages() const { return logic_.NBPages(); }
  void SetPas(int n) { logic_.SetPas(n); }
  int Step() const { return logic_.Step(); }
  void SetDisplayText(const QString& text);
  QString DisplayText() const { return displayTexts_; }
  int PageIndex() const { return logic_.PageIndex(); }
  // The marks follow: an owner may set the page after the page count.
  void SetPageIndex(int page);
  int UsePages() const { return logic_.UsePages(); }

  // The nine buttons in order "<<", "<", five pages, ">", ">>".
  QPushButton* Button(int index) const { return buttons_[index]; }
  // The numbers the visible page buttons show.
  QList<int> ShownPages() const;
  // The number on the page button marked current, 0 when none is.
  int MarkedPage() const;

 signals:
  void clicked();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  enum : int { kFirst = 0, kPrevious = 1, kPage0 = 2, kNext = 7, kLast = 8 };
  void Navigate(void (TPagerLogic::*step)());
  void PagePressed(int button);
  bool HoldsFocus() const;
  void Sync();

  std::unique_ptr<Ui::TFormButtons> ui_;
  std::array<QPushButton*, 9> buttons_{};
  TPagerLogic logic_;
  QString displayTexts_;
};

}  // namespace zr::core::windows
