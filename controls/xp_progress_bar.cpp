/*
 * Keeps each progress bar's state on its window object and turns the handle-based XPProgressBar
 * calls into edits of that state. Setters go through Change, which finds the window object from
 * the handle, applies a lambda and, for the drawing properties, repaints at once. Getters go
 * through Read, which returns a fallback when the handle names no bar. Painting renders into a
 * back buffer the size of the client area and blits it, or renders straight onto the target when
 * no buffer can be made.
 */
#include "controls/xp_progress_bar.h"

#include <algorithm>
#include <memory>

#include "ui/buffered_paint.h"
#include "ui/gdi.h"
#include "ui/window.h"

namespace controls {
namespace {

class BarWindow : public ui::Window<BarWindow> {
 public:
  // The starting colour is the system highlight colour, given in the high-bit system-colour form
  // that TranslateSysColor resolves to an RGB value.
  BarWindow() { look.Color = TranslateSysColor(0x80000000u | COLOR_HIGHLIGHT); }

  // The redraw styles invalidate the whole client area on every resize, which is why WM_SIZE only
  // has to resize the buffer.
  static ui::WindowClass Class() { return ui::WindowClass{kXPProgressBarClass, CS_HREDRAW | CS_VREDRAW}; }

  // Paints the whole bar now and leaves nothing for a second paint.
  void Redraw() {
    // A DC for the window itself, so the bar can be drawn outside WM_PAINT; when none can be
    // obtained nothing is drawn or validated.
    ui::WindowDC dc(hwnd_);
    if (!dc) return;
    OnPaint(dc);
    ValidateRect(hwnd_, nullptr);
  }

  ProgressLook look;
  ProgressScale scale;
  ui::BackBuffer buffer;
  ui::Bitmap ownImage;

 private:
  friend class ui::Window<BarWindow>;

  // Through the back buffer when there is one, else straight onto `target`.
  void OnPaint(HDC target) {
    // The clamp is written back into scale, so Percentage reports at most 100 once a paint has
    // run.
    if (scale.percentage > 100) scale.percentage = 100;
    RECT rc{0, 0, 0, 0};
    GetClientRect(hwnd_, &rc);
    // When the buffer cannot be made, the bar is rendered directly onto the target, so it still
    // appears.
    if (EnsureBuffer(rc.right, rc.bottom)) {
      RenderProgressBar(buffer.dc(), rc, look, scale.percentage);
      BitBlt(target, 0, 0, rc.right, rc.bottom, buffer.dc(), 0, 0, SRCCOPY);
    } else {
      RenderProgressBar(target, rc, look, scale.percentage);
    }
  }

  // Compatible with the screen, so it can be made before the first paint.
  bool EnsureBuffer(int w, int h) {
    ui::WindowDC screen;
    return buffer.Ensure(screen, w, h);
  }

  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
      case WM_SIZE:
        // The buffer grows with the window; the paint that follows the resize draws.
        EnsureBuffer(LOWORD(lp), HIWORD(lp));
        return 0;
      case WM_SETFONT:
        // The handle is only stored, never copied or freed, so the caller must keep the font alive
        // while the bar uses it; a nonzero low word of lp asks for a redraw, done by invalidating
        // without erasing.
        look.Font = reinterpret_cast<HFONT>(wp);
        if (LOWORD(lp)) InvalidateRect(hwnd_, nullptr, FALSE);
        return 0;
      case WM_GETFONT:
        return reinterpret_cast<LRESULT>(look.Font);
    }
    return Default(msg, wp, lp);
  }
};

// Does nothing when hwnd is null or is not a bar window; redraw is false for the properties that
// apply only at the next draw.
template <class F>
void Change(HWND hwnd, bool redraw, F&& f) {
  BarWindow* bar = BarWindow::FromHandle(hwnd);
  if (!bar) return;
  f(*bar);
  if (redraw) bar->Redraw();
}

// Returns fallback when hwnd is null or is not a bar window, so every getter reads 0, false or
// null for an empty handle.
template <class T, class F>
T Read(HWND hwnd, T fallback, F&& f) {
  const BarWindow* bar = BarWindow::FromHandle(hwnd);
  return bar ? f(*bar) : fallback;
}

}  // namespace

bool RegisterXPProgressBar() { return BarWindow::Register() != 0; }

