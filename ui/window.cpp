#include "ui/window.h"

#include <map>
#include <string>

namespace ui {

UINT UnloadMessage() {
  static const UINT message = RegisterWindowMessageW(L"SuiteWindowUnload");
  return message;
}

ATOM RegisterWindowClass(const WindowClass& cls, WNDPROC proc) {
  if (!cls.name || !proc) return 0;
  // The classes this process registered, by name: the second call registers nothing.
  struct Registered {
    ATOM atom;
    WNDPROC proc;
  };
  static std::map<std::wstring, Registered> registered;
  const auto it = registered.find(cls.name);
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
  if (atom) registered.emplace(cls.name, Registered{atom, proc});
  return atom;
}

}  // namespace ui
