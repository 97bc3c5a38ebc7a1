/*
 * Turns font handles into FontSpec descriptions and back, converting between logical pixel heights
 * and points through the screen's vertical DPI, and caches fonts made from descriptions. The cache
 * key holds every FontSpec field, so two descriptions share a font only when all fields match.
 */
#include "ui/fonts.h"

#include <cmath>

#include "ui/twips.h"

namespace ui {

FontSpec FontSpecOf(HFONT font) {
  LOGFONTW lf{};
  if (!font || GetObjectW(font, sizeof(lf), &lf) != sizeof(lf)) return FontSpec{};
  FontSpec s;
  s.name = lf.lfFaceName;
  // A negative lfHeight gives the character height and a positive one the cell height; both are
  // read as the same size here.
  const int height = lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight;
  // Kept to two decimals, as the designer shows point sizes.
  s.points = std::round(height * 72.0 / ScreenDpi(LOGPIXELSY) * 100.0) / 100.0;
  // A weight of 0 asks for the default weight, which reads back as FW_NORMAL.
  s.weight = lf.lfWeight == 0 ? FW_NORMAL : lf.lfWeight;
  s.italic = lf.lfItalic != 0;
  s.underline = lf.lfUnderline != 0;
  s.strikeout = lf.lfStrikeOut != 0;
  s.charset = lf.lfCharSet;
  return s;
}

HFONT CreateFontFrom(const FontSpec& desc) {
  LOGFONTW lf{};
  // The minus sign asks for a character height: 8.25 points at 96 DPI gives 8.25 * 96 / 72 = 11,
  // so lfHeight is -11.
  lf.lfHeight = -static_cast<LONG>(std::lround(desc.points * ScreenDpi(LOGPIXELSY) / 72.0));
  lf.lfWeight = desc.weight;
  lf.lfItalic = desc.italic;
  lf.lfUnderline = desc.underline;
  lf.lfStrikeOut = desc.strikeout;
  lf.lfCharSet = desc.charset;
  lf.lfQuality = desc.quality;
  lf.lfPitchAndFamily = desc.pitchAndFamily;
  // A longer face name is cut to LF_FACESIZE - 1 characters plus the terminator.
  lstrcpynW(lf.lfFaceName, desc.name.c_str(), LF_FACESIZE);
  return CreateFontIndirectW(&lf);
}

HFONT FontCache::Get(const FontSpec& desc) {
  const Key key{desc.name,      desc.points,  desc.weight,  desc.italic,        desc.underline,
                desc.strikeout, desc.charset, desc.quality, desc.pitchAndFamily};
  const auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  Font made(CreateFontFrom(desc));
  if (!made) return nullptr;  // not remembered: a later call tries again
  return fonts_.emplace(key, std::move(made)).first->second;
}

}  // namespace ui
