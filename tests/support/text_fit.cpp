#include "support/text_fit.h"

#include <cmath>
#include <cstdlib>

#include "controls/button_face.h"
#include "controls/styler_button.h"
#include "ui/image32.h"

namespace testsupport {

namespace {

std::string Narrow(const std::wstring& text) {
  // The first call, with no buffer, returns the UTF-8 byte count; the second fills a string of
  // exactly that size.
  const int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(n, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
  return out;
}

std::wstring TextOf(HWND h) {
  // One extra slot holds the terminator; the text is then cut to the length actually copied.
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(h)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(h, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::wstring ClassOf(HWND h) {
  wchar_t name[128] = {};
  GetClassNameW(h, name, 128);
  return name;
}

// The text's box in the control's font: for a wrapping control at the given width, else as it
// stands (one line unless it has line breaks).
SIZE Measure(HWND control, const std::wstring& text, UINT format, int width) {
  HDC dc = GetDC(control);
  HFONT font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  // A control that reports no font through WM_GETFONT is measured in the system font; the old
  // object is put back before the DC is released.
  HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
  // With DT_WORDBREAK the width is the wrap limit and only the height grows; otherwise a width of
  // 0 lets DT_CALCRECT widen the rectangle to the longest line.
  RECT r{0, 0, (format & DT_WORDBREAK) ? width : 0, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, format | DT_CALCRECT);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

// How a label draws its text; false for labels that show no text or shorten it on purpose.
bool StaticFormat(LONG style, UINT* format) {
  if (style & (SS_ENDELLIPSIS | SS_PATHELLIPSIS | SS_WORDELLIPSIS)) return false;
  switch (style & SS_TYPEMASK) {
    case SS_LEFT:
    case SS_CENTER:
    case SS_RIGHT: *format = DT_WORDBREAK | DT_EXPANDTABS; break;
    case SS_LEFTNOWORDWRAP: *format = DT_EXPANDTABS; break;
    case SS_SIMPLE: *format = DT_SINGLELINE; break;
    default: return false;  // pictures, frames, owner-drawn
  }
  if (style & SS_NOPREFIX) *format |= DT_NOPREFIX;
  return true;
}

// A standard button's text room: the client less the frame, or less the box of a check or option.
bool ButtonFormat(LONG style, RECT* room, UINT* format) {
  const LONG type = style & BS_TYPEMASK;
  *format = (style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
  switch (type) {
    case BS_PUSHBUTTON:
    // Push buttons lose 3 pixels on every side for their frame, so a 75x23 client leaves 69x17 for
    // the text.
    case BS_DEFPUSHBUTTON: InflateRect(room, -3, -3); return true;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    // Check and option buttons lose only on the left: the system's check mark width plus a 4-pixel
    // gap.
    case BS_AUTORADIOBUTTON: room->left += GetSystemMetrics(SM_CXMENUCHECK) + 4; return true;
    case BS_GROUPBOX:
      *format = DT_SINGLELINE;
      InflateRect(room, -8, 0);
      return true;
    default: return false;  // owner-drawn
  }
}

void Add(std::vector<TextMisfit>& out, HWND h, const std::wstring& text, SIZE need, SIZE room) {
  // Equal sizes fit; a text is reported when it is too wide or too tall.
  if (need.cx <= room.cx && need.cy <= room.cy) return;
  TextMisfit m;
  m.id = GetDlgCtrlID(h);
  m.className = ClassOf(h);
  m.text = text;
  m.need = need;
  m.room = room;
  out.push_back(m);
}

// The styled button prints its caption, unwrapped, at one of nine places (as its face does); the
// caption's ink must stay inside the button and off its picture.
void CheckStyler(std::vector<TextMisfit>& out, HWND h, const controls::StylerButton& b) {
  const std::wstring& text = b.Caption();
  const size_t first = text.find_first_not_of(L' ');
  // A caption of spaces alone prints no ink, so there is nothing to check.
  if (first == std::wstring::npos) return;
  RECT client;
  GetClientRect(h, &client);
  const int W = client.right, H = client.bottom;
  const SIZE whole = Measure(h, text, DT_NOPREFIX, 0);
  // Leading spaces are measured apart so the ink's left edge starts after their width.
  const int lead = first ? Measure(h, text.substr(0, first), DT_NOPREFIX | DT_SINGLELINE, 0).cx : 0;
  const auto N = [](double v) { return static_cast<int>(std::nearbyint(v)); };
  int X = 0, Y = 0;
  const int code = b.CaptionAlignment();
  if (code >= 1 && code <= 9) {
    // Codes run down each column: 1 to 3 are the left column from top to bottom, 4 to 6 the
    // centre, 7 to 9 the right. For code 5 on a 100x30 button with a 40x16 caption, X is
    // nearbyint(50 - 20 - 1) = 29 and Y is nearbyint(15 - 8 - 1) = 6, each plus its offset. Any
    // other code leaves the caption at 0,0.
    const int column = (code - 1) / 3, row = (code - 1) % 3;
    X = column == 0 ? b.CaptionOffsetX() + 1
        : column == 1 ? N(W / 2.0 - whole.cx / 2.0 - 1 + b.CaptionOffsetX())
                      : N(W - whole.cx - 3.0 + b.CaptionOffsetX());
    Y = row == 0 ? b.CaptionOffsetY() : row == 1 ? N(H / 2.0 - whole.cy / 2.0 - 1 + b.CaptionOffsetY())
                                                 : N(H - whole.cy - 1.0 + b.CaptionOffsetY());
  }
  RECT ink{X + lead, Y, X + whole.cx, Y + whole.cy};
  int left = 0, right = W;
  // The picture narrows the free span only when its file loads; alignment 2 places it on the
  // right, any other value on the left.
  if (b.Icon()) {
    ui::Image32 picture;
    if (picture.LoadFile(controls::ResolveIconPath(b.IconSource()), 256, 256)) {
      // The picture sits 5 pixels in from its edge; the caption keeps 4 pixels from it.
      if (b.IconAlignment() == 2)
        right = N(W - picture.Width() - 5.0) - 4;
      else
        left = 5 + picture.Width() + 4;
    }
  }
  // The ink must lie inside the free span across and inside the client height down.
  if (ink.left >= left && ink.right <= right && ink.top >= 0 && ink.bottom <= H) return;
  TextMisfit m;
  m.id = GetDlgCtrlID(h);
  m.className = ClassOf(h);
  m.text = text;
  // The need is the ink's width, which leaves out leading spaces, and the room is the free span,
  // so Describe shows the two numbers that were compared.
  m.need = SIZE{ink.right - ink.left, whole.cy};
  m.room = SIZE{right - left, H};
  m.where = "printed at x " + std::to_string(ink.left) + ".." + std::to_string(ink.right) + ", free from " +
            std::to_string(left) + " to " + std::to_string(right);
  out.push_back(m);
}

}  // namespace

std::string TextMisfit::Describe() const {
  return "control " + std::to_string(id) + " (" + Narrow(className) + ") \"" + Narrow(text) + "\" needs " +
         std::to_string(need.cx) + "x" + std::to_string(need.cy) + " px, has " + std::to_string(room.cx) + "x" +
         std::to_string(room.cy) + (where.empty() ? "" : " (" + where + ")");
}

std::vector<TextMisfit> TextsThatDoNotFit(HWND window) {
  std::vector<HWND> children;
  EnumChildWindows(
      window,
      [](HWND h, LPARAM lp) -> BOOL {
        reinterpret_cast<std::vector<HWND>*>(lp)->push_back(h);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&children));
  std::vector<TextMisfit> out;
  for (HWND h : children) {
    // Styled buttons follow their own printing rules and skip the text and class checks below.
    if (const controls::StylerButton* b = controls::StylerButton::FromHandle(h)) {
      CheckStyler(out, h, *b);
      continue;
    }
    const std::wstring text = TextOf(h);
    // Text made only of spaces and line breaks draws nothing visible, so it is skipped.
    if (text.find_first_not_of(L" \r\n") == std::wstring::npos) continue;
    const std::wstring cls = ClassOf(h);
    const LONG style = GetWindowLongW(h, GWL_STYLE);
    RECT room;
    GetClientRect(h, &room);
    UINT format = 0;
    // Standard class names are compared without regard to case; the kit's own class names must
    // match exactly.
    if (lstrcmpiW(cls.c_str(), L"Static") == 0) {
      if (!StaticFormat(style, &format)) continue;
    } else if (lstrcmpiW(cls.c_str(), L"Button") == 0) {
      if (!ButtonFormat(style, &room, &format)) continue;
    } else if (cls == L"SuiteCheckBox" || cls == L"SuiteOptionButton") {
      room.left += 20;  // the kit's mark (at most 16 pixels) and its gap
      format = DT_WORDBREAK | DT_NOPREFIX;
    } else if (cls == L"SuiteFrame") {
      InflateRect(&room, -10, 0);  // the caption sits on the line, inset from both ends
      format = DT_SINGLELINE | DT_NOPREFIX;
    } else {
      continue;
    }
    // The room's width is also the wrap width given to Measure, so a wrapping text that is too
    // long shows as too tall.
    const SIZE have{room.right - room.left, room.bottom - room.top};
    Add(out, h, text, Measure(h, text, format, have.cx), have);
  }
  return out;
}

void HoldForScreenshot(HWND window) {
  const char* hold = getenv("SUITE_HOLD_MS");
  if (!hold) return;
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  // The variable is read as decimal milliseconds; text that does not parse gives 0, which ends the
  // wait at once.
  const ULONGLONG end = GetTickCount64() + strtoul(hold, nullptr, 10);
  MSG msg;
  while (GetTickCount64() < end) {
    // Waiting at most 20 ms for input keeps the loop from spinning and from overrunning the end
    // time by more than one step.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
}

std::string DescribeMisfits(const std::vector<TextMisfit>& misfits) {
  std::string all;
  // Each misfit goes on its own indented line, and an empty list gives an empty string.
  for (const TextMisfit& m : misfits) all += "\n  " + m.Describe();
  return all;
}

}  // namespace testsupport
