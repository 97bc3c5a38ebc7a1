#pragma once
// The behaviour the check box and the option button share: a click, Space, BM_CLICK change the
// value; every change of the value (the program's too) reaches the parent as WM_COMMAND with
// kValueChanged, and a user's click as BN_CLICKED after it. Answers BM_GETCHECK/BM_SETCHECK.
// Other keys go to the control's OnKey (an option button's arrows).
#include <windows.h>

#include <string>

#include "ui/frame.h"
#include "ui/toggle_face.h"
#include "ui/window.h"

namespace ui {

// The notification code (HIWORD of WM_COMMAND's wParam) of a changed value.
inline constexpr WORD kValueChanged = 0x4001;

template <class T>
class ToggleWindow : public Window<T> {
 public:
  bool Value() const { return value_; }
  void SetEnabled(bool enabled) { SetControlEnabled(this->hwnd_, enabled); }
  bool Enabled() const { return ControlEnabled(this->hwnd_); }

  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    HWND self = this->hwnd_;
    switch (msg) {
      case WM_CREATE:
        SetControlEnabled(self, (GetWindowLongPtrW(self, GWL_STYLE) & WS_DISABLED) == 0);
        return 0;
      case WM_GETDLGCODE:
        // An option button takes the arrows itself: the dialog manager would only move the focus.
        return T::kRadio ? (DLGC_BUTTON | DLGC_RADIOBUTTON | DLGC_WANTARROWS) : DLGC_BUTTON;
      case WM_SETFONT:
        font_ = reinterpret_cast<HFONT>(wp);
        if (LOWORD(lp)) InvalidateRect(self, nullptr, TRUE);
        return 0;
      case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font_);
      case WM_SETTEXT:
      case WM_ENABLE:
      case WM_SETFOCUS:
      case WM_KILLFOCUS: {
        if (msg == WM_KILLFOCUS || msg == WM_ENABLE) pushed_ = false;
        const LRESULT r = this->Default(msg, wp, lp);
        InvalidateRect(self, nullptr, TRUE);
        return r;
      }
      case WM_LBUTTONDOWN:
      case WM_LBUTTONDBLCLK:
        SetFocus(self);
        SetCapture(self);
        SetPushed(true);
        return 0;
      case WM_MOUSEMOVE:
        if (GetCapture() == self) SetPushed(Inside(lp));
        return 0;
      case WM_LBUTTONUP:
        if (GetCapture() == self) {
          const bool inside = Inside(lp);
          ReleaseCapture();
          if (inside) ClickedByUser();
        }
        return 0;
      case WM_CAPTURECHANGED:
        SetPushed(false);
        return 0;
      case WM_KEYDOWN:
        if (wp == VK_SPACE)
          SetPushed(true);
        else
          static_cast<T*>(this)->OnKey(wp);
        return 0;
      case WM_KEYUP:
        if (wp == VK_SPACE && pushed_) {
          SetPushed(false);
          ClickedByUser();
        }
        return 0;
      case BM_CLICK:
        if (IsWindowEnabled(self)) ClickedByUser();
        return 0;
      case BM_GETCHECK:
        return value_ ? BST_CHECKED : BST_UNCHECKED;
      case BM_SETCHECK:
        static_cast<T*>(this)->SetValue(wp != BST_UNCHECKED);
        return 0;
      default:
        break;
    }
    return this->Default(msg, wp, lp);
  }

  void OnPaint(HDC dc) {
    RECT rc;
    GetClientRect(this->hwnd_, &rc);
    ToggleLook look;
    look.kind = T::kRadio ? ToggleKind::Option : ToggleKind::Check;
    look.checked = value_;
    look.enabled = IsWindowEnabled(this->hwnd_) != FALSE;
    look.focused = GetFocus() == this->hwnd_;
    look.pushed = pushed_;
    look.font = font_;
    wchar_t text[512] = {};
    GetWindowTextW(this->hwnd_, text, 512);
    look.caption = text;
    PaintToggle(this->hwnd_, dc, rc, look);
  }

 protected:
  // Stores the value; a change is drawn and told to the parent. True when it changed.
  bool StoreValue(bool value) {
    if (value == value_) return false;
    value_ = value;
    InvalidateRect(this->hwnd_, nullptr, TRUE);
    Notify(kValueChanged);
    return true;
  }
  void Notify(WORD code) {
    HWND self = this->hwnd_;
    if (!self) return;
    SendMessageW(GetParent(self), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(self), code), reinterpret_cast<LPARAM>(self));
  }
  // What a click does: the control's own change, then BN_CLICKED.
  void ClickedByUser() {
    static_cast<T*>(this)->OnUserClick();
    if (this->hwnd_) Notify(BN_CLICKED);
  }
  // A key other than Space; nothing by default.
  void OnKey(WPARAM) {}

 private:
  void SetPushed(bool pushed) {
    if (pushed == pushed_) return;
    pushed_ = pushed;
    InvalidateRect(this->hwnd_, nullptr, TRUE);
  }
  bool Inside(LPARAM lp) const {
    RECT rc;
    GetClientRect(this->hwnd_, &rc);
    const POINT pt{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
    return PtInRect(&rc, pt) != FALSE;
  }

  bool value_ = false;
  bool pushed_ = false;
  HFONT font_ = nullptr;
};

}  // namespace ui
