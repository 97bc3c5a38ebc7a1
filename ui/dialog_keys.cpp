#include "ui/dialog_keys.h"

#include "platform/window_utils.h"
#include "ui/kit_state.h"

namespace ui {

namespace {

KitState::KeyboardHome* Home(HWND window) {
  auto& homes = Kit().keyboard;
  const auto it = homes.find(window);
  return it == homes.end() ? nullptr : &it->second;
}

// A control of `window` that is there to take the focus: enabled, and shown with every container
// up to the window (the window itself may still be on its way to the screen).
bool CanTakeFocus(HWND window, HWND control) {
  if (!control || !IsWindow(control) || !IsChild(window, control) || !IsWindowEnabled(control)) return false;
  for (HWND h = control; h && h != window; h = GetParent(h))
    if (!(GetWindowLongPtrW(h, GWL_STYLE) & WS_VISIBLE)) return false;
  return true;
}

bool IsPushButton(LRESULT dlgCode) { return (dlgCode & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0; }

HWND FindControl(HWND window, int id) {
  if (HWND direct = GetDlgItem(window, id)) return direct;
  // A control inside a frame or panel of the window.
  return platform::FindDescendant(window, [id](HWND h) { return GetDlgCtrlID(h) == id; });
}

}  // namespace

void SetFirstFocus(HWND window, HWND control) {
  if (window) Kit().keyboard[window].firstFocus = control;
}

void SetDefaultButton(HWND window, int id) {
  if (window) Kit().keyboard[window].defaultId = id;
}

void MarkModal(HWND window, bool modal) {
  if (window && IsWindow(window)) Kit().keyboard[window].modal = modal;
}

bool RouteDialogKey(const MSG& msg) {
  if (msg.message != WM_KEYDOWN || (msg.wParam != VK_RETURN && msg.wParam != VK_ESCAPE)) return false;
  const HWND active = GetActiveWindow();
  if (!active || !msg.hwnd || (msg.hwnd != active && !IsChild(active, msg.hwnd))) return false;
  // A control that takes the key for itself keeps it (a styled button, a dropped list, the menu).
  const LRESULT code = SendMessageW(msg.hwnd, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg));
  if (code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) return false;
  const KitState::KeyboardHome* home = Home(active);
  if (msg.wParam == VK_ESCAPE) {
    if (!home || !home->modal) return false;
    SendMessageW(active, WM_CLOSE, 0, 0);
    return true;
  }
  if (msg.hwnd != active && IsPushButton(code)) {
    SendMessageW(msg.hwnd, BM_CLICK, 0, 0);
    return true;
  }
  if (!home || !home->defaultId) return false;
  const HWND button = FindControl(active, home->defaultId);
  // A default button that is disabled or hidden takes the key and does nothing, as in a dialog.
  if (CanTakeFocus(active, button)) SendMessageW(button, BM_CLICK, 0, 0);
  return true;
}

namespace detail {

void RememberFocus(HWND window) {
  const HWND focus = GetFocus();
  const bool inside = focus && IsChild(window, focus);
  if (inside || Home(window)) Kit().keyboard[window].lastFocus = inside ? focus : nullptr;
}

void RestoreFocus(HWND window) {
  if (!IsWindow(window) || IsIconic(window) || GetActiveWindow() != window) return;
  const KitState::KeyboardHome* home = Home(window);
  if (!home) return;
  // The window's own handler may have placed the focus on a control already.
  const HWND focus = GetFocus();
  if (focus && focus != window && IsChild(window, focus)) return;
  HWND want = nullptr;
  if (CanTakeFocus(window, home->lastFocus))
    want = home->lastFocus;
  else if (CanTakeFocus(window, home->firstFocus))
    want = home->firstFocus;
  else if (home->modal)
    want = GetNextDlgTabItem(window, nullptr, FALSE);
  if (CanTakeFocus(window, want)) SetFocus(want);
}

void Forget(HWND window) { Kit().keyboard.erase(window); }

}  // namespace detail

}  // namespace ui
