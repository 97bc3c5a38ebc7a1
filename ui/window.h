#pragma once
// The one way to be a window: a C++ object bound to its window at WM_NCCREATE, one guarded
// procedure per type (no exception of a handler unwinds through the system's dispatcher), an
// owner named at creation, and paint and erase answered by one OnPaint(HDC).
//
//   class Thing : public ui::Window<Thing> {
//     friend class ui::Window<Thing>;
//     static ui::WindowClass Class();                  // name, style, cursor, ...
//     LRESULT HandleMessage(UINT, WPARAM, LPARAM);     // Default(...) for the rest
//     void OnPaint(HDC dc);                            // optional: the whole client area
//   };
//
// With OnPaint the kit answers WM_PAINT (through BeginPaint), WM_PRINTCLIENT (into the given
// DC) and WM_ERASEBKGND (nothing to erase: the paint covers everything).
//
// A top-level window remembers the control that had the focus when it was deactivated and gives
// the focus back to it when it is activated again (ui/dialog_keys.h).
#include <windows.h>

#include <memory>
#include <vector>

#include "ui/dialog_keys.h"
#include "ui/gdi.h"
#include "ui/kit_state.h"
#include "ui/modal.h"

namespace ui {

struct WindowClass {
  const wchar_t* name = nullptr;
  UINT style = 0;
  const wchar_t* cursor = IDC_ARROW;  // a system cursor; nullptr: none
  HBRUSH background = nullptr;
  HICON icon = nullptr;
  HICON smallIcon = nullptr;
};

// Registers the class with `proc` unless this process already has it. Returns its atom; 0 when
// it cannot be registered or a class of that name runs another procedure.
ATOM RegisterWindowClass(const WindowClass& cls, WNDPROC proc);

// The message a window posts itself to be destroyed once the message it is handling has returned.
UINT UnloadMessage();

// Who deletes the object: its window at WM_NCDESTROY, or the code that made it.
enum class Owner { Window, Caller };

// Where and how the window is made.
struct Placement {
  HWND parent = nullptr;
  int id = 0;  // a child's control id
  int x = 0, y = 0, width = 0, height = 0;
  DWORD style = WS_CHILD | WS_VISIBLE;
  DWORD exStyle = 0;
  const wchar_t* text = L"";
  HMENU menu = nullptr;  // a top-level window's menu (children use id)
};

template <class T>
class Window {
 public:
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  HWND hwnd() const { return hwnd_; }
  Owner owner() const { return owner_; }

  // Registers T's class (T::Class()) once per process; its atom, or 0.
  static ATOM Register() { return Register(T::Class()); }
  // Another class run by T's procedure (a control known by two names).
  static ATOM Register(const WindowClass& cls) {
    const ATOM atom = RegisterWindowClass(cls, &Window::Proc);
    if (atom) {
      std::vector<ATOM>& known = Atoms();
      bool seen = false;
      for (ATOM a : known) seen = seen || a == atom;
      if (!seen) known.push_back(atom);
    }
    return atom;
  }

  // Makes the window of a new object that the window owns; the object, or nullptr when no
  // window could be made (the object is gone then).
  static T* Create(std::unique_ptr<T> object, const Placement& at) {
    return Create(std::move(object), at, T::Class());
  }
  static T* Create(std::unique_ptr<T> object, const Placement& at, const WindowClass& cls) {
    if (!object) return nullptr;
    T* raw = object.release();
    raw->owner_ = Owner::Window;
    bool adopted = false;
    if (raw->Make(at, cls, &adopted)) return raw;
    if (!adopted) delete raw;  // an adopted object went with its window at WM_NCDESTROY
    return nullptr;
  }
  // Makes the window of an object the caller keeps and deletes; deleting it destroys the window.
  bool CreateFor(const Placement& at) { return CreateFor(at, T::Class()); }
  bool CreateFor(const Placement& at, const WindowClass& cls) {
    owner_ = Owner::Caller;
    bool adopted = false;
    return Make(at, cls, &adopted);
  }

  // The object of a window of T's classes; nullptr for any other window.
  static T* FromHandle(HWND hwnd) {
    if (!hwnd || !IsWindow(hwnd)) return nullptr;
    const ATOM atom = static_cast<ATOM>(GetClassWord(hwnd, GCW_ATOM));
    for (ATOM a : Atoms()) {
      if (a != atom) continue;
      auto* bound = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
      return bound ? static_cast<T*>(bound) : nullptr;  // the base need not lie at T's start
    }
    return nullptr;
  }

