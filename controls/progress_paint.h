#pragma once
// Drawing of the own progress bar, apart from its window: the scale that turns a value into a
// fill percentage, the colour rules, and one function that paints the whole bar onto any DC.
#include <windows.h>

#include <cstdint>

namespace controls {

// Integer nearest to x, a half going to the even neighbour.
int Nearest(double x);

// A colour with its high bit set names a system colour (index in the low bits).
COLORREF TranslateSysColor(COLORREF c);
// Paler version of c: each channel v becomes level + (255 - level) * v / 255.
COLORREF TintColor(COLORREF c, int level);
// weight 255 gives a, weight 0 gives b.
COLORREF MixColors(COLORREF a, COLORREF b, int weight);

// One line from (x, y) to (x2, y2), the end point not painted.
void DrawLine(int x, int y, int x2, int y2, HDC dc, COLORREF color);
// Lines fading from lEndColor (the first line) to lStartcolor (the last). With bH the lines are
// vertical, x + 0 ... x + X2, each from y to Y2; otherwise horizontal, y + 0 ... y + Y2, each from
// x to X2: X2 or Y2 is both the number of steps and the far end of every line.
void DrawGradient(COLORREF lEndColor, COLORREF lStartcolor, int x, int y, int X2, int Y2, HDC dc, bool bH);

// Value to fill percentage. A maximum of 0 shows 0 %; the product is taken wide, so no value
// overflows. The percentage may leave 0..100; the draw cuts values above 100.
struct ProgressScale {
  std::int32_t Min = 0;
  std::int32_t Max = 100;
  std::int32_t percentage = 0;

  void SetValue(std::int32_t value);
  std::int32_t Value() const;
};

// The ten looks of the bar (`Scrolling`); any other value draws like Smooth.
enum ProgressStyle : std::int32_t {
  kBlocks = 0, kSmooth = 1, kSearching = 2, kFlat = 3, kEtched = 4,
  kGradientTrack = 5, kDark = 6, kHatched = 7, kPicture = 8, kGlossy = 9,
};

struct ProgressLook {
  COLORREF Color = RGB(49, 106, 197);
  std::int32_t Scrolling = kBlocks;
  std::int32_t Orientation = 0;  // 0 horizontal, anything else vertical (styles 0-2 only)
  std::int32_t BrushStyle = HS_CROSS;
  bool ShowText = false;
  HBITMAP Image = nullptr;  // tiled by the picture style; not owned
  HFONT Font = nullptr;     // the value text's font; nullptr: the stock GUI font
};

// Paints the whole bar for `percentage` into client (whose left and top are 0).
void RenderProgressBar(HDC dc, const RECT& client, const ProgressLook& look, int percentage);

}  // namespace controls
