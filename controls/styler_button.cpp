/*
 * A custom push button: the window's messages change a FaceModel (face_), and PaintButtonBuffered
 * draws that model inside a rounded window region. Mouse, key and focus messages set
 * face_.buttonDown, mouseInside and hasFocus, call the host's event callbacks, and end a completed
 * press in RaiseClick, which also sends BN_CLICKED to the parent. Hover is tracked with
 * TrackMouseEvent leave notices plus a 50 ms timer while the cursor is over the button. Each
 * property setter writes face_, reports the change through PropertyChanged and repaints at once.
 * InitNew, ReadProperties and WriteProperties move the properties through a PropertyBag, and
 * loading_ marks a load in progress. Any callback may destroy the window, so IsWindow is checked
 * after each one.
 */
#include "controls/styler_button.h"

#include <shlwapi.h>
#include <windowsx.h>

#include <exception>
#include <vector>

#include "controls/gradient.h"
#include "controls/mouse_keys.h"
#include "platform/services.h"

namespace controls {

namespace {

constexpr UINT_PTR kHoverTimer = 1;
constexpr UINT kHoverMs = 50;


// GetModuleFileNameW returns the buffer size when the path was cut short, so the buffer doubles
// until the path fits. A failure gives an empty string.
std::wstring ExePath() {
  std::vector<wchar_t> buf(MAX_PATH);
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    if (n == 0) return L"";
    if (n < buf.size()) return std::wstring(buf.data(), n);
    buf.resize(buf.size() * 2);
  }
}

// The running program's file name without its extension.
std::wstring ExeTitle() {
  // PathFindFileNameW points into the temporary path string; the copy into name is made before
  // that temporary ends. A name without a dot is returned whole.
  std::wstring name = PathFindFileNameW(ExePath().c_str());
  const auto dot = name.find_last_of(L'.');
  return dot == std::wstring::npos ? name : name.substr(0, dot);
}

// "major.minor.revision" of the running program's version resource (0.0.0 without one).
std::wstring ExeVersion() {
  const std::wstring path = ExePath();
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &handle);
  WORD major = 0, minor = 0, revision = 0;
  if (size) {
    std::vector<BYTE> data(size);
    VS_FIXEDFILEINFO* info = nullptr;
    UINT len = 0;
    if (GetFileVersionInfoW(path.c_str(), 0, size, data.data()) &&
        VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&info), &len) && info && len >= sizeof(*info)) {
      // The fixed file info packs major and minor into the high and low words of dwFileVersionMS;
      // the revision is the low word of dwFileVersionLS.
      major = HIWORD(info->dwFileVersionMS);
      minor = LOWORD(info->dwFileVersionMS);
      revision = LOWORD(info->dwFileVersionLS);
    }
  }
  return std::to_wstring(major) + L"." + std::to_wstring(minor) + L"." + std::to_wstring(revision);
}

// Stores a colour's bits as a signed bag value; a colour with the high bit set becomes negative.
std::int32_t Stored(COLORREF c) { return static_cast<std::int32_t>(c); }

}  // namespace

// ---------------------------------------------------------------- creation

StylerButton* StylerButton::Create(HWND parent, int id, int x, int y, int width, int height,
                                   const PropertyBag* stored, const std::wstring& displayName) {
  // Properties are applied only after the window exists, so setters can set its text and region. A
  // failed creation returns nullptr.
  StylerButton* button = Window::Create(std::unique_ptr<StylerButton>(new StylerButton()),
                                        ui::Placement{parent, id, x, y, width, height,
                                                      WS_CHILD | WS_VISIBLE | WS_TABSTOP});
  if (!button) return nullptr;
  if (stored)
    button->ReadProperties(*stored);
  else
    button->InitNew(displayName);
  return button;
}

// ---------------------------------------------------------------- messages

