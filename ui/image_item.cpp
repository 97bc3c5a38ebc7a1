/*
 * Steps an item's fade, keeps its rotation in range and paints it. An unsized item with a rotation
 * is resampled into a new DIB on each paint; every other item goes through Image32::Render with
 * the drawn opacity.
 */
#include "ui/image_item.h"

#include <cmath>
#include <vector>

#include "platform/dib.h"
#include "ui/gdi.h"

namespace ui {

namespace {

int Clamp(int percent) { return percent < 0 ? 0 : (percent > 100 ? 100 : percent); }

// The picture turned about its centre into a DIB of the same size (nearest pixel), then blended.
bool PaintRotated(HDC dc, const Image32& picture, int x, int y, int degrees, int opacity) {
  const int w = picture.Width(), h = picture.Height();
  void* bits = nullptr;
  Bitmap bmp = platform::TopDownDib(w, h, &bits);
  if (!bmp || !bits) return false;
  auto* out = static_cast<DWORD*>(bits);
  const double a = degrees * 3.14159265358979323846 / 180.0, c = std::cos(a), s = std::sin(a);
  // The centre sits between pixels for even sizes: a width of 4 gives cx = 1.5.
  const double cx = (w - 1) / 2.0, cy = (h - 1) / 2.0;
  for (int py = 0; py < h; ++py) {
    for (int px = 0; px < w; ++px) {
      // Where this pixel comes from: the inverse turn.
      const double dx = px - cx, dy = py - cy;
      // Each output pixel takes the source pixel found by turning back by the angle; one that
      // falls outside the picture reads as 0, transparent.
      const int sx = static_cast<int>(std::lround(c * dx + s * dy + cx));
      const int sy = static_cast<int>(std::lround(-s * dx + c * dy + cy));
      out[static_cast<size_t>(py) * w + px] = picture.PixelAt(sx, sy);
    }
  }
  GdiFlush();
  MemoryDC mem(CreateCompatibleDC(dc));
  if (!mem) return false;
  SelectScope select(mem, bmp.get());
  BLENDFUNCTION blend{AC_SRC_OVER, 0, static_cast<BYTE>((opacity * 255 + 50) / 100), AC_SRC_ALPHA};
  return AlphaBlend(dc, x, y, w, h, mem, 0, 0, w, h, blend) != FALSE;
}

}  // namespace

RECT ImageItem::Bounds() const {
  const int w = width_ > 0 ? width_ : (picture_ ? picture_->Width() : 0);
  const int h = height_ > 0 ? height_ : (picture_ ? picture_->Height() : 0);
  return RECT{left_, top_, left_ + w, top_ + h};
}

// Setting both values leaves nothing to fade.
void ImageItem::SetOpacity(int percent) { target_ = shown_ = Clamp(percent); }

// A negative angle wraps round: -90 gives ((-90 % 360) + 360) % 360 = 270.
void ImageItem::SetRotation(int degrees) { rotation_ = ((degrees % 360) + 360) % 360; }

void ImageItem::FadeInOut(int finalOpacity) { target_ = Clamp(finalOpacity); }

bool ImageItem::Advance() {
  if (shown_ == target_) return false;
  // The step stops at the target: from 95 towards 100 the next value is 100, not 105.
  if (shown_ < target_)
    shown_ = shown_ + kFadeStepPercent > target_ ? target_ : shown_ + kFadeStepPercent;
  else
    shown_ = shown_ - kFadeStepPercent < target_ ? target_ : shown_ - kFadeStepPercent;
  return true;
}

bool ImageItem::Paint(HDC dc) const {
  if (!picture_ || picture_->Empty() || shown_ <= 0) return false;
  // With a size set the rotation is not drawn; only the unscaled picture can be turned.
  if (rotation_ != 0 && width_ <= 0 && height_ <= 0) return PaintRotated(dc, *picture_, left_, top_, rotation_, shown_);
  return picture_->Render(dc, left_, top_, width_, height_, shown_);
}

}  // namespace ui
