// The content is only lent: the viewer window keeps it between openings, so
// it goes back on every way this window ends.
#include "social/feed/viewer/windows/ViewerDialog.h"

#include <QHideEvent>
#include <QLayout>
#include <QScreen>
#include <QVBoxLayout>

#include "core/windows/DialogChrome.h"
#include "core/windows/WindowFit.h"

namespace zr::social::feed::viewer {
namespace {

// What the screen keeps for the taskbar under the program's large windows.
constexpr int kTaskbarHeight = 42;

}  // namespace

TViewerDialog::TViewerDialog(QWidget& home, QWidget& opener, std::function<void()> closing)
    : QDialog(&opener), home_(&home), closing_(std::move(closing)) {
  core::windows::PrepareDialogWindow(this);
  setObjectName(QStringLiteral("ViewerWindow"));
  setWindowTitle(home.windowTitle());
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
}

TViewerDialog::~TViewerDialog() {
  GiveContentBack();
}

void TViewerDialog::Open(QWidget& content, const QRect& available) {
  content_ = &content;
  if (content.parentWidget() != this) layout()->addWidget(&content);
  content.show();
  layout()->activate();
  PlaceViewerWindow(*this, available);
  show();
  raise();
  activateWindow();
}

void TViewerDialog::done(int result) {
  // Escape and the window's close end the viewer as its close control does.
  if (closing_ && isVisible()) closing_();
  QDialog::done(result);
}

void TViewerDialog::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  if (event->spontaneous()) return;  // minimised: still open
  GiveContentBack();
  deleteLater();
}

void TViewerDialog::GiveContentBack() {
  // Without its home the content goes with this window.
  if (!content_ || !home_ || content_->parentWidget() != this) return;
  if (!home_->layout()) new QVBoxLayout(home_);
  home_->layout()->addWidget(content_);
}

void PlaceViewerWindow(QWidget& window, const QRect& available) {
  const QScreen* screen = window.screen();
  const QRect whole = screen ? screen->geometry() : available;
  window.setGeometry(
      QRect(available.topLeft(), QSize(whole.width(), whole.height() - kTaskbarHeight)));
  core::windows::FitToArea(&window, available);
}

bool BlockedBy(const QWidget* window, const QWidget* modal) {
  if (!window || !modal) return false;
  for (const QWidget* at = window->window(); at;
       at = at->parentWidget() ? at->parentWidget()->window() : nullptr)
    if (at == modal) return false;
  return true;
}

}  // namespace zr::social::feed::viewer
