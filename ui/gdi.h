#pragma once
// The kit's names for the platform's self-freeing handles (fonts, brushes, pens, bitmaps and
// regions, icons, cursors and image lists, DCs, selection scopes), and the paint scope. Each
// frees exactly what it made, on every path.
#include <windows.h>
#include <commctrl.h>

#include <utility>

#include "platform/handles.h"

namespace ui {

using platform::Owned;
using platform::Font;
using platform::Brush;
using platform::Pen;
using platform::Bitmap;
using platform::Region;
using platform::Icon;
using platform::Cursor;
using platform::ImageList;
using platform::MemoryDC;
using platform::SelectScope;
using platform::WindowDC;

inline Brush SolidBrush(COLORREF colour) { return Brush(CreateSolidBrush(colour)); }
inline Pen SolidPen(COLORREF colour, int width = 1) { return Pen(CreatePen(PS_SOLID, width, colour)); }

// BeginPaint to EndPaint.
class PaintScope {
 public:
  explicit PaintScope(HWND hwnd) : hwnd_(hwnd), dc_(BeginPaint(hwnd, &ps_)) {}
  ~PaintScope() { EndPaint(hwnd_, &ps_); }
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;
  HDC dc() const { return dc_; }
  const RECT& dirty() const { return ps_.rcPaint; }

 private:
  HWND hwnd_;
  PAINTSTRUCT ps_{};
  HDC dc_;
};

// Draws what the parent paints under the child into the child's DC (its background and its own
// painting), for a control that shows its parent through itself. Nothing without a parent.
inline void PaintParentUnder(HWND child, HDC dc) {
  const HWND parent = GetParent(child);
  if (!parent) return;
  POINT at{0, 0};
  MapWindowPoints(child, parent, &at, 1);
  POINT old{};
  SetViewportOrgEx(dc, -at.x, -at.y, &old);
  SendMessageW(parent, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  SendMessageW(parent, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  SetViewportOrgEx(dc, old.x, old.y, nullptr);
}

}  // namespace ui
