/*
 * Checks the gradient helpers by drawing into an offscreen canvas whose untouched pixels are
 * expected to read kMarker. The tests cover the colour ramp from MakeColourRamp, the four-corner
 * block that DrawGradientFourColour interpolates along rows and columns, and the two-colour bands
 * from FillGradientRect. Each drawing is checked for values at chosen pixels and for staying
 * inside its area.
 */
#include <gtest/gtest.h>

#include <vector>

#include "controls/gradient.h"
#include "support/offscreen_canvas.h"

using controls::ColourTriple;
using testsupport::OffscreenCanvas;

namespace {
// Pulls out the red channel of each ramp entry so a whole ramp can be compared against one vector.
std::vector<int> Reds(const std::vector<ColourTriple>& ramp) {
  std::vector<int> out;
  for (const auto& c : ramp) out.push_back(c.Red);
  return out;
}
// Expected value of every pixel the drawing calls should leave alone.
const COLORREF kMarker = RGB(1, 2, 3);
}  // namespace

TEST(ColourRamp, RoundsHalfToEvenAndEndsOnBothColours) {
  std::vector<ColourTriple> ramp;
  // Four steps give five entries. The middle ones are 63.75, 127.5 and 191.25 before rounding, and
  // the half rounds to the even 128.
  controls::MakeColourRamp(ramp, 4, ColourTriple{0, 0, 0}, ColourTriple{255, 255, 255});
  EXPECT_EQ(Reds(ramp), (std::vector<int>{0, 64, 128, 191, 255}));  // 63.75, 127.5 -> 128, 191.25
  controls::MakeColourRamp(ramp, 4, ColourTriple{255, 255, 255}, ColourTriple{0, 0, 0});
  EXPECT_EQ(Reds(ramp), (std::vector<int>{255, 191, 128, 64, 0}));
  // Zero steps give a one-entry ramp holding only the first colour.
  controls::MakeColourRamp(ramp, 0, ColourTriple{9, 8, 7}, ColourTriple{0, 0, 0});
  ASSERT_EQ(ramp.size(), 1u);
  EXPECT_EQ(ramp[0], (ColourTriple{9, 8, 7}));
  // RampStep gives 0 when either argument is 0.
  EXPECT_EQ(controls::RampStep(0, 5), 0.0f);
  EXPECT_EQ(controls::RampStep(5, 0), 0.0f);
}

// With width 4, each pixel moves 255 / 4 toward the right corner. The row therefore reads 0, 64,
// 128 and 191, and 255 is never drawn.
TEST(FourColourBlock, RowRampApproachesButDoesNotDrawTheRightCorner) {
  OffscreenCanvas c(8, 4);
  ASSERT_TRUE(controls::DrawGradientFourColour(c.Dc(), 2, 1, 4, 1, 0, RGB(255, 255, 255), 0, RGB(255, 255, 255)));
  const int expected[4] = {0, 64, 128, 191};
  for (int j = 0; j < 4; ++j) EXPECT_EQ(c.At(2 + j, 1), RGB(expected[j], expected[j], expected[j])) << j;
  EXPECT_EQ(c.At(1, 1), kMarker);
  EXPECT_EQ(c.At(6, 1), kMarker);
  EXPECT_EQ(c.At(2, 0), kMarker);
  EXPECT_EQ(c.At(2, 2), kMarker);
}

// Rows of 24-bit pixels are padded to whole DWORDs; every width must keep rows aligned.
TEST(FourColourBlock, EveryRowLinesUpWhateverTheWidth) {
  // These widths include ones where three bytes per pixel do not fill whole DWORDs; width 5, for
  // example, needs 15 bytes padded to 16.
  for (int width : {1, 2, 3, 5, 6, 7, 13}) {
    OffscreenCanvas c(16, 6);
    // The top and bottom corners on each side are equal, so every row must match row 0 exactly.
    // Any shift would show up as a misaligned row.
    ASSERT_TRUE(controls::DrawGradientFourColour(c.Dc(), 0, 0, width, 5, RGB(255, 0, 0), RGB(0, 0, 255),
                                                 RGB(255, 0, 0), RGB(0, 0, 255)));
    for (int y = 1; y < 5; ++y)
      for (int x = 0; x < width; ++x) ASSERT_EQ(c.At(x, y), c.At(x, 0)) << "width " << width << " at " << x << "," << y;
    EXPECT_EQ(c.At(0, 0), RGB(255, 0, 0));
    // The column just right of the block and the row just below it must stay unchanged.
    EXPECT_EQ(c.At(width, 0), kMarker) << width;
    EXPECT_EQ(c.At(0, 5), kMarker) << width;
  }
}

