#pragma once
// A control's window procedure replaced by one of ours, with our object kept in the window's
// GWLP_USERDATA. SetWindowSubclass finds its chain in a window property on every message, and
// under Wine each such lookup is a server call: a list view sends its header a message for
// every cell it paints.
#include <windows.h>

namespace ui {

class ProcHook {
 public:
  ProcHook() = default;
  ~ProcHook() { Remove(); }
  ProcHook(const ProcHook&) = delete;
  ProcHook& operator=(const ProcHook&) = delete;

  // Puts proc in front of hwnd's procedure; object is what Object() gives back inside proc.
  bool Install(HWND hwnd, WNDPROC proc, void* object) {
    Remove();
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
    old_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
    if (!old_) {
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      return false;
    }
    hwnd_ = hwnd;
    proc_ = proc;
    return true;
  }
  // The old procedure back, when ours is still the window's (on WM_NCDESTROY, or before the
  // object goes while the window stays).
  void Remove() {
    if (!hwnd_) return;
    if (IsWindow(hwnd_) && reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd_, GWLP_WNDPROC)) == proc_) {
      SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old_));
      SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    }
    hwnd_ = nullptr;
  }
  LRESULT CallOld(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) const {
    return CallWindowProcW(old_, hwnd, msg, wp, lp);
  }

  template <class T>
  static T* Object(HWND hwnd) {
    return reinterpret_cast<T*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  }

 private:
  HWND hwnd_ = nullptr;
  WNDPROC proc_ = nullptr;
  WNDPROC old_ = nullptr;  // kept after Remove: a message already under way may still call it
};

}  // namespace ui
