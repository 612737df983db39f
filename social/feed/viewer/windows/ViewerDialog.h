// The viewer's own window for an opener that is modal: the overlay of the
// market or the social page lies under that opener, where the user cannot
// reach it, so the content shows here, modal above the opener.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QRect>
#include <functional>

namespace zr::social::feed::viewer {

class TViewerDialog final : public QDialog {
  Q_OBJECT

 public:
  // `home` takes the content back when this window closes or goes with its
  // opener; `closing` runs the viewer's own close (Escape included).
  TViewerDialog(QWidget& home, QWidget& opener, std::function<void()> closing);
  ~TViewerDialog() override;

  // Holds `content`, placed as the viewer's own window on the free area
  // `available`, and shows modally.
  void Open(QWidget& content, const QRect& available);
  QWidget* Opener() const { return parentWidget(); }

  void done(int result) override;

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  void GiveContentBack();

  QPointer<QWidget> home_;
  QPointer<QWidget> content_;
  std::function<void()> closing_;
};

// The viewer's own window as wide as its screen and 42 less high, as the
// page and the market open, then kept inside the free area `available`: the
// side column it widens later stays on the screen.
void PlaceViewerWindow(QWidget& window, const QRect& available);

// Whether the open modal window `modal` keeps `window` from input: every
// window but the modal one and the windows it owns.
bool BlockedBy(const QWidget* window, const QWidget* modal);

}  // namespace zr::social::feed::viewer
