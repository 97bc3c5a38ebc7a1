/*
 * An owner-painted push button window. HandleMessage tracks hover, mouse presses and Space presses
 * in hot_, pressed_, mouseDown_ and spaceDown_, and each visible change goes through Repaint,
 * which paints at once. OnPaint draws into a buffered surface over the parent's background, in
 * either a flat or a two-band gradient style, then adds the caption and the focus rectangle.
 * RaiseClick is the shared path for clicks from the mouse, the keys and BM_CLICK; in check-box
 * mode it flips value_ first, then calls the Click callback and sends BN_CLICKED to the parent.
 */
#include "controls/kit_button.h"

#include <windowsx.h>

#include "controls/gradient.h"
#include "ui/buffered_paint.h"

namespace controls {

namespace {

// a + (b - a) * percent / 100, per colour part.
COLORREF Blend(COLORREF a, COLORREF b, int percent) {
  // Integer division truncates; for example, x 200 towards 0 at 45 gives 200 - 90 = 110.
  const auto mix = [percent](int x, int y) { return x + (y - x) * percent / 100; };
  return RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)), mix(GetBValue(a), GetBValue(b)));
}

void Frame(HDC dc, const RECT& r, COLORREF colour, int round) {
  ui::Pen pen = ui::SolidPen(colour);
  ui::SelectScope keepPen(dc, pen);
  // A null brush makes Rectangle and RoundRect draw only the outline.
  ui::SelectScope keepBrush(dc, GetStockObject(NULL_BRUSH));
  if (round > 0)
    RoundRect(dc, r.left, r.top, r.right, r.bottom, round, round);
  else
    Rectangle(dc, r.left, r.top, r.right, r.bottom);
}

void Fill(HDC dc, const RECT& r, COLORREF colour) {
  ui::Brush brush = ui::SolidBrush(colour);
  FillRect(dc, &r, brush);
}

}  // namespace

KitButton* KitButton::Create(HWND parent, int id, int x, int y, int width, int height, const std::wstring& caption,
                             int style) {
  // Caption and style are set on the object before it is handed to Window::Create.
  auto object = std::unique_ptr<KitButton>(new KitButton());
  object->caption_ = caption;
  object->style_ = style;
  KitButton* button = Window::Create(std::move(object), ui::Placement{parent, id, x, y, width, height,
                                                                      WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0,
                                                                      caption.c_str()});
  // Builds hfont_ from the stored font_ spec, only when the window was created.
  if (button) button->SetFont(button->font_);
  return button;
}