// Covers vertical interpolation, equal corners, height 1, and degenerate sizes.
TEST(FourColourBlock, VerticalEdgesAndSpecialSizes) {
  OffscreenCanvas c(4, 6);
  // Left edge black to white over four rows: 0, 64, 128, 191.
  ASSERT_TRUE(controls::DrawGradientFourColour(c.Dc(), 0, 0, 1, 4, 0, 0, RGB(255, 255, 255), RGB(255, 255, 255)));
  EXPECT_EQ(c.At(0, 1), RGB(64, 64, 64));
  EXPECT_EQ(c.At(0, 2), RGB(128, 128, 128));
  EXPECT_EQ(c.At(0, 3), RGB(191, 191, 191));

  // Four equal corners: a flat fill.
  ASSERT_TRUE(controls::DrawGradientFourColour(c.Dc(), 1, 0, 3, 3, RGB(10, 20, 30), RGB(10, 20, 30), RGB(10, 20, 30),
                                               RGB(10, 20, 30)));
  for (int y = 0; y < 3; ++y)
    for (int x = 1; x < 4; ++x) EXPECT_EQ(c.At(x, y), RGB(10, 20, 30));

  // Height 1: only the top corners count.
  OffscreenCanvas one(2, 1);
  // With height 1 the bottom corners are ignored. Across width 2, (1, 0) reads 200 / 2 = 100, so
  // the right corner again is not reached.
  ASSERT_TRUE(controls::DrawGradientFourColour(one.Dc(), 0, 0, 2, 1, RGB(0, 0, 0), RGB(200, 0, 0), RGB(0, 255, 0),
                                               RGB(0, 255, 0)));
  EXPECT_EQ(one.At(0, 0), RGB(0, 0, 0));
  EXPECT_EQ(one.At(1, 0), RGB(100, 0, 0));

  // Height 0 draws nothing and succeeds; width below 1 or a negative height is refused.
  OffscreenCanvas none(4, 4);
  // Zero height succeeds without drawing, but zero width or negative height returns false, and the
  // canvas must stay all kMarker.
  EXPECT_TRUE(controls::DrawGradientFourColour(none.Dc(), 0, 0, 4, 0, 0, 0, 0, 0));
  EXPECT_FALSE(controls::DrawGradientFourColour(none.Dc(), 0, 0, 0, 4, 0, 0, 0, 0));
  EXPECT_FALSE(controls::DrawGradientFourColour(none.Dc(), 0, 0, 4, -1, 0, 0, 0, 0));
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(none.At(x, y), kMarker);
}

// Each band must run in its own direction: red never decreasing along it, green held at 100, and
// each end within distance 7 of its colour.
TEST(Band, RunsFromTheFirstColourToTheSecond) {
  struct Case {
    controls::GradientMode mode;
    RECT area;
  };
  const Case cases[] = {{controls::GradientMode::Vertical, RECT{2, 1, 10, 33}},
                        {controls::GradientMode::Horizontal, RECT{1, 2, 33, 10}}};
  for (const Case& k : cases) {
    OffscreenCanvas c(40, 40);
    controls::FillGradientRect(c.Dc(), k.area, k.mode, RGB(0, 100, 200), RGB(200, 100, 0));
    const bool vertical = k.mode == controls::GradientMode::Vertical;
    // The number of pixels along the gradient's direction, 32 in both cases.
    const int steps = vertical ? k.area.bottom - k.area.top : k.area.right - k.area.left;
    int lastRed = -1;
    for (int i = 0; i < steps; ++i) {
      const COLORREF p = vertical ? c.At(5, k.area.top + i) : c.At(k.area.left + i, 5);
      EXPECT_GE(GetRValue(p), lastRed) << i;
      EXPECT_EQ(GetGValue(p), 100);
      lastRed = GetRValue(p);
    }
    const COLORREF first = vertical ? c.At(5, k.area.top) : c.At(k.area.left, 5);
    const COLORREF last = vertical ? c.At(5, k.area.bottom - 1) : c.At(k.area.right - 1, 5);
    EXPECT_LE(OffscreenCanvas::Distance(first, RGB(0, 100, 200)), 7);
    EXPECT_LE(OffscreenCanvas::Distance(last, RGB(200, 100, 0)), 7);
    // Left/top edges included, right/bottom excluded.
    EXPECT_EQ(vertical ? c.At(5, k.area.bottom) : c.At(k.area.right, 5), kMarker);
    EXPECT_EQ(vertical ? c.At(k.area.right, 5) : c.At(5, k.area.bottom), kMarker);
  }
}

// Equal end colours give a flat fill. An empty rectangle and one with right less than left draw
// nothing.
TEST(Band, EqualEndsAreFlatAndAnEmptyAreaDrawsNothing) {
  OffscreenCanvas c(10, 10);
  controls::FillGradientRect(c.Dc(), RECT{0, 0, 10, 5}, controls::GradientMode::Vertical, RGB(9, 99, 199),
                             RGB(9, 99, 199));
  for (int y = 0; y < 5; ++y) EXPECT_EQ(c.At(3, y), RGB(9, 99, 199));
  controls::FillGradientRect(c.Dc(), RECT{0, 6, 10, 6}, controls::GradientMode::Vertical, 0, 0);
  controls::FillGradientRect(c.Dc(), RECT{5, 6, 2, 9}, controls::GradientMode::Horizontal, 0, 0);
  for (int y = 5; y < 10; ++y)
    for (int x = 0; x < 10; ++x) EXPECT_EQ(c.At(x, y), kMarker);
}
