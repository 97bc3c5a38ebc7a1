#include "ui/frame.h"

#include "ui/gdi.h"
#include "ui/toggle_face.h"

namespace ui {

namespace {

constexpr const wchar_t* kOwnEnabledProp = L"SuiteOwnEnabled";
// The property holds 1 + the state, so a missing property (0) tells "never set".
constexpr INT_PTR kOwnOn = 2, kOwnOff = 1;

bool OwnState(HWND control) {
  const INT_PTR stored = reinterpret_cast<INT_PTR>(GetPropW(control, kOwnEnabledProp));
  if (stored == kOwnOn) return true;
  if (stored == kOwnOff) return false;
  return (GetWindowLongPtrW(control, GWL_STYLE) & WS_DISABLED) == 0;
}

void RememberOwn(HWND control, bool enabled) {
  SetPropW(control, kOwnEnabledProp, reinterpret_cast<HANDLE>(enabled ? kOwnOn : kOwnOff));
}

// Whether every frame around `control` lets it be enabled.
bool FramesAroundEnabled(HWND control) {
  for (HWND p = GetParent(control); p; p = GetParent(p)) {
    Frame* frame = Frame::FromHandle(p);
    if (frame && !OwnState(p)) return false;
    if (!(GetWindowLongPtrW(p, GWL_STYLE) & WS_CHILD)) break;
  }
  return true;
}

void Apply(HWND control) {
  const bool own = OwnState(control);
  RememberOwn(control, own);  // a foreign control keeps the state it had before a frame touched it
  const bool effective = own && FramesAroundEnabled(control);
  if (!effective && IsChild(control, GetFocus())) SetFocus(GetParent(control));
  if (!effective && GetFocus() == control) SetFocus(GetParent(control));
  EnableWindow(control, effective);
  if (Frame::FromHandle(control)) {
    for (HWND c = GetWindow(control, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) Apply(c);
  }
}

}  // namespace

void SetControlEnabled(HWND control, bool enabled) {
  if (!control || !IsWindow(control)) return;
  RememberOwn(control, enabled);
  Apply(control);
}

bool ControlEnabled(HWND control) { return control && IsWindow(control) && OwnState(control); }

Frame* Frame::New(HWND parent, int id, const RECT& at, const std::wstring& caption) {
  Placement p{parent, id, at.left, at.top, at.right - at.left, at.bottom - at.top, WS_CHILD | WS_VISIBLE};
  p.exStyle = WS_EX_CONTROLPARENT;
  p.text = caption.c_str();
  return Create(std::unique_ptr<Frame>(new Frame()), p);
}

bool Frame::InsideEnabled() const { return OwnState(hwnd_) && FramesAroundEnabled(hwnd_); }

void Frame::OnPaint(HDC dc) {
  RECT rc;
  GetClientRect(hwnd_, &rc);
  const HBRUSH back = ParentBackground(hwnd_, dc);
  FillRect(dc, &rc, back);
  SelectScope withFont(dc, font_ ? font_ : GetStockObject(DEFAULT_GUI_FONT));
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  wchar_t text[256] = {};
  GetWindowTextW(hwnd_, text, 256);
  // The line runs through the middle of the caption's height, as a group box draws it; one
  // shadow-coloured line, which shows on a white dialog as on a grey one.
  {
    const Pen line = SolidPen(GetSysColor(COLOR_BTNSHADOW));
    SelectScope withPen(dc, line);
    SelectScope hollow(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, rc.left, rc.top + tm.tmHeight / 2, rc.right, rc.bottom);
  }
  if (text[0]) {
    RECT cap{8, 0, rc.right - 8, tm.tmHeight};
    SIZE size{};
    GetTextExtentPoint32W(dc, text, lstrlenW(text), &size);
    cap.right = (cap.left + size.cx + 4 < rc.right - 8) ? cap.left + size.cx + 4 : rc.right - 8;
    FillRect(dc, &cap, back);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(IsWindowEnabled(hwnd_) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    cap.left += 2;
    DrawTextW(dc, text, -1, &cap, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
}

LRESULT Frame::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_SETFONT:
      font_ = reinterpret_cast<HFONT>(wp);
      if (LOWORD(lp)) InvalidateRect(hwnd_, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(font_);
    case WM_SETTEXT:
    case WM_ENABLE: {
      const LRESULT r = Default(msg, wp, lp);
      InvalidateRect(hwnd_, nullptr, TRUE);
      return r;
    }
    case WM_NCHITTEST:
      // Clicks on the frame itself fall through to the window below (its parent).
      return HTTRANSPARENT;
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_DRAWITEM:
      // The dialog handles the controls inside as its own.
      return SendMessageW(GetParent(hwnd_), msg, wp, lp);
    default:
      break;
  }
  return Default(msg, wp, lp);
}

}  // namespace ui
