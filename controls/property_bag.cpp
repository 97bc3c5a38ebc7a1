/*
 * Converts between a GDI font handle and the stored font description. Both directions scale by the
 * screen's vertical DPI, so a round trip keeps the point size.
 */
#include "controls/property_bag.h"

#include <cmath>

namespace controls {

namespace {
// Falls back to 96 when there is no screen DC or the reported DPI is not positive.
int ScreenDpiY() {
  HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}
}  // namespace

FontSpec FontSpecOf(HFONT font) {
  LOGFONTW lf{};
  if (!font || GetObjectW(font, sizeof(lf), &lf) != sizeof(lf)) return FontSpec{};
  FontSpec s;
  s.name = lf.lfFaceName;
  // Both signs of lfHeight count by their size: -16 at 96 DPI gives 12 points.
  const int height = lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight;
  // Kept to two decimals, as the designer shows point sizes.
  s.points = std::round(height * 72.0 / ScreenDpiY() * 100.0) / 100.0;
  s.weight = lf.lfWeight == 0 ? FW_NORMAL : lf.lfWeight;
  s.italic = lf.lfItalic != 0;
  s.underline = lf.lfUnderline != 0;
  s.strikeout = lf.lfStrikeOut != 0;
  s.charset = lf.lfCharSet;
  return s;
}

HFONT CreateFontFrom(const FontSpec& desc) {
  LOGFONTW lf{};
  // A negative height requests the character height: 12 points at 96 DPI becomes -16.
  lf.lfHeight = -static_cast<LONG>(std::lround(desc.points * ScreenDpiY() / 72.0));
  lf.lfWeight = desc.weight;
  lf.lfItalic = desc.italic;
  lf.lfUnderline = desc.underline;
  lf.lfStrikeOut = desc.strikeout;
  lf.lfCharSet = desc.charset;
  lf.lfQuality = DEFAULT_QUALITY;
  // Names that are too long are cut to fit LF_FACESIZE with its terminator.
  lstrcpynW(lf.lfFaceName, desc.name.c_str(), LF_FACESIZE);
  return CreateFontIndirectW(&lf);
}

}  // namespace controls