LRESULT StylerButton::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  // A local copy of hwnd_ for the IsWindow checks after callbacks.
  const HWND self = hwnd_;
  switch (msg) {
    case WM_SIZE:
      UpdateRegion();
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    // Right and middle double clicks count as presses, so they still raise MouseDown.
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      OnMouseButton(msg, wp, lp);
      return 0;
    case WM_LBUTTONDBLCLK:
      // The second press of a double click: no pressed face and no second Click.
      SetCapture(self);
      if (face_.enabled && DoubleClick) DoubleClick();
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(wp, lp);
      return 0;
    case WM_MOUSELEAVE:
      // Clearing tracking_ lets the next move re-arm the leave notice; the check then confirms the
      // cursor really left.
      tracking_ = false;
      CheckHoverNow();
      return 0;
    case WM_TIMER:
      if (wp == kHoverTimer) CheckHoverNow();
      return 0;
    case WM_CAPTURECHANGED:
      // Capture taken away mid-press (a box, another window): the press is over.
      if (reinterpret_cast<HWND>(lp) != self && pressedInside_) {
        pressedInside_ = false;
        if (face_.enabled && face_.buttonDown) {
          face_.buttonDown = false;
          Repaint();
        }
      }
      return 0;
    case WM_SETFOCUS:
      if (face_.enabled) {
        face_.hasFocus = true;
        Repaint();
      }
      return 0;
    case WM_KILLFOCUS:
      if (face_.enabled) {
        face_.hasFocus = false;
        // A Space press whose release goes elsewhere must not leave the face held down.
        face_.buttonDown = false;
        pressedInside_ = false;
        spacePressed_ = false;
        Repaint();
      }
      return 0;
    case WM_GETDLGCODE: {
      const MSG* m = reinterpret_cast<const MSG*>(lp);
      LRESULT code = DLGC_WANTCHARS;
      // DLGC_WANTCHARS lets WM_CHAR arrive. Claiming the Enter key-down keeps the dialog manager
      // from handling it, so its character 13 reaches WM_CHAR and raises Click.
      if (m && m->message == WM_KEYDOWN && m->wParam == VK_RETURN) code |= DLGC_WANTMESSAGE;
      return code;
    }
    case WM_KEYDOWN: {
      if (!face_.enabled) return 0;
      short key = static_cast<short>(wp), shift = ShiftState();
      // Bit 30 set means the key was already down, so auto-repeats keep the face held but do not
      // arm a new click.
      const bool repeat = (lp & 0x40000000) != 0;
      if (KeyDown) KeyDown(key, shift);
      if (!IsWindow(self)) return 0;
      if (key == VK_SPACE) {
        if (!repeat) spacePressed_ = true;
        face_.buttonDown = true;
        Repaint();
      }
      return 0;
    }
    case WM_KEYUP: {
      if (!face_.enabled) return 0;
      short key = static_cast<short>(wp), shift = ShiftState();
      if (KeyUp) KeyUp(key, shift);
      if (!IsWindow(self)) return 0;
      if (key == VK_SPACE) {
        // Only a release whose press began here clicks; focus loss clears spacePressed_.
        const bool click = spacePressed_;
        spacePressed_ = false;
        face_.buttonDown = false;
        Repaint();
        if (click) RaiseClick();
      }
      return 0;
    }
    case WM_CHAR: {
      if (!face_.enabled) return 0;
      short ascii = static_cast<short>(wp);
      if (KeyPress) KeyPress(ascii);
      if (!IsWindow(self)) return 0;
      if (ascii == 13) RaiseClick();
      return 0;
    }
    case BM_CLICK:
      RaiseClick();
      return 0;
    case WM_SETTEXT:
      // A null text becomes empty, and TRUE reports success.
      SetCaption(lp ? reinterpret_cast<const wchar_t*>(lp) : L"");
      return TRUE;
    case WM_SETFONT:
      // The handle is turned into a description and a new font is made from it, so the caller's
      // handle is not kept.
      SetFont(FontSpecOf(reinterpret_cast<HFONT>(wp)));
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(hfont_.get());
    case WM_ENABLE:
      // A host that disables the window disables the button as well.
      if ((wp != 0) != face_.enabled) SetEnabled(wp != 0);
      return 0;
    case WM_DESTROY:
      KillTimer(self, kHoverTimer);
      // A destroyed window keeps no pressed, hovered or focused face.
      face_.buttonDown = face_.mouseInside = face_.hasFocus = false;
      return 0;
    default:
      return Default(msg, wp, lp);
  }
}