 protected:
  Window() = default;
  ~Window() {
    // A caller-owned object going first takes its window along; no message reaches it after.
    if (hwnd_) {
      SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
      HWND gone = hwnd_;
      hwnd_ = nullptr;
      EndWindow(gone);
    }
  }

  // The system's default; a close ends the window as the kit ends every window (EndWindow).
  LRESULT Default(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_CLOSE) {
      EndWindow(hwnd_);
      return 0;
    }
    return DefWindowProcW(hwnd_, msg, wp, lp);
  }
  // Ends the window now (EndWindow); the object goes with it when the window owns it.
  void EndNow() { EndWindow(hwnd_); }
  // Ends the window after the click or command that asked for it has unwound.
  void PostUnload() {
    if (hwnd_) PostMessageW(hwnd_, UnloadMessage(), 0, 0);
  }

  HWND hwnd_ = nullptr;

 private:
  // What CreateWindowEx carries to WM_NCCREATE; the tag tells it from a stranger's parameter.
  struct Binding {
    static constexpr DWORD kTag = 0x4B495457;
    DWORD tag;
    Window* object;
    bool* adopted;
  };

  static std::vector<ATOM>& Atoms() { return Kit().procClasses[reinterpret_cast<std::uintptr_t>(&Window::Proc)]; }

  bool Make(const Placement& at, const WindowClass& cls, bool* adopted) {
    if (!Register(cls)) return false;
    Binding binding{Binding::kTag, this, adopted};
    const HMENU menu = (at.style & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(at.id)) : at.menu;
    HWND made = CreateWindowExW(at.exStyle, cls.name, at.text ? at.text : L"", at.style, at.x, at.y, at.width,
                                at.height, at.parent, menu, GetModuleHandleW(nullptr), &binding);
    return made != nullptr;
  }

  static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Window* self = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (msg == WM_NCCREATE) {
      auto* binding = static_cast<Binding*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
      if (binding && binding->tag == Binding::kTag && binding->object) {
        self = binding->object;
        self->hwnd_ = hwnd;
        *binding->adopted = true;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
      }
    }
    if (!self) return DefWindowProcW(hwnd, msg, wp, lp);
    if (msg == UnloadMessage()) {
      EndWindow(hwnd);
      return 0;
    }
    if (msg == WM_NCDESTROY) {
      Dispatch(self, hwnd, msg, wp, lp);
      detail::Forget(hwnd);
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      self->hwnd_ = nullptr;
      if (self->owner_ == Owner::Window) delete static_cast<T*>(self);
      return 0;
    }
    return Dispatch(self, hwnd, msg, wp, lp);
  }

  static LRESULT Dispatch(Window* self, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    try {
      if (msg != WM_ACTIVATE) return Handle(self, hwnd, msg, wp, lp);
      // The system's default gives the focus to the window itself; the kit then hands it on.
      const bool activated = LOWORD(wp) != WA_INACTIVE && !HIWORD(wp);
      if (LOWORD(wp) == WA_INACTIVE) detail::RememberFocus(hwnd);
      const LRESULT result = Handle(self, hwnd, msg, wp, lp);
      if (activated) detail::RestoreFocus(hwnd);
      return result;
    } catch (...) {
      return DefWindowProcW(hwnd, msg, wp, lp);
    }
  }

  // T's handler, with paint and erase answered by OnPaint when T has one.
  static LRESULT Handle(Window* self, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    T* object = static_cast<T*>(self);
    if constexpr (requires(T& t, HDC dc) { t.OnPaint(dc); }) {
      switch (msg) {
        case WM_ERASEBKGND:
          return 1;
        case WM_PAINT: {
          PaintScope paint(hwnd);  // ends the paint also when OnPaint fails
          if (paint.dc()) object->OnPaint(paint.dc());
          return 0;
        }
        case WM_PRINTCLIENT:
          object->OnPaint(reinterpret_cast<HDC>(wp));
          return 0;
        default:
          break;
      }
    }
    return object->HandleMessage(msg, wp, lp);
  }

  Owner owner_ = Owner::Caller;
};

}  // namespace ui
