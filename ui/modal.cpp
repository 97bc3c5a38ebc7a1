#include "ui/modal.h"

#include <vector>

#include "platform/services.h"
#include "ui/dialog_keys.h"
#include "ui/kit_state.h"
#include "ui/pump.h"

namespace ui {

namespace {

bool OwnedBy(HWND candidate, HWND owner) {
  for (HWND h = candidate; h; h = GetWindow(h, GW_OWNER)) {
    if (h == owner) return true;
  }
  return false;
}

struct Disabler {
  HWND modal;
  std::vector<HWND> disabled;
};

// Enables what a modal window's showing disabled, the last disabled first.
void EnableAgain(const std::vector<HWND>& disabled) {
  for (auto it = disabled.rbegin(); it != disabled.rend(); ++it) {
    if (IsWindow(*it)) EnableWindow(*it, TRUE);
  }
}

// What ShowModal disabled for the window, taken out of the kit's keeping; empty when it is none of
// its windows or gave it back already.
std::vector<HWND> TakeDisabled(HWND window) {
  auto& kept = Kit().modalDisabled;
  const auto it = kept.find(window);
  if (it == kept.end()) return {};
  std::vector<HWND> disabled = std::move(it->second);
  kept.erase(it);
  return disabled;
}

BOOL CALLBACK DisableOne(HWND h, LPARAM lp) {
  auto* d = reinterpret_cast<Disabler*>(lp);
  // The modal window and its own pop-ups (tool tips, menus) stay live.
  if (OwnedBy(h, d->modal) || !IsWindowEnabled(h) || !IsWindowVisible(h)) return TRUE;
  EnableWindow(h, FALSE);
  d->disabled.push_back(h);
  return TRUE;
}

// Counts the modal window for as long as it is up, also when a handler throws past us.
struct CountScope {
  CountScope() { ++Kit().openModals; }
  ~CountScope() { --Kit().openModals; }
};

}  // namespace

void ShowModal(HWND window, HWND owner) {
  if (!window || !IsWindow(window)) return;
  CountScope counted;
  Disabler disabler{window, {}};
  EnumThreadWindows(GetCurrentThreadId(), DisableOne, reinterpret_cast<LPARAM>(&disabler));
  // An owner hidden at the time (the tray) still must not take input meanwhile.
  if (owner && IsWindow(owner) && IsWindowEnabled(owner) && owner != window) {
    EnableWindow(owner, FALSE);
    disabler.disabled.push_back(owner);
  }
  // Shown here, once the rest is disabled, and activated as it appears: a window shown before
  // would open inactive under a window manager, the keys going to the disabled owner.
  // As a pop-up it reaches the window manager as its owner's dialog, which the manager activates;
  // a window of normal type opened by a click stays inactive behind its owner. The look stays.
  const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
  if (!(style & (WS_CHILD | WS_POPUP))) {
    SetWindowLongPtrW(window, GWL_STYLE, style | WS_POPUP);
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }
  Kit().modalDisabled[window] = std::move(disabler.disabled);
  MarkModal(window, true);
  if (!IsWindowVisible(window)) ShowWindow(window, SW_SHOW);
  SetForegroundWindow(window);
  SetActiveWindow(window);
  // Active already before it was a dialog: no activation to come hands the focus to its control.
  if (GetActiveWindow() == window) detail::RestoreFocus(window);

  MSG msg;
  while (IsWindow(window)) {
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got == -1) break;
    if (got == 0) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    DispatchLoopMessage(msg);
  }
  MarkModal(window, false);
  // Ended some other way (destroyed directly, or the wait ended early): given back only now.
  EnableAgain(TakeDisabled(window));
  if (owner && IsWindow(owner) && IsWindowVisible(owner)) {
    SetForegroundWindow(owner);
    SetActiveWindow(owner);
  }
}

void EndWindow(HWND window) {
  if (!window || !IsWindow(window)) return;
  EnableAgain(TakeDisabled(window));
  DestroyWindow(window);
}

int OpenModalCount() { return Kit().openModals + platform::OpenMessageBoxes(); }

}  // namespace ui
