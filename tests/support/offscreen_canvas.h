#pragma once
// A 32-bit top-down DIB section with its own memory DC, for pixel tests of drawing code.
#include <windows.h>
#include "platform/dib.h"

#include <cstdlib>

namespace testsupport {

class OffscreenCanvas {
 public:
  OffscreenCanvas(int width, int height, COLORREF fill = RGB(1, 2, 3)) : w_(width), h_(height) {
    BITMAPINFO bi = platform::TopDownBitmapInfo(width, height);
    dc_ = CreateCompatibleDC(nullptr);
    bmp_ = CreateDIBSection(dc_, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    old_ = SelectObject(dc_, bmp_);
    Fill(fill);
  }
  ~OffscreenCanvas() {
    SelectObject(dc_, old_);
    DeleteObject(bmp_);
    DeleteDC(dc_);
  }
  OffscreenCanvas(const OffscreenCanvas&) = delete;
  OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

  HDC Dc() const { return dc_; }
  int Width() const { return w_; }
  int Height() const { return h_; }
  void Fill(COLORREF c) {
    GdiFlush();
    for (int i = 0; i < w_ * h_; ++i) bits_[i] = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
  }
  COLORREF At(int x, int y) const {
    GdiFlush();
    const DWORD p = bits_[y * w_ + x];
    return RGB((p >> 16) & 255, (p >> 8) & 255, p & 255);
  }
  // The largest difference of one colour part.
  static int Distance(COLORREF a, COLORREF b) {
    const int dr = std::abs(GetRValue(a) - GetRValue(b)), dg = std::abs(GetGValue(a) - GetGValue(b)),
              db = std::abs(GetBValue(a) - GetBValue(b));
    return dr > dg ? (dr > db ? dr : db) : (dg > db ? dg : db);
  }
  // The bounding box of the pixels that differ from another canvas of the same size.
  RECT DiffBox(const OffscreenCanvas& other) const {
    RECT r{w_, h_, -1, -1};
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x)
        if (At(x, y) != other.At(x, y)) {
          if (x < r.left) r.left = x;
          if (y < r.top) r.top = y;
          if (x > r.right) r.right = x;
          if (y > r.bottom) r.bottom = y;
        }
    return r;
  }
  bool SameAs(const OffscreenCanvas& other) const { return DiffBox(other).right < 0; }

 private:
  int w_, h_;
  HDC dc_ = nullptr;
  HBITMAP bmp_ = nullptr;
  HGDIOBJ old_ = nullptr;
  DWORD* bits_ = nullptr;
};

}  // namespace testsupport
