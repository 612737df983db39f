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

  // Holds `content`, sized as the viewer is designed and fitted into the free
  // area `available`, and shows modally.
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

// Whether the open modal window `modal` keeps `window` from input: every
// window but the modal one and the windows it owns.
bool BlockedBy(const QWidget* window, const QWidget* modal);

}  // namespace zr::social::feed::viewer
