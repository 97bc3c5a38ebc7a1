/*
 * Thin wrappers over Win32 calls for windows: z-order, layered opacity, rebuilding window styles,
 * list-view column widths, centring, child and top-level window searches and menu captions. Style
 * reads and writes go through helpers that clear the last error first, because a result of zero
 * alone cannot tell a failure from a stored zero.
 */
#include "platform/window_utils.h"

#include <commctrl.h>

namespace platform {

void SetFormOnTop(HWND window, bool onTop) {
  // SWP_NOMOVE and SWP_NOSIZE make the zero position and size ignored, so only the z-order band
  // changes.
  SetWindowPos(window, onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// GetWindowLongPtr and SetWindowLongPtr return 0 both for a failure and for a style of 0;
// only the last error tells them apart.
static bool ReadExStyle(HWND window, LONG_PTR* exStyle) {
  // Clearing the last error first is what lets a real extended style of 0 be told from a failure.
  SetLastError(0);
  *exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
  return *exStyle != 0 || GetLastError() == 0;
}

static bool WriteLong(HWND window, int index, LONG_PTR value) {
  SetLastError(0);
  // SetWindowLongPtr returns the previous value, so 0 with no error set means the old value was 0,
  // not that the write failed.
  return SetWindowLongPtrW(window, index, value) != 0 || GetLastError() == 0;
}

std::int32_t SetWindowAlpha(HWND window, int alpha) {
  if (alpha < 0 || alpha > 255) return kAlphaOutOfRange;
  bool ok = true;
  LONG_PTR exStyle = 0;
  // After a failed read exStyle is 0, and the write below then sets WS_EX_LAYERED alone.
  if (!ReadExStyle(window, &exStyle)) ok = false;
  if (!WriteLong(window, GWL_EXSTYLE, exStyle | WS_EX_LAYERED)) ok = false;
  // The colour-key argument is 0 and has no effect, because only LWA_ALPHA is passed.
  if (!SetLayeredWindowAttributes(window, 0, static_cast<BYTE>(alpha), LWA_ALPHA)) ok = false;
  return ok ? kAlphaApplied : kAlphaStepFailed;
}

bool SetFormAlpha(HWND window, BYTE alpha) {
  // The layered style is written before the attributes, since SetLayeredWindowAttributes works
  // only on a layered window; the second step runs even if the first failed.
  const bool styled = WriteLong(window, GWL_EXSTYLE, WS_EX_LAYERED);
  return SetLayeredWindowAttributes(window, 0, alpha, LWA_ALPHA) && styled;
}

namespace {
struct FormStyleBits {
  DWORD style;
  DWORD exStyle;
};
}  // namespace

// Starts from zero bits, so any style the window had that is not derived here is dropped.
static FormStyleBits ComputeFormStyle(std::int32_t borderStyle, bool clipControls, bool controlBox, bool maxButton,
                               bool minButton, bool showInTaskBar, bool helpButton, bool mdiChild) {
  DWORD style = 0, ex = 0;
  if (clipControls) style |= WS_CLIPCHILDREN;
  if (controlBox) style |= WS_SYSMENU;
  if (maxButton) style |= WS_MAXIMIZEBOX;
  if (minButton) style |= WS_MINIMIZEBOX;
  if (showInTaskBar) ex |= WS_EX_APPWINDOW;
  if (helpButton) ex |= WS_EX_CONTEXTHELP;
  if (mdiChild) ex |= WS_EX_MDICHILD;
  // The caption base of every bordered style. Example: kBorderSizable with controlBox gives
  // WS_SYSMENU | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CAPTION | WS_THICKFRAME and WS_EX_WINDOWEDGE.
  constexpr DWORD kFixedSingle = WS_VISIBLE | WS_CLIPSIBLINGS | WS_CAPTION;
  switch (borderStyle) {
    // No border keeps only visibility and sibling clipping, with no caption and no extended edge.
    case kBorderNone: style |= WS_VISIBLE | WS_CLIPSIBLINGS; break;
    case kBorderFixedSingle: style |= kFixedSingle; ex |= WS_EX_WINDOWEDGE; break;
    case kBorderSizable: style |= kFixedSingle | WS_THICKFRAME; ex |= WS_EX_WINDOWEDGE; break;
    case kBorderFixedDialog: style |= kFixedSingle | DS_MODALFRAME; ex |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE; break;
    case kBorderFixedToolWindow: style |= kFixedSingle; ex |= WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE; break;
    case kBorderSizableToolWindow:
      style |= kFixedSingle | WS_THICKFRAME;
      ex |= WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE;
      break;
    default: break;
  }
  return {style, ex};
}

void SetFormStyle(HWND window, std::int32_t borderStyle, bool clipControls, bool controlBox, bool maxButton,
                  bool minButton, bool showInTaskBar, bool helpButton) {
  // WS_EX_MDICHILD is carried over from the current extended style, since the caller's flags do
  // not include it and the styles are rebuilt from nothing.
  const bool mdiChild = (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_MDICHILD) != 0;
  const FormStyleBits bits =
      ComputeFormStyle(borderStyle, clipControls, controlBox, maxButton, minButton, showInTaskBar, helpButton, mdiChild);
  SetWindowLongPtrW(window, GWL_STYLE, static_cast<LONG_PTR>(bits.style));
  SetWindowLongPtrW(window, GWL_EXSTYLE, static_cast<LONG_PTR>(bits.exStyle));
  // SWP_FRAMECHANGED makes the window recompute its non-client frame, so the new styles show.
  SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_FRAMECHANGED);
}

void AutoSizeColumns(HWND listView, int column) {
  if (column == kAllColumns) {
    const HWND header = reinterpret_cast<HWND>(SendMessageW(listView, LVM_GETHEADER, 0, 0));
    // The column count comes from the list's header control; without a header no column is sized.
    const int count = header ? static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
    for (int i = 0; i < count; ++i) SendMessageW(listView, LVM_SETCOLUMNWIDTH, i, MAKELPARAM(LVSCW_AUTOSIZE, 0));
  } else if (column >= 0) {
    // Negative columns other than kAllColumns size nothing, but the list is still redrawn.
    SendMessageW(listView, LVM_SETCOLUMNWIDTH, column, MAKELPARAM(LVSCW_AUTOSIZE, 0));
  }
  RedrawWindow(listView, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

RECT ScreenRect() { return RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

POINT CentredIn(const RECT& around, int width, int height) {
  // Integer division truncates towards zero: a 100-wide window in a rect from 0 to 1023 gets left
  // (1023 - 100) / 2 = 461.
  return POINT{around.left + (around.right - around.left - width) / 2, around.top + (around.bottom - around.top - height) / 2};
}

POINT CentredOnScreen(int width, int height) { return CentredIn(ScreenRect(), width, height); }

HWND FindDescendant(HWND parent, const std::function<bool(HWND)>& match) {
  struct Search {
    const std::function<bool(HWND)>* match;
    HWND found;
  } search{&match, nullptr};
  // EnumChildWindows visits descendants at every depth; the callback reaches the search through
  // LPARAM and returns FALSE to stop at the first match.
  EnumChildWindows(
      parent,
      [](HWND child, LPARAM lp) -> BOOL {
        auto* s = reinterpret_cast<Search*>(lp);
        if (!(*s->match)(child)) return TRUE;
        s->found = child;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

void SetMenuText(HMENU menu, UINT item, bool byPosition, const std::wstring& text) {
  MENUITEMINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_STRING;
  // The const_cast only satisfies the field's type; with MIIM_STRING the text is read, not
  // written.
  info.dwTypeData = const_cast<wchar_t*>(text.c_str());
  SetMenuItemInfoW(menu, item, byPosition, &info);
}

HWND OwnTopWindow(const wchar_t* className, HWND after) {
  // Starting after `after` resumes the class search past that window; windows of other processes
  // are skipped.
  for (HWND h = FindWindowExW(nullptr, after, className, nullptr); h; h = FindWindowExW(nullptr, h, className, nullptr)) {
    DWORD pid = 0;
    GetWindowThreadProcessId(h, &pid);
    if (pid == GetCurrentProcessId()) return h;
  }
  return nullptr;
}

}  // namespace platform
