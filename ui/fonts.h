#pragma once
// Fonts by description: the description a control stores and a window's layout names, the
// description of a font handle, and a cache that makes each described font once and frees them
// all with itself.
#include <windows.h>

#include <map>
#include <string>
#include <tuple>

#include "ui/gdi.h"

namespace ui {

struct FontSpec {
  std::wstring name = L"Tahoma";
  double points = 8.25;
  int weight = FW_NORMAL;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  BYTE charset = DEFAULT_CHARSET;
  // How the font is drawn and what stands in for a missing face; the creator's choice, not read
  // back from a font handle.
  BYTE quality = DEFAULT_QUALITY;
  BYTE pitchAndFamily = DEFAULT_PITCH;
  bool operator==(const FontSpec&) const = default;
};

// The font of a font handle; the default font when the handle holds none.
FontSpec FontSpecOf(HFONT font);
// A new font of that description, owned by the caller.
HFONT CreateFontFrom(const FontSpec& desc);

class FontCache {
 public:
  // The font of that description, made on first use; valid while the cache lives. nullptr when
  // it cannot be made.
  HFONT Get(const FontSpec& desc);
  size_t Size() const { return fonts_.size(); }

 private:
  using Key = std::tuple<std::wstring, double, int, bool, bool, bool, BYTE, BYTE, BYTE>;
  std::map<Key, Font> fonts_;
};

}  // namespace ui
