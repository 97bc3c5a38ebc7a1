#pragma once
// Painting through an off-screen surface, for controls that repaint often or draw in layers:
// nothing half-drawn ever reaches the screen.
#include <windows.h>

#include <algorithm>
#include <optional>

#include "platform/dib.h"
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
    // A DIB of its own, not a bitmap compatible with the screen: under Wine that one costs a
    // display query per bitmap, and so does every bitmap a drawing makes compatible with it.
    if (dc_) bitmap_ = platform::TopDownDib(std::max(w, 1), std::max(h, 1));
    if (!bitmap_) {
      Release();
      return false;
    }
    selected_.emplace(dc_, bitmap_);
    width_ = std::max(w, 1);
    height_ = std::max(h, 1);
    return true;
  }

  // Holds bitmap (w x h) instead: a picture kept selected for drawing from.
  bool Hold(Bitmap bitmap, int w, int h) {
    Release();
    dc_.Reset(bitmap ? CreateCompatibleDC(nullptr) : nullptr);
    if (!dc_) return false;
    bitmap_ = std::move(bitmap);
    selected_.emplace(dc_, bitmap_);
    width_ = w;
    height_ = h;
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

// A control's own paint (WM_PAINT with an HDC) taken through buffer: drawn there after the
// control's own erase when erase, then the part to paint copied to the screen, less `skip` (a
// child window that paints itself). callOld(msg, hdc) sends msg to the control's own procedure.
// Nothing goes to the screen half-drawn, and what the control draws lands on a memory surface:
// under Wine a drawing that makes a compatible bitmap of a window's DC talks to the X server.
template <class CallOld>
void PaintControlThrough(HWND hwnd, BackBuffer& buffer, bool erase, HWND skip, CallOld callOld) {
  PAINTSTRUCT ps;
  HDC screen = BeginPaint(hwnd, &ps);
  if (!screen) return;
  RECT client;
  GetClientRect(hwnd, &client);
  const RECT& dirty = ps.rcPaint;
  HDC target = buffer.Ensure(screen, client.right, client.bottom) ? buffer.dc() : screen;
  const int saved = SaveDC(target);
  IntersectClipRect(target, dirty.left, dirty.top, dirty.right, dirty.bottom);  // it draws only what meets it
  if (erase) callOld(WM_ERASEBKGND, target);
  callOld(WM_PAINT, target);
  RestoreDC(target, saved);
  if (target != screen) {
    if (skip && IsWindowVisible(skip)) {
      RECT r;
      GetWindowRect(skip, &r);
      MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&r), 2);
      ExcludeClipRect(screen, r.left, r.top, r.right, r.bottom);
    }
    BitBlt(screen, dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top, target, dirty.left,
           dirty.top, SRCCOPY);
  }
  EndPaint(hwnd, &ps);
}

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
