#include "ui/twips.h"

#include <windows.h>

#include "ui/gdi.h"

namespace ui {

int TwipsToPixels(std::int64_t twips, int dpi) {
  const std::int64_t n = twips * dpi;
  std::int64_t q = n / 1440, r = n % 1440;
  if (r < 0) { r += 1440; --q; }  // floor division
  if (r * 2 > 1440 || (r * 2 == 1440 && (q & 1))) ++q;
  return static_cast<int>(q);
}

namespace {

int AskScreen(int index) {
  WindowDC screen;
  const int dpi = screen ? GetDeviceCaps(screen, index) : 96;
  return dpi > 0 ? dpi : 96;
}

}  // namespace

int ScreenDpi(int index) {
  // The screen's DPI stays as it was when the program started (it changes at sign-in), and each
  // question costs a screen DC: the layouts ask it for every measure.
  static const int x = AskScreen(LOGPIXELSX), y = AskScreen(LOGPIXELSY);
  return index == LOGPIXELSX ? x : index == LOGPIXELSY ? y : AskScreen(index);
}

int TwipsToPixelsX(std::int64_t twips) { return TwipsToPixels(twips, ScreenDpi(LOGPIXELSX)); }
int TwipsToPixelsY(std::int64_t twips) { return TwipsToPixels(twips, ScreenDpi(LOGPIXELSY)); }
std::int64_t PixelsToTwipsX(int pixels) { return std::int64_t{pixels} * 1440 / ScreenDpi(LOGPIXELSX); }
std::int64_t PixelsToTwipsY(int pixels) { return std::int64_t{pixels} * 1440 / ScreenDpi(LOGPIXELSY); }

}  // namespace ui