LRESULT KitButton::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  // Kept locally so the IsWindow checks after calls that can run other code test the original
  // handle.
  const HWND self = hwnd_;
  switch (msg) {
    case WM_SETCURSOR:
      if (LOWORD(lp) == HTCLIENT) {
        SetCursor(LoadCursorW(nullptr, hand_ ? IDC_HAND : IDC_ARROW));
        return TRUE;
      }
      return Default(msg, wp, lp);
    case WM_MOUSEMOVE: {
      // TrackMouseEvent is one-shot, so it is re-armed on the first move after each leave; that
      // leave is what clears hot_.
      if (!hot_) {
        TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE, self, 0};
        TrackMouseEvent(&tme);
        SetHot(true);
      }
      if (mouseDown_) {
        RECT rc;
        GetClientRect(self, &rc);
        const POINT pt{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
        const bool inside = PtInRect(&rc, pt) != FALSE;
        // While the button is held, dragging out raises the face and dragging back presses it
        // again, repainting only when the state changes.
        if (inside != pressed_) {
          pressed_ = inside;
          Repaint();
        }
      }
      return 0;
    }
    case WM_MOUSELEAVE:
      SetHot(false);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (GetFocus() != self) SetFocus(self);
      // Taking focus can run other code that destroys the window.
      if (!IsWindow(self)) return 0;
      SetCapture(self);
      mouseDown_ = pressed_ = true;
      Repaint();
      return 0;
    case WM_LBUTTONUP: {
      const bool wasDown = mouseDown_;
      mouseDown_ = false;
      if (GetCapture() == self) ReleaseCapture();
      RECT rc;
      GetClientRect(self, &rc);
      const POINT pt{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
      pressed_ = false;
      Repaint();
      // A click needs the press to start on this button and the release to happen inside it.
      if (wasDown && PtInRect(&rc, pt)) RaiseClick();
      return 0;
    }
    case WM_CAPTURECHANGED:
      // Capture taken by another window cancels the press without a click.
      if (reinterpret_cast<HWND>(lp) != self && mouseDown_) {
        mouseDown_ = pressed_ = false;
        Repaint();
      }
      return 0;
    case WM_GETDLGCODE:
      // A push button to the dialog manager: Enter on it presses it.
      return DLGC_BUTTON | DLGC_WANTCHARS | (checkBoxMode_ ? 0 : DLGC_UNDEFPUSHBUTTON);
    case WM_KEYDOWN:
      // Bit 30 is the previous key state, so auto-repeats do not restart the press.
      if (wp == VK_SPACE && !(lp & 0x40000000)) {
        spaceDown_ = pressed_ = true;
        Repaint();
      } else if (wp == VK_RETURN) {
        // Enter clicks on every key-down, repeats included.
        RaiseClick();
      }
      return 0;
    case WM_KEYUP:
      // The release counts only if the Space press began on this button.
      if (wp == VK_SPACE && spaceDown_) {
        spaceDown_ = pressed_ = false;
        Repaint();
        RaiseClick();
      }
      return 0;
    case WM_SETFOCUS:
      Repaint();
      return 0;
    case WM_KILLFOCUS:
      // A Space press whose release goes elsewhere must not leave the face held down.
      spaceDown_ = false;
      // A mouse press still in progress keeps the face down.
      pressed_ = mouseDown_ && pressed_;
      Repaint();
      return 0;
    case WM_ENABLE:
      // Disabling drops every hover and press state so the button does not come back looking held.
      if (!wp) hot_ = pressed_ = mouseDown_ = spaceDown_ = false;
      Repaint();
      return 0;
    case BM_CLICK:
      RaiseClick();
      return 0;
    case BM_GETCHECK:
      return value_ ? BST_CHECKED : BST_UNCHECKED;
    case BM_SETCHECK:
      SetValue(wp == BST_CHECKED);
      return 0;
    case WM_SETTEXT:
      // A null text clears the caption.
      SetCaption(lp ? reinterpret_cast<const wchar_t*>(lp) : L"");
      return TRUE;
    case WM_SETFONT:
      // The button makes its own font from the spec of the given handle, and WM_GETFONT returns
      // that copy.
      SetFont(ui::FontSpecOf(reinterpret_cast<HFONT>(wp)));
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(hfont_.get());
    default:
      return Default(msg, wp, lp);
  }
}

