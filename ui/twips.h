#pragma once
// Window layouts are given in twips (1/1440 inch); pixels follow the screen's dots per inch.
#include <cstdint>

namespace ui {

// twips * dpi / 1440, rounded to the nearest pixel, a half to the even neighbour.
int TwipsToPixels(std::int64_t twips, int dpi);
// The screen's dots per inch, LOGPIXELSX or LOGPIXELSY (96 when the screen gives none).
int ScreenDpi(int index);
int TwipsToPixelsX(std::int64_t twips);  // with the screen's horizontal dpi
int TwipsToPixelsY(std::int64_t twips);  // with the screen's vertical dpi
std::int64_t PixelsToTwipsX(int pixels);
std::int64_t PixelsToTwipsY(int pixels);

}  // namespace ui
