/*
 * Decodes an image file through WIC into a top-down 32-bit premultiplied BGRA DIB section and
 * draws it with AlphaBlend. LoadFile clears first, picks a frame for multi-frame files, converts
 * and copies the pixels, and only then moves the bitmap, pixel pointer and size into the members,
 * so any failure leaves the image empty. A move hands the bitmap and pointer over and zeroes the
 * source, so only one object frees the bitmap.
 */
#include "ui/image32.h"

#include "platform/dib.h"
#include "ui/com.h"
#include "ui/gdi.h"

#include <wincodec.h>

#include <climits>
#include <cstdlib>
#include <utility>

namespace ui {

namespace {

// Of several frames (an icon file), the one nearest the wanted size: the largest that fits,
// otherwise the smallest.
UINT PickFrame(IWICBitmapDecoder* decoder, int wantW, int wantH) {
  UINT count = 0;
  // A failed count, or a single frame, means frame 0.
  if (FAILED(decoder->GetFrameCount(&count)) || count <= 1) return 0;
  UINT best = 0;
  // A bestFit of -1 means no frame fits yet.
  long long bestFit = -1, bestOver = LLONG_MAX;
  UINT bestOverIndex = 0;
  for (UINT i = 0; i < count; ++i) {
    ComPtr<IWICBitmapFrameDecode> frame;
    UINT w = 0, h = 0;
    // A frame that cannot be read or sized is left out of the choice.
    if (FAILED(decoder->GetFrame(i, frame.Out())) || FAILED(frame->GetSize(&w, &h))) continue;
    const long long area = static_cast<long long>(w) * h;
    // Wanting 32x32 from frames of 16, 32 and 48 pixels picks 32; wanting 8x8 picks 16, the
    // smallest of those too large.
    if (static_cast<int>(w) <= wantW && static_cast<int>(h) <= wantH) {
      if (area > bestFit) { bestFit = area; best = i; }
    } else if (area < bestOver) {
      bestOver = area;
      bestOverIndex = i;
    }
  }
  return bestFit >= 0 ? best : bestOverIndex;
}

}  // namespace

Image32::~Image32() { Clear(); }

// The members start at their defaults, so the Clear inside the assignment frees nothing.
Image32::Image32(Image32&& other) noexcept { *this = std::move(other); }

Image32& Image32::operator=(Image32&& other) noexcept {
  if (this != &other) {
    Clear();
    bitmap_ = std::move(other.bitmap_);
    bits_ = std::exchange(other.bits_, nullptr);
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
  }
  return *this;
}

void Image32::Clear() {
  // bits_ points into the bitmap's memory, so it is cleared together with the bitmap.
  bitmap_.Reset();
  bits_ = nullptr;
  width_ = height_ = 0;
}

bool Image32::LoadFile(const std::wstring& path, int wantWidth, int wantHeight) {
  Clear();
  if (path.empty()) return false;
  ComScope com;
  ComPtr<IWICImagingFactory> factory;
  if (!CreateImagingFactory(factory)) return false;
  ComPtr<IWICBitmapDecoder> decoder;
  if (FAILED(factory->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ, WICDecodeMetadataCacheOnDemand,
                                                decoder.Out())))
    return false;
  ComPtr<IWICBitmapFrameDecode> frame;
  if (FAILED(decoder->GetFrame(PickFrame(decoder.Get(), wantWidth, wantHeight), frame.Out()))) return false;
  ComPtr<IWICFormatConverter> converter;
  if (FAILED(factory->CreateFormatConverter(converter.Out())) ||
      FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone, nullptr, 0.0,
                                   WICBitmapPaletteTypeCustom)))
    return false;
  UINT w = 0, h = 0;
  // The 16384 limit keeps the buffer size within UINT: 16384 * 4 * 16384 is 2^30 bytes.
  if (FAILED(converter->GetSize(&w, &h)) || w == 0 || h == 0 || w > 16384 || h > 16384) return false;

  void* bits = nullptr;
  Bitmap bmp = platform::TopDownDib(static_cast<int>(w), static_cast<int>(h), &bits);
  if (!bmp || !bits) return false;
  const UINT stride = w * 4;
  if (FAILED(converter->CopyPixels(nullptr, stride, stride * h, static_cast<BYTE*>(bits)))) return false;
  // GDI is flushed before the pixels written straight into the section are used for drawing.
  GdiFlush();
  bitmap_ = std::move(bmp);
  bits_ = static_cast<DWORD*>(bits);
  width_ = static_cast<int>(w);
  height_ = static_cast<int>(h);
  return true;
}

DWORD Image32::PixelAt(int x, int y) const {
  // Outside the picture the pixel is 0, fully transparent.
  if (!bits_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return bits_[static_cast<size_t>(y) * width_ + x];
}

bool Image32::Render(HDC dc, int x, int y, int width, int height, int opacityPercent) const {
  if (!bitmap_ || !dc || opacityPercent <= 0) return false;
  if (opacityPercent > 100) opacityPercent = 100;
  if (width <= 0) width = width_;
  if (height <= 0) height = height_;
  MemoryDC mem(CreateCompatibleDC(dc));
  if (!mem) return false;
  SelectScope select(mem, bitmap_);
  // Opacity maps to 0..255 with rounding: 50 percent gives (12750 + 50) / 100 = 128, 100 percent
  // gives 255.
  BLENDFUNCTION blend{AC_SRC_OVER, 0, static_cast<BYTE>((opacityPercent * 255 + 50) / 100), AC_SRC_ALPHA};
  // The whole picture is stretched to the given width and height.
  return AlphaBlend(dc, x, y, width, height, mem, 0, 0, width_, height_, blend) != FALSE;
}

}  // namespace ui
