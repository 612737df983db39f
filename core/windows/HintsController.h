// Delayed hints: a control carrying a hint text in its "StyleName" property
// shows it in a callout 1000 ms after the mouse enters, for 3000 ms.
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

class QLabel;
class QLineEdit;
class QTimer;
class QWidget;

namespace zr::core::windows {

class TCalloutRectangle;

// The dynamic property holding a control's hint text.
inline constexpr auto kHintProperty = "StyleName";

class THintsController final : public QObject {
  Q_OBJECT

 public:
  explicit THintsController(QObject* parent = nullptr);
  ~THintsController() override;

  void MouseEnterHintsInfos(QWidget* control);
  void MouseLeaveHintsInfos(QWidget* control);
  void ImageCloseHintClick();

  // None while the window the hint showed in took it away.
  TCalloutRectangle* CalloutRectangleZRHint() const;
  QLabel* TextZRHint() const;
  QLineEdit* EditHintExit() const;
  QTimer* TimerZRHintsShow() const { return showTimer_; }
  QTimer* TimerZRHintsHide() const { return hideTimer_; }
  QWidget* ZRHintComponent() const { return component_; }

 private:
  void ShowTick();
  void HideHint();
  void BuildCallout();

  // Parentless, so owned here; the callout hangs in it between hints and
  // in a window while it shows, and goes with that window if it closes first.
  std::unique_ptr<QWidget> home_;
  QPointer<TCalloutRectangle> callout_;
  QPointer<QLabel> text_;
  QPointer<QLineEdit> editExit_;
  QTimer* showTimer_;
  QTimer* hideTimer_;
  QPointer<QWidget> component_;
};

}  // namespace zr::core::windows
