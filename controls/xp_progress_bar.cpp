#include "controls/xp_progress_bar.h"

#include <algorithm>

#include "wizard/custom_control.h"

namespace controls {
namespace {

// Off-screen surface; grows with the control, never shrinks.
class BackBuffer {
 public:
  ~BackBuffer() { Release(); }

  // Makes sure the buffer holds w x h; false when there is none (zero size or no memory).
  bool Ensure(int w, int h) {
    if (dc_ && w <= width_ && h <= height_) return true;
    if (!dc_ && (w <= 0 || h <= 0)) return false;
    Release();
    HDC screen = GetDC(nullptr);
    if (!screen) return false;
    dc_ = CreateCompatibleDC(screen);
    bitmap_ = dc_ ? CreateCompatibleBitmap(screen, std::max(w, 1), std::max(h, 1)) : nullptr;
    ReleaseDC(nullptr, screen);
    if (!bitmap_) {
      Release();
      return false;
    }
    previous_ = SelectObject(dc_, bitmap_);
    width_ = std::max(w, 1);
    height_ = std::max(h, 1);
    return true;
  }

  void Release() {
    if (dc_ && previous_) SelectObject(dc_, previous_);
    if (bitmap_) DeleteObject(bitmap_);
    if (dc_) DeleteDC(dc_);
    dc_ = nullptr;
    bitmap_ = nullptr;
    previous_ = nullptr;
    width_ = height_ = 0;
  }

  HDC dc() const { return dc_; }

 private:
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  int width_ = 0, height_ = 0;
};

struct BarState {
  ProgressLook look;
  ProgressScale scale;
  BackBuffer buffer;
  HBITMAP ownImage = nullptr;

