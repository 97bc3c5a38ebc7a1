/*
 * Holds the process-wide kit state and registers window classes, remembering each class registered
 * here together with its procedure, so that a later request for the same name with another
 * procedure gets 0.
 */
#include "ui/window.h"

#include "ui/kit_state.h"

namespace ui {

KitState& Kit() {
  static KitState state;
  return state;
}

UINT UnloadMessage() {
  static const UINT message = RegisterWindowMessageW(L"SuiteWindowUnload");
  return message;
}

ATOM RegisterWindowClass(const WindowClass& cls, WNDPROC proc) {
  if (!cls.name || !proc) return 0;
  auto& registered = Kit().classes;
  const auto it = registered.find(cls.name);
  // A name already in the map is answered from it; the same name with another procedure returns 0
  // rather than that class's atom.
  if (it != registered.end()) return it->second.proc == proc ? it->second.atom : 0;
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  if (const ATOM existing = static_cast<ATOM>(GetClassInfoExW(instance, cls.name, &wc)))
    return wc.lpfnWndProc == proc ? existing : 0;  // a stranger's class of that name binds nothing of ours
  wc = WNDCLASSEXW{};
  wc.cbSize = sizeof(wc);
  wc.style = cls.style;
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.hCursor = cls.cursor ? LoadCursorW(nullptr, cls.cursor) : nullptr;
  wc.hbrBackground = cls.background;
  wc.hIcon = cls.icon;
  wc.hIconSm = cls.smallIcon;
  wc.lpszClassName = cls.name;
  const ATOM atom = RegisterClassExW(&wc);
  if (atom) registered.emplace(cls.name, KitState::RegisteredClass{atom, proc});
  return atom;
}

}  // namespace ui