XPProgressBar XPProgressBar::Create(HWND parent, int id, int x, int y, int width, int height, DWORD style) {
  BarWindow* bar = BarWindow::Create(std::make_unique<BarWindow>(), ui::Placement{parent, id, x, y, width, height, style});
  return XPProgressBar(bar ? bar->hwnd() : nullptr);
}

// An empty edit with redraw set makes this a checked Redraw.
void XPProgressBar::DrawProgressBar() const { Change(hwnd_, true, [](BarWindow&) {}); }

void XPProgressBar::SetValue(std::int32_t value) const {
  Change(hwnd_, true, [value](BarWindow& s) { s.scale.SetValue(value); });
}
void XPProgressBar::SetColor(COLORREF color) const {
  Change(hwnd_, true, [color](BarWindow& s) { s.look.Color = TranslateSysColor(color); });
}
void XPProgressBar::SetScrolling(std::int32_t style) const {
  Change(hwnd_, true, [style](BarWindow& s) { s.look.Scrolling = style; });
}
void XPProgressBar::SetOrientation(std::int32_t orientation) const {
  Change(hwnd_, true, [orientation](BarWindow& s) { s.look.Orientation = orientation; });
}
void XPProgressBar::SetShowText(bool show) const {
  Change(hwnd_, true, [show](BarWindow& s) { s.look.ShowText = show; });
}
void XPProgressBar::SetImage(HBITMAP image) const {
  Change(hwnd_, true, [image](BarWindow& s) {
    // The bar keeps its own copy, so the caller's bitmap stays the caller's; if CopyImage fails
    // the bar ends up with no picture.
    s.ownImage.Reset(image ? static_cast<HBITMAP>(CopyImage(image, IMAGE_BITMAP, 0, 0, 0)) : nullptr);
    s.look.Image = s.ownImage;
  });
}
void XPProgressBar::SetMin(std::int32_t min) const {
  // Min and Max are stored without a repaint.
  Change(hwnd_, false, [min](BarWindow& s) { s.scale.Min = min; });
}
void XPProgressBar::SetMax(std::int32_t max) const {
  Change(hwnd_, false, [max](BarWindow& s) { s.scale.Max = max; });
}
void XPProgressBar::SetBrushStyle(std::int32_t hatch) const {
  Change(hwnd_, false, [hatch](BarWindow& s) { s.look.BrushStyle = hatch; });
}
void XPProgressBar::SetFont(HFONT font) const {
  // Goes through WM_SETFONT with a redraw flag of FALSE, so the window procedure stores the font
  // and the text changes only at the next paint.
  if (hwnd_) SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

std::int32_t XPProgressBar::Value() const { return Read(hwnd_, 0, [](const BarWindow& s) { return s.scale.Value(); }); }
std::int32_t XPProgressBar::Percentage() const {
  return Read(hwnd_, 0, [](const BarWindow& s) { return s.scale.percentage; });
}
std::int32_t XPProgressBar::Min() const { return Read(hwnd_, 0, [](const BarWindow& s) { return s.scale.Min; }); }
std::int32_t XPProgressBar::Max() const { return Read(hwnd_, 0, [](const BarWindow& s) { return s.scale.Max; }); }
COLORREF XPProgressBar::Color() const {
  return Read(hwnd_, COLORREF{0}, [](const BarWindow& s) { return s.look.Color; });
}
std::int32_t XPProgressBar::Scrolling() const {
  return Read(hwnd_, 0, [](const BarWindow& s) { return s.look.Scrolling; });
}
std::int32_t XPProgressBar::Orientation() const {
  return Read(hwnd_, 0, [](const BarWindow& s) { return s.look.Orientation; });
}
bool XPProgressBar::ShowText() const { return Read(hwnd_, false, [](const BarWindow& s) { return s.look.ShowText; }); }
HBITMAP XPProgressBar::Image() const {
  return Read(hwnd_, HBITMAP{nullptr}, [](const BarWindow& s) { return s.look.Image; });
}
HFONT XPProgressBar::Font() const {
  // Asks the window procedure through WM_GETFONT, so the value is the one WM_SETFONT stored.
  return hwnd_ ? reinterpret_cast<HFONT>(SendMessageW(hwnd_, WM_GETFONT, 0, 0)) : nullptr;
}

}  // namespace controls