void KitButton::OnPaint(HDC dc) {
  RECT rc;
  GetClientRect(hwnd_, &rc);
  const int w = rc.right, h = rc.bottom;
  if (w <= 0 || h <= 0) return;
  ui::BufferedPaint mem(dc, rc);
  if (!mem) return;
  const bool enabled = IsWindowEnabled(hwnd_) != FALSE;
  // In check-box mode a set value draws the face held down.
  const bool down = pressed_ || (checkBoxMode_ && value_);
  const COLORREF dark = Blend(back_, RGB(0, 0, 0), 45);

  // What lies around the rounded corners is the parent's.
  ui::PaintParentUnder(hwnd_, mem);

  if (style_ == kStyleFlat) {
    // Only an actual press darkens the flat face, by 8%; the check-box value shows only through
    // the frame.
    Fill(mem, rc, pressed_ ? Blend(back_, RGB(0, 0, 0), 8) : back_);
    if (down || (hot_ && enabled)) Frame(mem, rc, down ? dark : Blend(back_, RGB(0, 0, 0), 25), 0);
  } else {
    // Light upper half over the back colour below, darker when held down.
    const COLORREF top = down ? Blend(back_, RGB(0, 0, 0), 12) : Blend(back_, RGB(255, 255, 255), hot_ ? 75 : 55);
    const COLORREF bottom = down ? Blend(back_, RGB(0, 0, 0), 4) : (hot_ ? Blend(back_, RGB(255, 255, 255), 25) : back_);
    RECT face{1, 1, w - 1, h - 1};
    // One pixel larger on each side because the region leaves out its right and bottom edges.
    ui::Region clip(CreateRoundRectRgn(0, 0, w + 1, h + 1, 5, 5));
    SelectClipRgn(mem, clip);
    RECT upper = face, lower = face;
    // For example, h 23 splits at 11: upper covers rows 1 to 10, lower covers 11 to 21.
    upper.bottom = lower.top = h / 2;
    FillGradientRect(mem, upper, GradientMode::Vertical, Blend(top, RGB(255, 255, 255), 30), top);
    FillGradientRect(mem, lower, GradientMode::Vertical, bottom, Blend(bottom, RGB(0, 0, 0), 6));
    SelectClipRgn(mem, nullptr);
    Frame(mem, RECT{0, 0, w, h}, hot_ && enabled ? Blend(dark, RGB(0, 90, 200), 40) : dark, 5);
  }

  if (!caption_.empty()) {
    ui::SelectScope keepFont(mem, hfont_);
    SetBkMode(mem, TRANSPARENT);
    SetTextColor(mem, enabled ? fore_ : GetSysColor(COLOR_GRAYTEXT));
    RECT text{rc.left + 6, rc.top + 1, rc.right - 6, rc.bottom - 1};
    if (down) OffsetRect(&text, 1, 1);
    // 0 is left, 1 is right, and any other value centres.
    const UINT align = align_ == 0 ? DT_LEFT : align_ == 1 ? DT_RIGHT : DT_CENTER;
    DrawTextW(mem, caption_.c_str(), static_cast<int>(caption_.size()), &text,
              align | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
  }
  // The focus rectangle is drawn only when the window's UI state does not hide focus cues.
  if (GetFocus() == hwnd_ && !(SendMessageW(hwnd_, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS)) {
    RECT focus{3, 3, w - 3, h - 3};
    SetTextColor(mem, RGB(0, 0, 0));
    DrawFocusRect(mem, &focus);
  }
}

void KitButton::Repaint() {
  // RDW_UPDATENOW paints before returning, so each state change shows at once.
  if (hwnd_) RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void KitButton::SetHot(bool v) {
  if (hot_ == v) return;
  hot_ = v;
  Repaint();
}

void KitButton::RaiseClick() {
  const HWND self = hwnd_;
  // A missing or disabled window gives no click, whatever the source.
  if (!self || !IsWindowEnabled(self)) return;
  // Parent and id are read before Click, which may destroy the window; the IsWindow checks below
  // guard the send.
  const HWND parent = GetParent(self);
  const int id = GetDlgCtrlID(self);
  if (checkBoxMode_) {
    value_ = !value_;
    Repaint();
  }
  if (Click) Click();
  if (IsWindow(self) && parent && IsWindow(parent))
    SendMessageW(parent, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(self));
}

void KitButton::SetCaption(const std::wstring& v) {
  caption_ = v;
  // Stores the window text through DefWindowProcW; sending WM_SETTEXT here would come back into
  // HandleMessage and call this again.
  if (hwnd_) DefWindowProcW(hwnd_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(v.c_str()));
  Repaint();
}

void KitButton::SetBackColor(COLORREF v) {
  back_ = v;
  Repaint();
}

void KitButton::SetForeColor(COLORREF v) {
  fore_ = v;
  Repaint();
}

void KitButton::SetFont(const ui::FontSpec& v) {
  // If the font cannot be made, both the old font and its spec are kept.
  if (HFONT made = ui::CreateFontFrom(v)) {
    hfont_.Reset(made);
    font_ = v;
  }
  Repaint();
}

void KitButton::SetStyle(int v) {
  style_ = v;
  Repaint();
}

void KitButton::SetCaptionAlign(int v) {
  align_ = v;
  Repaint();
}

void KitButton::SetCheckBoxMode(bool v) {
  checkBoxMode_ = v;
  Repaint();
}

void KitButton::SetValue(bool v) {
  value_ = v;
  Repaint();
}

void KitButton::SetEnabled(bool v) {
  // EnableWindow sends WM_ENABLE, whose handler clears the press states and repaints.
  if (hwnd_) EnableWindow(hwnd_, v);
}

}  // namespace controls
