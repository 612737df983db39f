// A strip of cards (pictures side by side, suggestion cards, a column of
// products) is one Tab stop: Tab enters it at the control last visited in
// it and leaves it at once; the arrows walk its controls, Home and End go
// to its first and last.
#pragma once

class QObject;
class QWidget;

namespace zr::core::windows {

// Makes `strip` one stop for as long as it lives. When its cards hold no
// control (pictures alone), the strip itself is the stop, and the arrows
// scroll it a card at a time.
void MakeCardStrip(QWidget* strip, bool cardsTakeKeyboard = true);

// The strip holding `control`, or `control` when it is one; null when none.
QWidget* CardStripOf(const QWidget* control);

// Answers the strips' keys and sends Tab into and out of them; owned by
// `owner`. Runs before the Tab rule of containers that follow their layout.
void WatchCardStrips(QObject* owner);

}  // namespace zr::core::windows