  BarState() {
    look.Color = TranslateSysColor(0x80000000u | COLOR_HIGHLIGHT);
  }
  ~BarState() {
    if (ownImage) DeleteObject(ownImage);
  }
};

LRESULT CALLBACK BarProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

BarState* State(HWND hwnd) { return wizard::detail::StateOf<BarState>(hwnd, BarProc); }

RECT Client(HWND hwnd) {
  RECT rc{0, 0, 0, 0};
  GetClientRect(hwnd, &rc);
  return rc;
}

// Paints onto `target`: through the back buffer when there is one, else straight.
void Paint(HWND hwnd, BarState& s, HDC target) {
  if (s.scale.percentage > 100) s.scale.percentage = 100;
  const RECT rc = Client(hwnd);
  if (s.buffer.Ensure(rc.right, rc.bottom)) {
    RenderProgressBar(s.buffer.dc(), rc, s.look, s.scale.percentage);
    BitBlt(target, 0, 0, rc.right, rc.bottom, s.buffer.dc(), 0, 0, SRCCOPY);
  } else {
    RenderProgressBar(target, rc, s.look, s.scale.percentage);
  }
}

void Redraw(HWND hwnd, BarState& s) {
  HDC dc = GetDC(hwnd);
  if (!dc) return;
  Paint(hwnd, s, dc);
  ReleaseDC(hwnd, dc);
  ValidateRect(hwnd, nullptr);  // the screen is current; no second paint
}

LRESULT CALLBACK BarProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  BarState* s = State(hwnd);
  LRESULT result = 0;
  if (wizard::detail::HandleCommon(hwnd, msg, wp, s, [hwnd](BarState& st, HDC dc) { Paint(hwnd, st, dc); }, &result))
    return result;
  switch (msg) {
    case WM_SIZE: {
      // The buffer grows with the window; the paint that follows the resize draws.
      if (s) s->buffer.Ensure(LOWORD(lp), HIWORD(lp));
      return 0;
    }
    case WM_SETFONT:
      if (s) {
        s->look.Font = reinterpret_cast<HFONT>(wp);
        if (LOWORD(lp)) InvalidateRect(hwnd, nullptr, FALSE);
      }
      return 0;
    case WM_GETFONT:
      return s ? reinterpret_cast<LRESULT>(s->look.Font) : 0;
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

template <class F>
void Change(HWND hwnd, bool redraw, F&& f) {
  BarState* s = State(hwnd);
  if (!s) return;
  f(*s);
  if (redraw) Redraw(hwnd, *s);
}

template <class T, class F>
T Read(HWND hwnd, T fallback, F&& f) {
  return wizard::detail::ReadState<BarState>(hwnd, BarProc, fallback, f);
}

}  // namespace

bool RegisterXPProgressBar() {
  return wizard::detail::RegisterControlClass(kXPProgressBarClass, BarProc, CS_HREDRAW | CS_VREDRAW);
}

XPProgressBar XPProgressBar::Create(HWND parent, int id, int x, int y, int width, int height, DWORD style) {
  if (!RegisterXPProgressBar()) return XPProgressBar();
  return XPProgressBar(wizard::detail::CreateControl(kXPProgressBarClass, parent, id, x, y, width, height, style));
}

void XPProgressBar::DrawProgressBar() const { Change(hwnd_, true, [](BarState&) {}); }

void XPProgressBar::SetValue(std::int32_t value) const {
  Change(hwnd_, true, [value](BarState& s) { s.scale.SetValue(value); });
}
void XPProgressBar::SetColor(COLORREF color) const {
  Change(hwnd_, true, [color](BarState& s) { s.look.Color = TranslateSysColor(color); });
}
void XPProgressBar::SetScrolling(std::int32_t style) const {
  Change(hwnd_, true, [style](BarState& s) { s.look.Scrolling = style; });
}
void XPProgressBar::SetOrientation(std::int32_t orientation) const {
  Change(hwnd_, true, [orientation](BarState& s) { s.look.Orientation = orientation; });
}
void XPProgressBar::SetShowText(bool show) const {
  Change(hwnd_, true, [show](BarState& s) { s.look.ShowText = show; });
}
void XPProgressBar::SetImage(HBITMAP image) const {
  Change(hwnd_, true, [image](BarState& s) {
    if (s.ownImage) DeleteObject(s.ownImage);
    s.ownImage = image ? static_cast<HBITMAP>(CopyImage(image, IMAGE_BITMAP, 0, 0, 0)) : nullptr;
    s.look.Image = s.ownImage;
  });
}
void XPProgressBar::SetMin(std::int32_t min) const {
  Change(hwnd_, false, [min](BarState& s) { s.scale.Min = min; });
}
void XPProgressBar::SetMax(std::int32_t max) const {
  Change(hwnd_, false, [max](BarState& s) { s.scale.Max = max; });
}
void XPProgressBar::SetBrushStyle(std::int32_t hatch) const {
  Change(hwnd_, false, [hatch](BarState& s) { s.look.BrushStyle = hatch; });
}
void XPProgressBar::SetFont(HFONT font) const {
  if (hwnd_) SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

std::int32_t XPProgressBar::Value() const { return Read(hwnd_, 0, [](const BarState& s) { return s.scale.Value(); }); }
std::int32_t XPProgressBar::Percentage() const {
  return Read(hwnd_, 0, [](const BarState& s) { return s.scale.percentage; });
}
std::int32_t XPProgressBar::Min() const { return Read(hwnd_, 0, [](const BarState& s) { return s.scale.Min; }); }
std::int32_t XPProgressBar::Max() const { return Read(hwnd_, 0, [](const BarState& s) { return s.scale.Max; }); }
COLORREF XPProgressBar::Color() const {
  return Read(hwnd_, COLORREF{0}, [](const BarState& s) { return s.look.Color; });
}
std::int32_t XPProgressBar::Scrolling() const {
  return Read(hwnd_, 0, [](const BarState& s) { return s.look.Scrolling; });
}
std::int32_t XPProgressBar::Orientation() const {
  return Read(hwnd_, 0, [](const BarState& s) { return s.look.Orientation; });
}
bool XPProgressBar::ShowText() const { return Read(hwnd_, false, [](const BarState& s) { return s.look.ShowText; }); }
HBITMAP XPProgressBar::Image() const {
  return Read(hwnd_, HBITMAP{nullptr}, [](const BarState& s) { return s.look.Image; });
}
HFONT XPProgressBar::Font() const {
  return hwnd_ ? reinterpret_cast<HFONT>(SendMessageW(hwnd_, WM_GETFONT, 0, 0)) : nullptr;
}

}  // namespace controls
