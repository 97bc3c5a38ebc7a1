#pragma once
// What the wizard's own controls share: a window class whose windows own one C++ state object,
// kept in the first extra slot, made on WM_NCCREATE and freed on WM_NCDESTROY, and flicker-free
// painting (no background erase; WM_PAINT and WM_PRINTCLIENT both paint the whole client area).
#include <windows.h>

#include <new>

namespace wizard::detail {

// Registers a class for windows with one state pointer; true when it is (or already was) there.
inline bool RegisterControlClass(const wchar_t* name, WNDPROC proc, UINT style = 0) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  if (GetClassInfoExW(instance, name, &wc)) return true;
  wc = WNDCLASSEXW{};
  wc.cbSize = sizeof(wc);
  wc.style = style;
  wc.lpfnWndProc = proc;
  wc.cbWndExtra = sizeof(void*);
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = name;
  return RegisterClassExW(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

inline HWND CreateControl(const wchar_t* cls, HWND parent, int id, int x, int y, int w, int h, DWORD style) {
  return CreateWindowExW(0, cls, L"", style, x, y, w, h, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         GetModuleHandleW(nullptr), nullptr);
}

// The state of a window run by `proc`; nullptr for a window of any other class.
template <class T>
T* StateOf(HWND hwnd, WNDPROC proc) {
  if (!hwnd || reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC)) != proc) return nullptr;
  return reinterpret_cast<T*>(GetWindowLongPtrW(hwnd, 0));
}

// Runs the messages every control handles alike. paint(state, dc) draws the whole client area.
// Returns true with *result set when the message was handled here.
template <class T, class Paint>
bool HandleCommon(HWND hwnd, UINT msg, WPARAM wp, T* state, Paint&& paint, LRESULT* result) {
  *result = 0;
  switch (msg) {
    case WM_NCCREATE: {
      T* fresh = new (std::nothrow) T;
      if (!fresh) {
        *result = FALSE;
        return true;
      }
      SetWindowLongPtrW(hwnd, 0, reinterpret_cast<LONG_PTR>(fresh));
      return false;  // DefWindowProc goes on with the creation
    }
    case WM_NCDESTROY:
      delete state;
      SetWindowLongPtrW(hwnd, 0, 0);
      return false;
    case WM_ERASEBKGND:
      *result = 1;  // the paint covers everything
      return true;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      if (dc && state) paint(*state, dc);
      EndPaint(hwnd, &ps);
      return true;
    }
    case WM_PRINTCLIENT:
      if (state) paint(*state, reinterpret_cast<HDC>(wp));
      return true;
  }
  return false;
}

// f(state) for a window of ours, else `fallback`.
template <class T, class R, class F>
R ReadState(HWND hwnd, WNDPROC proc, R fallback, F&& f) {
  const T* s = StateOf<T>(hwnd, proc);
  return s ? f(*s) : fallback;
}

}  // namespace wizard::detail
