#pragma once
// The header of a top-down device-independent bitmap: rows run from the top, as our painters
// and the image decoder write them.
#include <windows.h>

#include "platform/handles.h"

namespace platform {

inline BITMAPINFO TopDownBitmapInfo(int width, int height, WORD bitCount = 32) {
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
  bi.bmiHeader.biWidth = width;
  bi.bmiHeader.biHeight = -height;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = bitCount;
  bi.bmiHeader.biCompression = BI_RGB;
  return bi;
}

// A 32-bit top-down DIB section of width x height; *bits (when asked) gets its pixels.
inline Bitmap TopDownDib(int width, int height, void** bits = nullptr) {
  const BITMAPINFO bi = TopDownBitmapInfo(width, height);
  void* pixels = nullptr;
  Bitmap dib(CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &pixels, nullptr, 0));
  if (bits) *bits = dib ? pixels : nullptr;
  return dib;
}

}  // namespace platform
