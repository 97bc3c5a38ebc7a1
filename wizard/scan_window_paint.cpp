/*
 * Paints the scan window's own surfaces with GDI: a two-colour vertical gradient, and a white
 * rounded box outlined in the border colour.
 */
#include "wizard/scan_window_paint.h"

namespace wizard {

void FillGradient(HDC dc, const RECT& r, COLORREF top, COLORREF bottom) {
  TRIVERTEX v[2] = {};
  v[0].x = r.left;
  v[0].y = r.top;
  // TRIVERTEX channels are 16-bit, so each 8-bit COLORREF channel goes into the high byte: 45
  // becomes 0x2D00 (11520).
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

}  // namespace wizard
