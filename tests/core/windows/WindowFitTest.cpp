// A window's rectangle on a screen's free area: kept where it fits, shrunk and
// moved in where it does not.
#include <gtest/gtest.h>

#include "core/windows/logic/WindowFit.h"

namespace zr::core::windows {
namespace {

// Checks the window geometry as plain arithmetic on rectangles, with no window opened. One table
// gives FitFrame a frame and a free area and expects the frame cut or moved; the other gives
// CentredFrameAt a client size, frame margins and a centre and expects a top-left corner. In both,
// an empty area stands for no screen and sets no limits.
struct TFitCase {
  const char* What;
  QRect Frame;
  QRect Available;
  QRect Fitted;
};

// Cutting either side centres the frame on both axes; a frame that needs no cut is only pushed in
// from the edge it crosses.
TEST(WindowFit, ShrunkFrameIsCentredAndAFittingOneMovesOnlyAsFarAsNeeded) {
  // A 1366x768 screen with a 32-pixel panel on top.
  const QRect panelled(0, 32, 1366, 736);
  // At 800x960 the height is cut to 736, so x becomes (1366 - 800) / 2 = 283 even from 50. The
  // 700x400 frame fits and only moves back to 1366 - 700 = 666 and 32 + 736 - 400 = 368.
  const TFitCase cases[] = {
      {"fits: untouched", {100, 100, 800, 600}, panelled, {100, 100, 800, 600}},
      {"fills the area exactly", {0, 32, 1366, 736}, panelled, {0, 32, 1366, 736}},
      {"too tall: height cut, top under the panel",
       {0, 0, 1366, 909},
       panelled,
       {0, 32, 1366, 736}},
      {"too tall and off-centre: width kept", {283, -70, 800, 960}, panelled, {283, 32, 800, 736}},
      {"too wide: width cut, centred", {-67, 100, 1500, 600}, panelled, {0, 100, 1366, 600}},
      {"one pixel too wide", {0, 100, 1367, 600}, panelled, {0, 100, 1366, 600}},
      {"fits but hangs off the right and bottom",
       {900, 500, 700, 400},
       panelled,
       {666, 368, 700, 400}},
      {"fits but hangs off the left", {-50, 200, 300, 200}, panelled, {0, 200, 300, 200}},
      {"too tall, left of the middle: centred", {50, -70, 800, 960}, panelled, {283, 32, 800, 736}},
      {"too wide, low: centred", {-67, 400, 1500, 300}, panelled, {0, 250, 1366, 300}},
      {"second screen on the right: centred on it",
       {1300, 0, 1200, 900},
       {1366, 0, 1280, 800},
       {1406, 0, 1200, 800}},
      {"no screen: untouched", {-50, -50, 3000, 3000}, QRect(), {-50, -50, 3000, 3000}},
  };
  for (const TFitCase& c : cases) EXPECT_EQ(FitFrame(c.Frame, c.Available), c.Fitted) << c.What;
}

// Client is the size without the frame, while At is the top-left corner of the frame around it.
struct TCentreCase {
  const char* What;
  QRect Available;
  QSize Client;
  QMargins Frame;
  QPoint Centre;
  QPoint At;
};

// Where move() puts a window centred on the screen's free area or over its
// parent: the frame (when there is one) is what is centred.
TEST(WindowFit, CentredWindowsPlaceTheirFrameInTheMiddle) {
  // QRect::center() rounds down in whole pixels, here to (682, 383), and the expected points
  // depend on that.
  const QRect bare(0, 0, 1366, 768);
  const QRect openbox(0, 0, 1280, 800);
  const QRect short720(0, 0, 1280, 720);
  const QRect panelled(0, 32, 1366, 736);
  const QMargins none;
  // Left, top, right, bottom: the frame adds 2 to the width and 27 to the height.
  const QMargins titled(1, 23, 1, 4);
  // Framed, 520x348 becomes 522x375, and around (639, 399) its corner is (379, 212). With 700 + 27
  // = 727 over 720 the top would be -4 and is held at 0.
  const TCentreCase cases[] = {
      {"730 px high, no frame", bare, {1024, 730}, none, bare.center(), {171, 19}},
      {"750 px high, no frame", bare, {400, 750}, none, bare.center(), {483, 9}},
      {"as wide as the screen", bare, {1366, 726}, none, bare.center(), {0, 21}},
      {"under a panel", panelled, {1024, 730}, none, panelled.center(), {171, 35}},
      {"framed: the frame is centred", openbox, {520, 348}, titled, openbox.center(), {379, 212}},
      {"framed, taller than the area with its frame: top at the edge",
       short720,
       {1024, 700},
       titled,
       short720.center(),
       {127, 0}},
      {"over a parent near the right edge: kept inside",
       openbox,
       {600, 400},
       none,
       {1200, 400},
       {680, 201}},
      {"no screen: only centred", QRect(), {300, 200}, none, {100, 100}, {-49, 1}},
  };
  for (const TCentreCase& c : cases)
    EXPECT_EQ(CentredFrameAt(c.Client, c.Frame, c.Centre, c.Available), c.At) << c.What;
}

}  // namespace
}  // namespace zr::core::windows
