#pragma once
// A picture held as a 32-bit premultiplied-alpha DIB section, decoded with WIC (PNG, BMP, GIF,
// JPEG, ICO, ...), drawn with per-pixel alpha and an overall opacity through AlphaBlend.
#include <windows.h>

#include <string>

#include "ui/gdi.h"

namespace ui {

class Image32 {
 public:
  Image32() = default;
  ~Image32();
  Image32(const Image32&) = delete;
  Image32& operator=(const Image32&) = delete;
  Image32(Image32&& other) noexcept;
  Image32& operator=(Image32&& other) noexcept;

  // Decodes the file; for files holding several images (icons) takes the one nearest the wanted
  // size. On failure the image is left empty and false comes back.
  bool LoadFile(const std::wstring& path, int wantWidth = 256, int wantHeight = 256);
  void Clear();

  bool Empty() const { return bitmap_ == nullptr; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Premultiplied BGRA of one pixel (0 outside the picture), as 0xAARRGGBB.
  DWORD PixelAt(int x, int y) const;

  // Draws at (x, y); width or height 0 means the picture's own size. opacityPercent 0 draws
  // nothing, 100 draws the picture as stored. False when nothing was drawn.
  bool Render(HDC dc, int x, int y, int width = 0, int height = 0, int opacityPercent = 100) const;

 private:
  Bitmap bitmap_;
  DWORD* bits_ = nullptr;  // top-down rows of width_ pixels
  int width_ = 0;
  int height_ = 0;
};

}  // namespace ui
