/*
 * Measures a text's pixel width in the DC's selected font; 0 when measuring fails.
 */
#include "ui/list_columns.h"

namespace ui::detail {

int ListTextWidth(HDC dc, const std::wstring& text) {
  SIZE size{0, 0};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return static_cast<int>(size.cx);
}

}  // namespace ui::detail
