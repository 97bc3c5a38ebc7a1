#pragma once
// The header of a top-down device-independent bitmap: rows run from the top, as our painters
// and the image decoder write them.
#include <windows.h>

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

}  // namespace platform
