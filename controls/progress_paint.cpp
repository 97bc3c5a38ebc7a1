/*
 * Paints a progress bar onto any DC and supplies the colour, line and gradient helpers it is built
 * from. RenderProgressBar saves the DC, fills the background and passes the percentage to one
 * painter chosen by look.Scrolling. It then overlays the value text and restores the DC, so the
 * pens, fonts and background modes the painters set stay inside the call. Each painter scales the
 * percentage over the client width, rounds it with Nearest, and builds its fill with DrawGradient,
 * which draws one DrawLine per step. ProgressScale turns a raw value into that percentage.
 */
#include "controls/progress_paint.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "ui/gdi.h"

namespace controls {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// COLORREF keeps red in the low byte, green at shift 8 and blue at shift 16, so a shift of 0, 8 or
// 16 picks that channel.
int Channel(COLORREF c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

// A comparison with NaN is false, so NaN and negatives give 0. In-range values round half to even,
// so 127.5 gives 128 and 128.5 also gives 128.
int ClampByte(double v) {
  if (!(v >= 0)) return 0;  // also NaN
  if (v > 255) return 255;
  return Nearest(v);
}

// If the brush cannot be created nothing is painted; FrameSolid follows the same rule.
void FillSolid(HDC dc, const RECT& r, COLORREF color) {
  if (ui::Brush brush = ui::SolidBrush(color)) FillRect(dc, &r, brush);
}

void FrameSolid(HDC dc, const RECT& r, COLORREF color) {
  if (ui::Brush brush = ui::SolidBrush(color)) FrameRect(dc, &r, brush);
}

// Right end of a horizontal fill of `percentage` over `span` pixels from `left`.
int FillEnd(int percentage, double divisor, int span, int left) {
  return Nearest(percentage / divisor * span + left);
}

// The light frame with rounded corners of the blocks, smooth, searching and glossy looks.
void DrawRoundedFrame(HDC dc, const RECT& client) {
  // R and B are the client's right and bottom. The order matters: the light inner lines come
  // first, then the dark outer frame, and the single-pixel table last, because those pixels
  // overwrite the frame's corners to round them.
  const int R = client.right, B = client.bottom;
  const COLORREF grey = RGB(190, 190, 190), light = RGB(239, 239, 239);
  DrawLine(2, 1, R - 2, 1, dc, grey);
  DrawLine(2, B - 2, R - 2, B - 2, dc, light);
  DrawLine(1, 2, 1, B - 2, dc, grey);
  DrawLine(2, 2, 2, B - 2, dc, light);
  DrawLine(2, 2, R - 2, 2, dc, light);
  DrawLine(R - 2, 2, R - 2, B - 2, dc, light);
  FrameSolid(dc, client, RGB(104, 104, 104));
  struct Pixel { int x, y; COLORREF c; };
  const Pixel corners[] = {
      {0, 0, kWhite},                      {0, 1, RGB(172, 171, 166)},
      {0, 2, RGB(127, 126, 125)},          {1, 0, RGB(172, 171, 167)},
      {1, 1, RGB(119, 119, 119)},          {2, 0, RGB(127, 126, 125)},
      {2, 2, RGB(190, 190, 190)},          {0, B - 1, kWhite},
      {1, B - 1, RGB(172, 171, 166)},      {2, B - 1, RGB(127, 126, 125)},
      {0, B - 3, RGB(127, 126, 125)},      {0, B - 2, RGB(172, 171, 167)},
      {1, B - 2, RGB(119, 119, 119)},      {R - 1, 0, kWhite},
      {R - 1, 1, RGB(190, 190, 190)},      {R - 1, 2, RGB(127, 126, 125)},
      {R - 2, 2, RGB(190, 190, 190)},      {R - 2, 1, RGB(104, 104, 104)},
      {R - 1, B - 1, kWhite},              {R - 1, B - 2, RGB(190, 190, 190)},
      {R - 1, B - 3, RGB(127, 126, 125)},  {R - 2, B - 2, RGB(119, 119, 119)},
      {R - 2, B - 1, RGB(190, 190, 190)},  {R - 3, B - 1, RGB(127, 126, 125)},
  };
  for (const auto& p : corners) SetPixelV(dc, p.x, p.y, p.c);
}

// Blocks, smooth and searching: a bar grown in steps from the left (or from the bottom).
void DrawStepBar(HDC dc, const RECT& client, const ProgressLook& look, int percentage) {
  const COLORREF color = look.Color;
  const int style = look.Scrolling;
  const bool horizontal = look.Orientation == 0;
  // Blocks snap the bar end to steps of 8 pixels (a 6-pixel block plus a 2-pixel gap). Smooth and
  // searching have a block width of 0, so their step is the gap alone.
  const int blockWidth = style == kBlocks ? 6 : 0;
  const int gapWidth = 2;
  const int step = blockWidth + gapWidth;

  RECT c = client;
  c.left += 3;
  RECT bar = c;
  // The fraction reaches 1 at percentage 98 and goes above 1 past that; only negative percentages
  // are cut, to 0.
  double fraction = percentage / 98.0;
  if (fraction < 0) fraction = 0;
  if (horizontal) {
    int r = Nearest((c.right - c.left) * fraction + c.left);
    // This snaps the end back to a whole step from the left. With c.left 3, a width of 200 and
    // percentage 49, r = Nearest(200 * 0.5 + 3) = 103. For blocks, (103 - 3) % 8 = 4 moves it back
    // to 99.
    r -= (r - bar.left) % step;
    bar.right = std::max<int>(r, c.left);
  } else {
    fraction = 1 - fraction;
    int t = Nearest((c.bottom - c.top) * fraction + c.top);
    // Inverting the fraction makes the bar grow up from the bottom. Here t lies above the bottom,
    // so the remainder is zero or negative and subtracting it moves t down. Bottom 100, t 53 and
    // step 8 give -47 % 8 = -7, so t becomes 60.
    t -= (t - bar.bottom) % step;
    bar.top = std::min<int>(t, c.bottom);
  }

  // A horizontal end at x 14 or less is set to 12, so even 0 percent shows a short stub.
  if (horizontal && bar.right <= 14) bar.right = 12;
  if (style == kSearching) {
    // Three blocks trailing the bar end; the caller moves them by changing the value.
    for (int i = 0; i < 3; ++i) {
      // Block i fades from tint 220 - 40i to 200 - 40i, so the first block is the palest and the
      // third is the strongest.
      const COLORREF from = TintColor(color, 220 - 40 * i), to = TintColor(color, 200 - 40 * i);
      if (horizontal) {
        // Each block is 10 vertical lines and starts 12 pixels after the one before. At 100
        // percent the group begins at bar.right; lower percentages draw it up to 45 pixels further
        // left, for example 22.5 pixels back at 50.
        const int x = Nearest(bar.right + (gapWidth + 10) * i - (100 - percentage) / 100.0 * 45);
        DrawGradient(from, to, x, 3, 9, c.bottom - 2, dc, true);
      } else {
        const int t = bar.top + (gapWidth + 10) * i;
        DrawGradient(from, to, c.right - 2, t, 2, 9, dc, false);
      }
    }
  } else {
    const COLORREF pale = TintColor(color, 150);
    if (horizontal) {
      // Near the right edge the end is pulled back 4 pixels so the fill stays inside the frame.
      const int e = bar.right + 4 > c.right ? bar.right - 4 : bar.right;
      const RECT inner{4, 8, e, c.bottom - 8};
      // The horizontal fill has three bands: lines y 3 to 9 fade from pale to the colour, a solid
      // part covers y 8 to c.bottom - 8, and a last band fades back to pale. Every line runs from
      // x 4 to e.
      DrawGradient(pale, color, 4, 3, e, 6, dc, false);
      FillSolid(dc, inner, color);
      DrawGradient(color, pale, 4, inner.bottom - 2, e, 6, dc, false);
    } else {
      const RECT inner{9, bar.top, c.right - 8, c.bottom};
      // The vertical fill mirrors this across x: columns 4 to 8 fade in, the solid part starts at
      // x 9, and columns from c.right - 8 fade out.
      DrawGradient(pale, color, 4, bar.top, 4, c.bottom, dc, true);
      FillSolid(dc, inner, color);
      DrawGradient(color, pale, c.right - 8, bar.top, 4, c.bottom, dc, true);
    }
  }

  if (style == kBlocks) {
    // The blocks look is the continuous fill cut by 2-pixel white strips every 8 pixels. The first
    // strip starts 6 pixels past the bar's start edge.
    if (ui::Brush white = ui::SolidBrush(kWhite)) {
      RECT gap = c;
      if (horizontal) {
        for (int x = bar.left + blockWidth; x <= bar.right; x += step) {
          gap.left = x + 1;
          gap.right = x + 1 + gapWidth;
          FillRect(dc, &gap, white);
        }
      } else {
        // Vertical strips go from the bottom upward and stop once a full 6-pixel block no longer
        // fits above bar.top.
        for (int y = bar.bottom; y >= bar.top + blockWidth; y -= step) {
          gap.top = y - 2;
          gap.bottom = y - 2 + gapWidth;
          FillRect(dc, &gap, white);
        }
      }
    }
  }
  // The frame is drawn last so it covers the fill's edges.
  DrawRoundedFrame(dc, client);
}

void DrawFlat(HDC dc, const RECT& c, COLORREF color, int percentage) {
  FrameSolid(dc, c, TintColor(color, 100));
  const RECT bar{1, 1, FillEnd(percentage, 100, c.right - c.left, c.left), c.bottom - 1};
  FillSolid(dc, bar, TintColor(color, 180));
}

void DrawEtched(HDC dc, const RECT& c, COLORREF color, int percentage) {
  RECT edge = c;
  // DrawEdge takes a non-const RECT pointer, so the const client rectangle is copied first.
  DrawEdge(dc, &edge, EDGE_ETCHED, BF_RECT);
  // DrawGradient draws r + 1 columns starting at x 2, so the span is 4 narrower: width 104 at 100
  // percent gives r 100 and columns 2 to 102.
  const int r = FillEnd(percentage, 100, c.right - c.left - 4, c.left);
  DrawGradient(TintColor(color, 140), TintColor(color, 200), 2, 2, r, c.bottom - 3, dc, true);
}

void DrawGradientTrack(HDC dc, const RECT& c, COLORREF color, int percentage) {
  FrameSolid(dc, c, TintColor(color, 10));
  const int r = FillEnd(percentage, 101, c.right - c.left, c.left);
  // The whole track is laid first; the fill is drawn over it from x 3 to r, and a darker vertical
  // line marks where the fill ends.
  DrawGradient(color, TintColor(color, 100), 2, 2, c.right - 2, c.bottom - 5, dc, false);
  DrawGradient(TintColor(color, 250), color, 3, 3, r, c.bottom - 6, dc, false);
  DrawLine(r, 2, r, c.bottom - 2, dc, TintColor(color, 25));
}

void DrawDark(HDC dc, const RECT& c, COLORREF color, int percentage) {
  // MixColors with black at weight 200 keeps 200/255 of each channel: 197 becomes 154.5, which
  // rounds to 155.
  FrameSolid(dc, c, MixColors(color, kBlack, 200));
  const int r = FillEnd(percentage, 100, c.right - c.left - 5, c.left);
  DrawGradient(kBlack, TintColor(MixColors(color, kBlack, 100), 10), 2, 2, r, c.bottom - 2, dc, true);
}

void DrawHatched(HDC dc, const RECT& c, const ProgressLook& look, int percentage) {
  RECT edge = c;
  DrawEdge(dc, &edge, EDGE_BUMP, BF_RECT);
  const RECT bar{2, 2, FillEnd(percentage, 101, c.right - c.left, c.left), c.bottom - 2};
  // CreateHatchBrush fails for a BrushStyle that is not a hatch index, and then only the bumped
  // edge is drawn.
  ui::Brush brush(CreateHatchBrush(look.BrushStyle, TranslateSysColor(look.Color)));
  if (!brush) return;  // not a hatch style
  SetBkMode(dc, OPAQUE);
  // The opaque background fills the gaps between hatch lines with tint 140, while the lines
  // themselves take the look colour.
  SetBkColor(dc, TintColor(look.Color, 140));
  FillRect(dc, &bar, brush);
}

void DrawPicture(HDC dc, const RECT& c, const ProgressLook& look, int percentage) {
  RECT edge = c;
  DrawEdge(dc, &edge, BDR_SUNKENOUTER, BF_RECT);
  if (!look.Image) return;
  // A pattern brush tiles the bitmap, and PatBlt with PATCOPY copies that pattern into a rectangle
  // r wide starting at (2, 2).
  ui::Brush pattern(CreatePatternBrush(look.Image));
  if (!pattern) return;
  ui::SelectScope select(dc, pattern);
  const int r = FillEnd(percentage, 101, c.right - c.left, c.left);
  PatBlt(dc, 2, 2, r, c.bottom - 4, PATCOPY);
}

void DrawGlossy(HDC dc, const RECT& c, COLORREF color, int percentage) {
  const COLORREF silver = RGB(192, 192, 192);
  const int r = FillEnd(percentage, 100, c.right - c.left - 4, c.left);
  // Splits the height into two bands: c.bottom 23 gives h 10. The upper band fades from white to
  // silver, the lower band is silver, and the coloured bar is drawn over both.
  const int h = Nearest((c.bottom - 3) / 2.0);
  DrawGradient(kWhite, silver, 2, 2, c.right - 3, h, dc, false);
  DrawGradient(silver, silver, 2, h, c.right - 3, h, dc, false);
  DrawGradient(TintColor(color, 150), MixColors(color, kBlack, 180), 2, 2, r, h, dc, false);
  DrawGradient(MixColors(color, kBlack, 190), color, 2, h, r, h, dc, false);
  DrawRoundedFrame(dc, c);
}

// The value text, centred; the dark and glossy looks draw the part over the bar in a second colour.
void DrawValueText(HDC dc, const RECT& client, const ProgressLook& look, int percentage) {
  const std::wstring text =
      look.Scrolling == kSearching ? L"Searching.." : std::to_wstring(percentage) + L" %";
  if (!look.ShowText) return;
  HFONT font = look.Font ? look.Font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  const bool twoTone = look.Scrolling == kDark || look.Scrolling == kGlossy;
  // The split point uses the full client width, so it need not match the painter's own bar end.
  const double fillX = percentage / 100.0 * client.right;

  ui::SelectScope select(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, TranslateSysColor(look.Scrolling == kDark ? RGB(192, 192, 192) : kBlack));
  RECT box{0, 0, 0, 0};
  // DT_CALCRECT only measures: it fills box with the text's size and draws nothing.
  DrawTextW(dc, text.c_str(), -1, &box, DT_CALCRECT | DT_SINGLELINE);
  const int w = box.right - box.left, h = box.bottom - box.top;
  // A 200 by 20 client and a 40 by 14 text give a box from (80, 3) to (120, 17).
  box.left = Nearest(client.right / 2.0 - w / 2.0);
  box.top = Nearest(client.bottom / 2.0 - h / 2.0);
  box.right = box.left + w;
  box.bottom = box.top + h;
  // In the two-tone looks the plain text is skipped once the fill passes the whole box. Otherwise
  // it is drawn whole, and the second colour repaints only the covered part: with the box above
  // and fillX 100, x 80 to 100 is redrawn.
  if (!(twoTone && fillX > box.right)) {
    RECT r = box;
    DrawTextW(dc, text.c_str(), -1, &r, DT_SINGLELINE);
  }
  if (twoTone && fillX >= box.left) {
    SetTextColor(dc, look.Scrolling == kDark ? TintColor(look.Color, 80) : kWhite);
    RECT r = box;
    r.right = Nearest(fillX);
    DrawTextW(dc, text.c_str(), -1, &r, DT_SINGLELINE);  // clipped to the covered part
  }
}

}  // namespace

int Nearest(double x) {
  const double r = std::nearbyint(x);  // the default rounding mode: half to even
  // Results beyond the int range saturate at INT_MAX or INT_MIN. In range, 2.5 gives 2 and 3.5
  // gives 4.
  if (r >= INT_MAX) return INT_MAX;
  if (r <= INT_MIN) return INT_MIN;
  return static_cast<int>(r);
}

COLORREF TranslateSysColor(COLORREF c) {
  // For example, 0x8000000F asks GetSysColor for index 15. Any colour without the high bit comes
  // back unchanged.
  return (c & 0x80000000u) ? GetSysColor(static_cast<int>(c & 0x7FFFFFFFu)) : c;
}

COLORREF TintColor(COLORREF c, int level) {
  // With level 150, a channel of 100 becomes 150 + 105 * 100 / 255 = 150 + 41 (integer division) =
  // 191, and a channel of 255 stays 255.
  if (level == 0) return c;
  auto tint = [level](int v) { return std::min(255, level + (255 - level) * v / 255); };
  return RGB(tint(Channel(c, 0)), tint(Channel(c, 8)), tint(Channel(c, 16)));
}

COLORREF MixColors(COLORREF a, COLORREF b, int weight) {
  a = TranslateSysColor(a);
  b = TranslateSysColor(b);
  auto mix = [weight](int ca, int cb) {
    // Weight 180 mixing a channel of 200 with black gives 180 * 200 / 255 = 141.2, which rounds to
    // 141.
    return ClampByte((255 - weight) * static_cast<double>(cb) / 255 + weight * static_cast<double>(ca) / 255);
  };
  return RGB(mix(Channel(a, 0), Channel(b, 0)), mix(Channel(a, 8), Channel(b, 8)),
             mix(Channel(a, 16), Channel(b, 16)));
}

void DrawLine(int x, int y, int x2, int y2, HDC dc, COLORREF color) {
  // A new pen is made on each call; if it cannot be created, the line is skipped.
  ui::Pen pen = ui::SolidPen(TranslateSysColor(color));
  if (!pen) return;
  ui::SelectScope select(dc, pen);
  MoveToEx(dc, x, y, nullptr);
  LineTo(dc, x2, y2);
}

void DrawGradient(COLORREF lEndColor, COLORREF lStartcolor, int x, int y, int X2, int Y2, HDC dc, bool bH) {
  lEndColor = TranslateSysColor(lEndColor);
  lStartcolor = TranslateSysColor(lStartcolor);
  const float r0 = static_cast<float>(Channel(lEndColor, 0)), g0 = static_cast<float>(Channel(lEndColor, 8)),
              b0 = static_cast<float>(Channel(lEndColor, 16));
  // Draws n + 1 lines, so the last one gets lStartcolor exactly: n 4 from red 0 to red 100 gives
  // 0, 25, 50, 75, 100. With n 0 the single line takes lEndColor, and a negative n draws nothing.
  const int n = bH ? X2 : Y2;
  float dr = 0, dg = 0, db = 0;
  if (n != 0) {
    dr = (Channel(lStartcolor, 0) - r0) / static_cast<float>(n);
    dg = (Channel(lStartcolor, 8) - g0) / static_cast<float>(n);
    db = (Channel(lStartcolor, 16) - b0) / static_cast<float>(n);
  }
  for (int i = 0; i <= n; ++i) {
    const COLORREF c = RGB(ClampByte(r0 + static_cast<double>(dr) * i), ClampByte(g0 + static_cast<double>(dg) * i),
                           ClampByte(b0 + static_cast<double>(db) * i));
    if (bH)
      DrawLine(x + i, y, x + i, Y2, dc, c);
    else
      DrawLine(x, y + i, X2, y + i, dc, c);
  }
}

void ProgressScale::SetValue(std::int32_t value) {
  if (Max == 0) {  // nothing to measure against yet
    percentage = 0;
    return;
  }
  // The product is formed in 64 bits, so 2147483647 * 100 cannot overflow. Min is added after the
  // division: Max 200 and value 50 give 25, and with Min 10 they give 35.
  const double p = static_cast<double>(static_cast<std::int64_t>(value) * 100) / Max + Min;
  percentage = Nearest(p);
}

std::int32_t ProgressScale::Value() const {
  // Divides by Min when it is positive and by 1 otherwise: percentage 25 with Max 200 and Min 0
  // gives 50.
  const double d = Min > 0 ? Min : 1;
  return Nearest((percentage / 100.0 * Max) / d);
}

void RenderProgressBar(HDC dc, const RECT& client, const ProgressLook& look, int percentage) {
  // SaveDC returns 0 on failure, and then the restore is skipped.
  const int saved = SaveDC(dc);
  FillSolid(dc, client, look.Scrolling == kDark ? kBlack : kWhite);
  switch (look.Scrolling) {
    case kFlat: DrawFlat(dc, client, look.Color, percentage); break;
    case kEtched: DrawEtched(dc, client, look.Color, percentage); break;
    case kGradientTrack: DrawGradientTrack(dc, client, look.Color, percentage); break;
    case kDark: DrawDark(dc, client, look.Color, percentage); break;
    case kHatched: DrawHatched(dc, client, look, percentage); break;
    case kPicture: DrawPicture(dc, client, look, percentage); break;
    case kGlossy: DrawGlossy(dc, client, look.Color, percentage); break;
    // Blocks, smooth, searching and any unlisted value all use the step painter.
    default: DrawStepBar(dc, client, look, percentage); break;
  }
  DrawValueText(dc, client, look, percentage);
  if (saved) RestoreDC(dc, saved);
}

}  // namespace controls
