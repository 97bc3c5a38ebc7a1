/*
 * A picture button that lights up under the mouse and sinks while pressed. Each paint borrows the
 * parent's background through WM_PRINTCLIENT, draws the picture over it, and adds a white wash
 * while intensity_ is nonzero. Mouse messages drive intensity_ and pressed_, and a release over
 * the control runs Click as the very last step.
 */
#include "controls/alpha_image_button.h"

#include <algorithm>
#include <memory>

#include "ui/buffered_paint.h"
#include "ui/gdi.h"

namespace controls {

namespace {
constexpr std::int32_t kLitIntensity = 10;
}  // namespace

ui::WindowClass AlphaImageButton::Class() {
  ui::WindowClass cls;
  cls.name = kAlphaImageButtonClass;
  cls.cursor = IDC_HAND;
  return cls;
}

AlphaImageButton* AlphaImageButton::Create(HWND parent, int id, int x, int y, int width, int height) {
  // Clipped by its siblings: a panel laid over the picture hides it.
  return ui::Window<AlphaImageButton>::Create(
      std::unique_ptr<AlphaImageButton>(new AlphaImageButton()),
      ui::Placement{parent, id, x, y, width, height, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS});
}

bool AlphaImageButton::LoadPicture(const std::wstring& path) {
  const bool loaded = picture_.LoadFile(path);
  if (hwnd_) InvalidateRect(hwnd_, nullptr, FALSE);
  return loaded;
}

void AlphaImageButton::OnPaint(HDC dc) {
  RECT rc;
  GetClientRect(hwnd_, &rc);
  // The parent's own background under the picture, then the picture itself.
  HWND parent = GetParent(hwnd_);
  POINT origin{0, 0};
  // The control's origin in parent coordinates; shifting the viewport by its negative makes the
  // parent paint exactly the part of its client area that lies under the control.
  MapWindowPoints(hwnd_, parent, &origin, 1);
  POINT old;
  SetViewportOrgEx(dc, -origin.x, -origin.y, &old);
  SendMessageW(parent, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  // The viewport is restored before the picture is drawn, so the picture stays in the control's
  // own coordinates.
  SetViewportOrgEx(dc, old.x, old.y, nullptr);
  const int offset = pressed_ ? 1 : 0;
  picture_.Render(dc, offset, offset);
  if (intensity_ > 0) {
    // Lit up: a soft white wash over the picture.
    ui::BackBuffer white;
    if (!white.Ensure(dc, 1, 1)) return;
    SetPixel(white.dc(), 0, 0, RGB(255, 255, 255));
    // Constant alpha is intensity_ times 6, capped at 255: when lit at 10 it is 60, a light wash;
    // the single white pixel is stretched over the whole client area.
    BLENDFUNCTION bf{AC_SRC_OVER, 0, static_cast<BYTE>(std::min(255, intensity_ * 6)), 0};
    AlphaBlend(dc, 0, 0, rc.right, rc.bottom, white.dc(), 0, 0, 1, 1, bf);
  }
}

LRESULT AlphaImageButton::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_SETCURSOR:
      // The hand only over a picture that does something.
      if (LOWORD(lp) != HTCLIENT) break;
      SetCursor(LoadCursorW(nullptr, Click ? IDC_HAND : IDC_ARROW));
      return TRUE;
    case WM_MOUSEMOVE:
      // Only the first move after entering asks for WM_MOUSELEAVE; later moves find intensity_
      // already set.
      if (intensity_ == 0) {  // the mouse comes in
        TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE, hwnd_, 0};
        TrackMouseEvent(&tme);
        intensity_ = kLitIntensity;
        InvalidateRect(hwnd_, nullptr, FALSE);
      }
      return 0;
    case WM_MOUSELEAVE:
      intensity_ = 0;
      InvalidateRect(hwnd_, nullptr, FALSE);
      return 0;
    case WM_LBUTTONDOWN:
      pressed_ = true;
      // Capture keeps the button-up coming here even when the button is released outside.
      SetCapture(hwnd_);
      InvalidateRect(hwnd_, nullptr, FALSE);
      return 0;
    case WM_LBUTTONUP: {
      const bool wasPressed = pressed_;
      pressed_ = false;
      ReleaseCapture();
      POINT p;
      GetCursorPos(&p);
      const bool over = WindowFromPoint(p) == hwnd_;
      if (!over) intensity_ = 0;
      InvalidateRect(hwnd_, nullptr, FALSE);
      // Click goes last because nothing of this object may be touched after it returns.
      if (wasPressed && over && Click) Click();  // may destroy this control's window
      return 0;
    }
    default:
      break;
  }
  return Default(msg, wp, lp);
}

}  // namespace controls
