#pragma once
// Painting through an off-screen surface, for controls that repaint often or draw in layers:
// nothing half-drawn ever reaches the screen.
#include <windows.h>

#include <algorithm>
#include <optional>

#include "ui/gdi.h"

namespace ui {

// A memory DC with a bitmap selected into it; grows with what it is asked to hold, never shrinks.
class BackBuffer {
 public:
  // Makes sure the buffer holds w x h, compatible with `like`; false when there is none (zero
  // size or no memory).
  bool Ensure(HDC like, int w, int h) {
    if (dc_ && w <= width_ && h <= height_) return true;
    if (!dc_ && (w <= 0 || h <= 0)) return false;
    Release();
    if (!like) return false;
    dc_.Reset(CreateCompatibleDC(like));
    bitmap_.Reset(dc_ ? CreateCompatibleBitmap(like, std::max(w, 1), std::max(h, 1)) : nullptr);
    if (!bitmap_) {
      Release();
      return false;
    }
    selected_.emplace(dc_, bitmap_);
    width_ = std::max(w, 1);
    height_ = std::max(h, 1);
    return true;
  }

  void Release() {
    selected_.reset();  // the bitmap leaves the DC before either goes
    bitmap_.Reset();
    dc_.Reset();
    width_ = height_ = 0;
  }

  HDC dc() const { return dc_; }

 private:
  MemoryDC dc_;
  Bitmap bitmap_;
  std::optional<SelectScope> selected_;
  int width_ = 0, height_ = 0;
};

// One paint through a buffer of width x height: draw into dc(); at the scope's end the buffer
// is copied to `target` at (x, y). False (and nothing copied) when no buffer could be made.
class BufferedPaint {
 public:
  BufferedPaint(HDC target, int x, int y, int width, int height)
      : target_(target), x_(x), y_(y), width_(width), height_(height) {
    ready_ = width > 0 && height > 0 && buffer_.Ensure(target, width, height);
  }
  BufferedPaint(HDC target, const RECT& client) : BufferedPaint(target, 0, 0, client.right, client.bottom) {}
  ~BufferedPaint() {
    if (ready_) BitBlt(target_, x_, y_, width_, height_, buffer_.dc(), 0, 0, SRCCOPY);
  }
  BufferedPaint(const BufferedPaint&) = delete;
  BufferedPaint& operator=(const BufferedPaint&) = delete;

  explicit operator bool() const { return ready_; }
  HDC dc() const { return buffer_.dc(); }
  operator HDC() const { return buffer_.dc(); }

 private:
  HDC target_;
  int x_, y_, width_, height_;
  BackBuffer buffer_;
  bool ready_ = false;
};

}  // namespace ui
