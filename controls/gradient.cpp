/*
 * Builds colour ramps and paints gradients. FillGradientRect hands two vertices to the GDI
 * GradientFill. DrawGradientFourColour computes every pixel itself from ramps made by
 * MakeColourRamp and sends them in one 24-bit top-down DIB. RampStep and RampPart fix how each
 * ramp entry is rounded, so the same inputs always give the same bytes.
 */
#include "controls/gradient.h"
#include "platform/dib.h"

#include <algorithm>
#include <cmath>

namespace controls {

namespace {

std::uint8_t RampPart(float step, int k, int from) {
  // Rounded once from the single-precision step, half to even (the default rounding mode).
  const double v = std::nearbyint(static_cast<double>(step) * k + from);
  // The clamp keeps float error from pushing a part outside 0..255 before the narrowing cast.
  return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0));
}

ColourTriple TripleOf(COLORREF c) {
  return ColourTriple{static_cast<std::uint8_t>(BlueOf(c)), static_cast<std::uint8_t>(GreenOf(c)),
                      static_cast<std::uint8_t>(RedOf(c))};
}

TRIVERTEX Vertex(LONG x, LONG y, COLORREF c) {
  TRIVERTEX v{};
  v.x = x;
  v.y = y;
  // A COLOR16 holds the 8-bit part in its high byte; for example, 255 becomes 65280.
  v.Red = static_cast<COLOR16>(RedOf(c) * 256);
  v.Green = static_cast<COLOR16>(GreenOf(c) * 256);
  v.Blue = static_cast<COLOR16>(BlueOf(c) * 256);
  v.Alpha = 0;
  return v;
}

}  // namespace

float RampStep(int difference, int count) {
  if (difference == 0 || count == 0) return 0.0f;
  return static_cast<float>(difference) / static_cast<float>(count);
}

void MakeColourRamp(std::vector<ColourTriple>& ramp, int count, ColourTriple from, ColourTriple to) {
  // Holds count + 1 entries. Count 0 gives one entry equal to `from`, since its step is 0.
  ramp.assign(static_cast<size_t>(std::max(count, 0)) + 1, ColourTriple{});
  const float sr = RampStep(to.Red - from.Red, count);
  const float sg = RampStep(to.Green - from.Green, count);
  const float sb = RampStep(to.Blue - from.Blue, count);
  // For example, 0 to 255 over 2 steps gives a step of 127.5, so entry 1 is 127.5, rounded to the
  // even 128.
  for (int k = 0; k <= count; ++k) {
    ramp[k].Red = RampPart(sr, k, from.Red);
    ramp[k].Green = RampPart(sg, k, from.Green);
    ramp[k].Blue = RampPart(sb, k, from.Blue);
  }
}

void FillGradientRect(HDC dc, const RECT& area, GradientMode mode, COLORREF colourA, COLORREF colourB) {
  if (area.right <= area.left || area.bottom <= area.top) return;
  TRIVERTEX v[2] = {Vertex(area.left, area.top, colourA), Vertex(area.right, area.bottom, colourB)};
  GRADIENT_RECT mesh{0, 1};
  // The mesh names vertex 0 and vertex 1 as opposite corners of one rectangle, filled along the
  // chosen axis.
  GradientFill(dc, v, 2, &mesh, 1, mode == GradientMode::Vertical ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H);
}

bool DrawGradientFourColour(HDC dc, int left, int top, int width, int height, COLORREF topLeft, COLORREF topRight,
                            COLORREF bottomLeft, COLORREF bottomRight) {
  if (width < 1 || height < 0) return false;
  if (height == 0) return true;
  std::vector<ColourTriple> leftEdge, rightEdge, row;
  MakeColourRamp(leftEdge, height, TripleOf(topLeft), TripleOf(bottomLeft));
  MakeColourRamp(rightEdge, height, TripleOf(topRight), TripleOf(bottomRight));

  // All rows in one top-down 24-bit bitmap; each row padded to whole DWORDs as DIBs require.
  const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~static_cast<size_t>(3);
  std::vector<std::uint8_t> pixels(stride * static_cast<size_t>(height), 0);
  for (int i = 0; i < height; ++i) {
    // The row ramp has width + 1 entries and only the first width are copied, which is why the
    // right edge colour is never reached.
    MakeColourRamp(row, width, leftEdge[i], rightEdge[i]);
    std::uint8_t* out = pixels.data() + stride * static_cast<size_t>(i);
    for (int j = 0; j < width; ++j) {
      out[j * 3 + 0] = row[j].Blue;
      out[j * 3 + 1] = row[j].Green;
      out[j * 3 + 2] = row[j].Red;
    }
  }
  BITMAPINFO bi = platform::TopDownBitmapInfo(width, height, 24);
  SetDIBitsToDevice(dc, left, top, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                    static_cast<UINT>(height), pixels.data(), &bi, DIB_RGB_COLORS);
  return true;
}

}  // namespace controls
