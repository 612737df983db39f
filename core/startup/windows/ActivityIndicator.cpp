// Twelve dots, the leading one brightest, advanced every 80 ms.
#include "core/startup/windows/ActivityIndicator.h"

#include <QPainter>
#include <cmath>

namespace zr::core::startup {
namespace {

constexpr int kDots = 12;
constexpr int kStepMs = 80;

}  // namespace

TZRActivityIndicator::TZRActivityIndicator(QWidget* parent) : QWidget(parent) {
  timer_.setInterval(kStepMs);
  connect(&timer_, &QTimer::timeout, this, [this] {
    // Twelve steps of 80 ms make one turn in 960 ms.
    step_ = (step_ + 1) % kDots;
    update();
  });
}

void TZRActivityIndicator::Start() {
  timer_.start();
  update();
}

void TZRActivityIndicator::Stop() {
  // Leaves step_ alone: the dots stay drawn where they stopped, and Start goes on from there.
  timer_.stop();
}

void TZRActivityIndicator::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal side = std::min(width(), height());
  const qreal dot = side / 10.0;
  // Keeps the outer dots inside the widget: for a side of 100, dot is 10 and radius 40, so they
  // reach 50.
  const qreal radius = side / 2.0 - dot;
  painter.translate(width() / 2.0, height() / 2.0);
  for (int i = 0; i < kDots; ++i) {
    // Steps since dot i led; adding kDots avoids a negative remainder. With step_ 2, dot 5 has age
    // 9 and opacity 0.25.
    const int age = (step_ - i + kDots) % kDots;
    QColor colour = palette().color(QPalette::WindowText);
    colour.setAlphaF(1.0 - age / qreal(kDots));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // Dot 0 sits at the top and the rest follow clockwise, since y grows downwards.
    const qreal angle = 2 * M_PI * i / kDots;
    painter.drawEllipse(QPointF(radius * std::sin(angle), -radius * std::cos(angle)), dot, dot);
  }
}

}  // namespace zr::core::startup
