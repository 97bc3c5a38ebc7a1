#include "wizard/scan_window_paint.h"

#include <algorithm>

#include "platform/dib.h"

namespace wizard {

void FillGradient(HDC dc, const RECT& r, COLORREF top, COLORREF bottom) {
  TRIVERTEX v[2] = {};
  v[0].x = r.left;
  v[0].y = r.top;
  v[0].Red = static_cast<COLOR16>(GetRValue(top) << 8);
  v[0].Green = static_cast<COLOR16>(GetGValue(top) << 8);
  v[0].Blue = static_cast<COLOR16>(GetBValue(top) << 8);
  v[1].x = r.right;
  v[1].y = r.bottom;
  v[1].Red = static_cast<COLOR16>(GetRValue(bottom) << 8);
  v[1].Green = static_cast<COLOR16>(GetGValue(bottom) << 8);
  v[1].Blue = static_cast<COLOR16>(GetBValue(bottom) << 8);
  GRADIENT_RECT g{0, 1};
  GradientFill(dc, v, 2, &g, 1, GRADIENT_FILL_RECT_V);
}

void DrawBox(HDC dc, const RECT& r) {
  ui::Brush fill = ui::SolidBrush(RGB(255, 255, 255));
  ui::Pen pen(CreatePen(PS_SOLID, 1, kBoxBorder));
  ui::SelectScope brush(dc, fill), outline(dc, pen);
  RoundRect(dc, r.left, r.top, r.right, r.bottom, 8, 8);
}

// The risk icons of the result lists, on the lists' white with a one-bit mask: a list draws an
// alpha icon through a blend per line, which costs more than the rest of the line under Wine.
ui::ImageList RiskImageList(const ui::Image32 (&pictures)[3]) {
  constexpr int size = 16;
  ui::ImageList list(ImageList_Create(size, size, ILC_COLOR24 | ILC_MASK, 3, 0));
  const BITMAPINFO bi = platform::TopDownBitmapInfo(size, size);
  for (const ui::Image32& picture : pictures) {
    void* bits = nullptr;
    ui::Bitmap colour(CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!colour) continue;
    {
      ui::MemoryDC mem(CreateCompatibleDC(nullptr));
      ui::SelectScope selected(mem, colour);
      picture.Render(mem, 0, 0, size, size);
      GdiFlush();
    }
    // Premultiplied pixels over white where the picture shows; black under the mask elsewhere.
    WORD maskRows[size] = {};
    auto* pixel = static_cast<DWORD*>(bits);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        DWORD& p = pixel[y * size + x];
        const DWORD a = p >> 24;
        if (a < 128) {
          p = 0;
          maskRows[y] |= static_cast<WORD>(0x8000u >> x);
        } else {
          const DWORD r = std::min<DWORD>(255, ((p >> 16) & 0xFF) + 255 - a);
          const DWORD g = std::min<DWORD>(255, ((p >> 8) & 0xFF) + 255 - a);
          const DWORD b = std::min<DWORD>(255, (p & 0xFF) + 255 - a);
          p = (r << 16) | (g << 8) | b;
        }
      }
    }
    // Monochrome rows are words, most significant bit first, in byte order.
    BYTE maskBytes[size * 2];
    for (int y = 0; y < size; ++y) {
      maskBytes[2 * y] = static_cast<BYTE>(maskRows[y] >> 8);
      maskBytes[2 * y + 1] = static_cast<BYTE>(maskRows[y] & 0xFF);
    }
    ui::Bitmap mask(CreateBitmap(size, size, 1, 1, maskBytes));
    ImageList_Add(list, colour, mask);
  }
  return list;
}

}  // namespace wizard