void StylerButton::OnPaint(HDC dc) {
  RECT rc;
  GetClientRect(hwnd_, &rc);
  // The font handle is refreshed before each paint, and the face is drawn through a buffer the
  // size of the client area.
  face_.font = hfont_;
  PaintButtonBuffered(dc, 0, 0, rc.right - rc.left, rc.bottom - rc.top, face_);
}

void StylerButton::UpdateRegion() {
  if (!hwnd_) return;
  RECT rc;
  GetClientRect(hwnd_, &rc);
  // Rounding values below 1 count as 1. The size and rounding are cached, so the region is rebuilt
  // only when one of them changes.
  const int rounded = face_.roundedValue < 1 ? 1 : face_.roundedValue;
  if (rc.right == regionSize_.cx && rc.bottom == regionSize_.cy && rounded == regionRounded_) return;
  regionSize_ = SIZE{rc.right, rc.bottom};
  regionRounded_ = rounded;
  ui::Region rgn = CreateButtonRegion(rc.right, rc.bottom, rounded);
  if (rgn && SetWindowRgn(hwnd_, rgn, TRUE)) rgn.Release();  // the window owns it from here
}

void StylerButton::Repaint() {
  if (!hwnd_) return;
  // Drawn before the writer returns when the button is on screen.
  RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void StylerButton::Notify(const wchar_t* property) {
  if (PropertyChanged) PropertyChanged(property);
}

// ---------------------------------------------------------------- mouse

void StylerButton::OnMouseButton(UINT msg, WPARAM wp, LPARAM lp) {
  const HWND self = hwnd_;
  const bool down = msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN ||
                    msg == WM_RBUTTONDBLCLK || msg == WM_MBUTTONDBLCLK;
  // Button codes match ButtonsOf: left 1, right 2, middle 4.
  short button = (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONUP) ? 1
                 : (msg == WM_RBUTTONDOWN || msg == WM_RBUTTONUP || msg == WM_RBUTTONDBLCLK) ? 2
                                                                                            : 4;
  short shift = ShiftState();
  const POINT pt{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
  float x = static_cast<float>(pt.x), y = static_cast<float>(pt.y);
  if (down) {
    // Focus is taken even by a disabled button. The focus change may run other code, so the window
    // is checked again before the press.
    if (GetFocus() != self) SetFocus(self);
    if (!IsWindow(self) || !face_.enabled) return;
    SetCapture(self);
    if (MouseDown) MouseDown(button, shift, x, y);
    if (!IsWindow(self)) return;
    if (button == 1) {
      pressedInside_ = true;
      face_.buttonDown = true;
      Repaint();
    }
    return;
  }
  // On a button-up, wp lists the buttons still held; the capture stays while any of them is down.
  const bool othersHeld = (wp & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) != 0;
  if (face_.enabled) {
    // Read before pressedInside_ is cleared and before MouseUp runs.
    const bool wasPressed = button == 1 && pressedInside_;
    if (button == 1) pressedInside_ = false;
    if (MouseUp) MouseUp(button, shift, x, y);
    if (!IsWindow(self)) return;
    if (button == 1) {
      face_.buttonDown = false;
      Repaint();
    }
    RECT rc;
    GetClientRect(self, &rc);
    if (!othersHeld && GetCapture() == self) ReleaseCapture();
    // A click is a press and a release both on the button.
    if (wasPressed && PtInRect(&rc, pt)) RaiseClick();
    return;
  }
  // A disabled button only gives up the capture.
  if (!othersHeld && GetCapture() == self) ReleaseCapture();
}

void StylerButton::OnMouseMove(WPARAM wp, LPARAM lp) {
  const HWND self = hwnd_;
  if (!face_.enabled) return;
  short button = ButtonsOf(wp), shift = ShiftState();
  POINT pt{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
  float x = static_cast<float>(pt.x), y = static_cast<float>(pt.y);
  if (MouseMove) MouseMove(button, shift, x, y);
  if (!IsWindow(self)) return;
  ClientToScreen(self, &pt);
  // WindowFromPoint makes a covering window count as outside. The leave notice is armed once per
  // entry, and if arming fails, tracking_ stays false so the next move tries again.
  const bool inside = WindowFromPoint(pt) == self;
  if (inside && !tracking_) {
    TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE, self, 0};
    tracking_ = TrackMouseEvent(&tme) != FALSE;
  }
  SetHover(inside, pt);
}

// The exact window test: any window over the button at the cursor counts as outside.
void StylerButton::CheckHoverNow() {
  if (!face_.enabled) return;
  POINT pt;
  if (!GetCursorPos(&pt)) return;
  SetHover(WindowFromPoint(pt) == hwnd_, pt);
}

void StylerButton::SetHover(bool inside, POINT screen) {
  // Acts only on a change. The timer is stopped first and restarted only while the cursor is
  // inside; the enter and leave events get screen coordinates.
  if (!face_.enabled || inside == face_.mouseInside) return;
  const HWND self = hwnd_;
  KillTimer(self, kHoverTimer);
  face_.mouseInside = inside;
  Repaint();
  if (inside) {
    if (MouseEnters) MouseEnters(screen.x, screen.y);
  } else {
    if (MouseLeaves) MouseLeaves(screen.x, screen.y);
  }
  // While hovered a light poll notices windows that open over the button without any move.
  if (IsWindow(self) && face_.mouseInside) SetTimer(self, kHoverTimer, kHoverMs, nullptr);
}

void StylerButton::RaiseClick() {
  if (!face_.enabled) return;
  const HWND self = hwnd_;
  // The parent and id are read before Click because the handler may destroy the button. WM_COMMAND
  // is sent only if both windows still exist.
  const HWND parent = GetParent(self);
  const int id = GetDlgCtrlID(self);
  if (Click) Click();
  if (IsWindow(self) && parent && IsWindow(parent))
    SendMessageW(parent, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(self));
}

// ---------------------------------------------------------------- properties

#define WRITER(Setter, field, name) \
  void StylerButton::Setter(decltype(FaceModel::field) v) { \
    face_.field = v;                                         \
    Notify(name);                                            \
    Repaint();                                               \
  }

// Each writer stores the field, reports the property name, and repaints, with no range check.
WRITER(SetIconAlignment, iconAlignment, L"IconAlignment")
WRITER(SetForeColor, foreColor, L"ForeColor")
WRITER(SetCaptionDisableColor, captionDisableColor, L"CaptionDisableColor")
WRITER(SetCaptionEffectColor, captionEffectColor, L"CaptionEffectColor")
WRITER(SetCaptionEffect, captionEffect, L"CaptionEffect")
WRITER(SetCaptionOffsetX, captionOffsetX, L"CaptionOffsetX")
WRITER(SetCaptionOffsetY, captionOffsetY, L"CaptionOffsetY")
WRITER(SetShadowOffsetX, shadowOffsetX, L"ShadowOffsetX")
WRITER(SetShadowOffsetY, shadowOffsetY, L"ShadowOffsetY")
WRITER(SetFocusDottedRect, focusDottedRect, L"FocusDottedRect")
#undef WRITER

void StylerButton::SetCaptionAlignment(int v) {
  face_.captionAlignment = v;
  // A load keeps the stored offsets; at run time a new alignment starts from none.
  if (!loading_) face_.captionOffsetX = face_.captionOffsetY = 0;
  Notify(L"CaptionAlignment");
  Repaint();
}

void StylerButton::SetCaption(const std::wstring& v) {
  face_.caption = v;
  // The window text mirrors the caption for accessibility tools and window lookups.
  if (hwnd_) DefWindowProcW(hwnd_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(v.c_str()));
  Notify(L"Caption");
  Repaint();
}

void StylerButton::SetIconSource(const std::wstring& v) {
  face_.iconSource = v;
  Notify(L"IconSource");
  Repaint();
}

void StylerButton::SetTheme(int v) {
  // While disabled, themes 1 to 9 also replace the disabled caption colour with that theme's
  // colour; other values leave it as it is.
  if (!face_.enabled && v >= 1 && v <= 9) face_.captionDisableColor = ThemeDisabledCaptionColour(v);
  face_.theme = v;
  Notify(L"Theme");
  Repaint();
}

void StylerButton::SetEnabled(bool v) {
  face_.enabled = v;
  Notify(L"Enabled");
  Repaint();
  // Back from disabled: a button still shown as hovered learns at the next poll whether it is.
  if (v && face_.mouseInside && hwnd_) SetTimer(hwnd_, kHoverTimer, kHoverMs, nullptr);
}

void StylerButton::ApplyFont(const FontSpec& desc) {
  HFONT created = CreateFontFrom(desc);
  // If the font cannot be created, the handle and the stored description stay as they were.
  if (!created) return;
  hfont_.Reset(created);
  face_.font = hfont_;
  font_ = desc;
}

void StylerButton::SetFont(const FontSpec& v) {
  ApplyFont(v);
  Notify(L"Font");
  Repaint();
}

void StylerButton::SetIcon(bool v) {
  if (v) {
    const size_t n = face_.iconSource.size();
    // A source shorter than 8 characters shows a message box and turns the icon off.
    if (n < 8) {
      const std::wstring text =
          std::wstring(n == 0 ? L"Null Value!" : L"Incorrect Source!") + L"\r\n\r\n" +
          (n == 0 ? L"Plaese Enter Icon Image Source in IconSource." : L"Plaese Enter Correct Source in IconSource.") +
          L"\r\nIcon Image Extention is: \r\n*.bmp / *.gif / *.jpg / *.ico / *.png / *.wmf / *.emf / *.cur / *.jpeg"
          L"\r\n\r\nFor Example:\r\nC:\\My Pic.bmp";
      platform::Services().ShowMessage(hwnd_, text, L"Styler Button 2007 Ver." + ExeVersion() + L".", MB_OK);
      v = false;
    }
  }
  face_.icon = v;
  Notify(L"Icon");
  Repaint();
}

void StylerButton::SetTransparencyICO(int v) {
  // Values outside 0 to 100 show an error box and fall back to 100.
  if (v < 0 || v > 100) {
    platform::Services().ShowMessage(hwnd_, L"Please Enter Between 0 TO 100 Value", ExeTitle(), MB_OK | MB_ICONERROR);
    v = 100;
  }
  face_.transparencyIco = v;
  Notify(L"TransparencyICO");
  Repaint();
}

void StylerButton::SetRoundedValue(int v) {
  face_.roundedValue = v;
  Notify(L"RoundedValue");
  // The region is rebuilt before the repaint, so the new corners are painted.
  UpdateRegion();
  Repaint();
}

bool StylerButton::DrawGradientFourColour(HDC dc, int left, int top, int width, int height, COLORREF topLeft,
                                          COLORREF topRight, COLORREF bottomLeft, COLORREF bottomRight) const {
  // The qualified name reaches the namespace function that this member hides.
  return controls::DrawGradientFourColour(dc, left, top, width, height, topLeft, topRight, bottomLeft, bottomRight);
}

// ---------------------------------------------------------------- persistence

FontSpec StylerButton::AmbientFont() const {
  const HWND parent = hwnd_ ? GetParent(hwnd_) : nullptr;
  // A parent that returns no font handle gives the default description.
  const HFONT f = parent ? reinterpret_cast<HFONT>(SendMessageW(parent, WM_GETFONT, 0, 0)) : nullptr;
  return f ? FontSpecOf(f) : FontSpec{};
}

void StylerButton::InitNew(const std::wstring& displayName) {
  // The back colour is set directly and reports no change.
  face_.backColour = GetSysColor(COLOR_BTNFACE);
  SetCaption(displayName);
  SetIconSource(L"");
  SetForeColor(RGB(0, 0, 0));
  SetTheme(1);
  SetFocusDottedRect(true);
  SetEnabled(true);
  SetFont(AmbientFont());
  SetIcon(false);
  SetRoundedValue(5);
  SetTransparencyICO(100);
  // Here loading_ is false, so the alignment clears the offsets; the offset setters after it set
  // them anyway.
  SetCaptionAlignment(5);
  SetCaptionOffsetX(0);
  SetCaptionOffsetY(0);
  SetShadowOffsetX(2);
  SetShadowOffsetY(2);
  SetCaptionEffectColor(RGB(255, 255, 255));
  SetCaptionEffect(1);
  SetIconAlignment(1);
  // This colour is set last, so whatever the theme setter put there is replaced.
  SetCaptionDisableColor(RGB(212, 212, 212));
}

void StylerButton::ReadProperties(const PropertyBag& bag) {
  face_.backColour = GetSysColor(COLOR_BTNFACE);
  // loading_ keeps SetCaptionAlignment from clearing the offsets, which are read before it;
  // offsets are narrowed to 16 bits.
  loading_ = true;
  SetCaption(bag.Read<std::wstring>(L"Caption", L""));
  SetIconSource(bag.Read<std::wstring>(L"IconSource", L""));
  SetCaptionDisableColor(static_cast<COLORREF>(bag.Read<std::int32_t>(L"CaptionDisableColor", Stored(RGB(212, 212, 212)))));
  SetCaptionEffectColor(static_cast<COLORREF>(bag.Read<std::int32_t>(L"CaptionEffectColor", Stored(RGB(200, 200, 200)))));
  SetCaptionEffect(bag.Read<std::int32_t>(L"CaptionEffect", 1));
  SetCaptionOffsetY(static_cast<std::int16_t>(bag.Read<std::int32_t>(L"CaptionOffsetY", 0)));
  SetCaptionOffsetX(static_cast<std::int16_t>(bag.Read<std::int32_t>(L"CaptionOffsetX", 0)));
  SetShadowOffsetY(static_cast<std::int16_t>(bag.Read<std::int32_t>(L"ShadowOffsetY", 2)));
  SetShadowOffsetX(static_cast<std::int16_t>(bag.Read<std::int32_t>(L"ShadowOffsetX", 2)));
  SetForeColor(static_cast<COLORREF>(bag.Read<std::int32_t>(L"ForeColor", 0)));
  SetTheme(bag.Read<std::int32_t>(L"Theme", 1));
  SetFocusDottedRect(bag.Read<bool>(L"FocusDottedRect", true));
  SetEnabled(bag.Read<bool>(L"Enabled", true));
  // A missing Font entry takes the parent's current font.
  SetFont(bag.Read<FontSpec>(L"Font", AmbientFont()));
  SetIcon(bag.Read<bool>(L"Icon", false));
  SetRoundedValue(bag.Read<std::int32_t>(L"RoundedValue", 5));
  SetTransparencyICO(bag.Read<std::int32_t>(L"TransparencyICO", 100));
  SetCaptionAlignment(bag.Read<std::int32_t>(L"CaptionAlignment", 5));
  SetIconAlignment(bag.Read<std::int32_t>(L"IconAlignment", 1));
  loading_ = false;
}

// Values equal to their save default are dropped from the bag. Each colour's save default equals
// its load default, so those round-trip, and the font is compared with the parent's font at save
// time.
void StylerButton::WriteProperties(PropertyBag& bag) const {
  bag.Write<std::wstring>(L"Caption", face_.caption, L"");
  bag.Write<std::wstring>(L"IconSource", face_.iconSource, L"");
  bag.Write<std::int32_t>(L"ForeColor", Stored(face_.foreColor), 0);
  bag.Write<std::int32_t>(L"CaptionDisableColor", Stored(face_.captionDisableColor), Stored(RGB(212, 212, 212)));
  bag.Write<std::int32_t>(L"CaptionEffectColor", Stored(face_.captionEffectColor), Stored(RGB(200, 200, 200)));
  bag.Write<std::int32_t>(L"CaptionEffect", face_.captionEffect, 1);
  bag.Write<std::int32_t>(L"CaptionOffsetX", face_.captionOffsetX, 0);
  bag.Write<std::int32_t>(L"CaptionOffsetY", face_.captionOffsetY, 0);
  bag.Write<std::int32_t>(L"ShadowOffsetX", face_.shadowOffsetX, 2);
  bag.Write<std::int32_t>(L"ShadowOffsetY", face_.shadowOffsetY, 2);
  bag.Write<std::int32_t>(L"Theme", face_.theme, 1);
  bag.Write<bool>(L"FocusDottedRect", face_.focusDottedRect, true);
  bag.Write<bool>(L"Enabled", face_.enabled, true);
  bag.Write<FontSpec>(L"Font", font_, AmbientFont());
  bag.Write<bool>(L"Icon", face_.icon, false);
  bag.Write<std::int32_t>(L"RoundedValue", face_.roundedValue, 5);
  bag.Write<std::int32_t>(L"TransparencyICO", face_.transparencyIco, 100);
  bag.Write<std::int32_t>(L"CaptionAlignment", face_.captionAlignment, 5);
  bag.Write<std::int32_t>(L"IconAlignment", face_.iconAlignment, 1);
}

}  // namespace controls
