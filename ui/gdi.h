#pragma once
// GDI objects that free themselves: fonts, brushes, pens, bitmaps and regions, icons and image
// lists; the scopes that select an object into a DC and paint a window; a screen DC and a memory
// DC. Each frees exactly what it made, on every path.
#include <windows.h>
#include <commctrl.h>

#include <utility>

namespace ui {

// Sole owner of one handle; Free is the function that releases it.
template <class H, auto Free>
class Owned {
 public:
  Owned() = default;
  explicit Owned(H handle) : handle_(handle) {}
  ~Owned() { Reset(); }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  Owned(Owned&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Owned& operator=(Owned&& other) noexcept {
    if (this != &other) Reset(std::exchange(other.handle_, nullptr));
    return *this;
  }

  H get() const { return handle_; }
  operator H() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  // Frees the held handle and holds `handle` instead.
  void Reset(H handle = nullptr) {
    if (handle_ && handle_ != handle) Free(handle_);
    handle_ = handle;
  }
  // Gives the handle up without freeing it.
  H Release() { return std::exchange(handle_, nullptr); }

 private:
  H handle_ = nullptr;
};

namespace detail {
inline void FreeGdi(HGDIOBJ h) { DeleteObject(h); }
inline void FreeIcon(HICON h) { DestroyIcon(h); }
inline void FreeImageList(HIMAGELIST h) { ImageList_Destroy(h); }
inline void FreeDC(HDC h) { DeleteDC(h); }
}  // namespace detail

using Font = Owned<HFONT, detail::FreeGdi>;
using Brush = Owned<HBRUSH, detail::FreeGdi>;
using Pen = Owned<HPEN, detail::FreeGdi>;
using Bitmap = Owned<HBITMAP, detail::FreeGdi>;
using Region = Owned<HRGN, detail::FreeGdi>;
using Icon = Owned<HICON, detail::FreeIcon>;
using ImageList = Owned<HIMAGELIST, detail::FreeImageList>;
using MemoryDC = Owned<HDC, detail::FreeDC>;  // from CreateCompatibleDC

inline Brush SolidBrush(COLORREF colour) { return Brush(CreateSolidBrush(colour)); }
inline Pen SolidPen(COLORREF colour, int width = 1) { return Pen(CreatePen(PS_SOLID, width, colour)); }

// An object selected into a DC for the scope's life; the previous one comes back at its end.
class SelectScope {
 public:
  SelectScope(HDC dc, HGDIOBJ object) : dc_(dc), previous_(dc && object ? SelectObject(dc, object) : nullptr) {}
  ~SelectScope() {
    if (previous_) SelectObject(dc_, previous_);
  }
  SelectScope(const SelectScope&) = delete;
  SelectScope& operator=(const SelectScope&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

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

// GetDC to ReleaseDC; the screen's DC for nullptr.
class WindowDC {
 public:
  explicit WindowDC(HWND hwnd = nullptr) : hwnd_(hwnd), dc_(GetDC(hwnd)) {}
  ~WindowDC() {
    if (dc_) ReleaseDC(hwnd_, dc_);
  }
  WindowDC(const WindowDC&) = delete;
  WindowDC& operator=(const WindowDC&) = delete;
  HDC dc() const { return dc_; }
  operator HDC() const { return dc_; }

 private:
  HWND hwnd_;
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
