#pragma once
// A group box that contains its controls: they are its children, so moving or hiding it takes
// them along. Disabled, it keeps every control inside (nested frames too) from input and Tab
// focus; enabled again, it gives each control back its own state, which the program may have
// changed meanwhile through SetControlEnabled. Notifications of the controls inside go on to
// the frame's parent, so the dialog handles them as its own.
#include <windows.h>

#include <memory>
#include <string>

#include "ui/window.h"

namespace ui {

// A control's own enabled state. Inside a disabled frame it is remembered and takes effect when
// every frame around the control is enabled again.
void SetControlEnabled(HWND control, bool enabled);
bool ControlEnabled(HWND control);

class Frame : public Window<Frame> {
 public:
  static constexpr const wchar_t* kClassName = L"SuiteFrame";
  static WindowClass Class() { return WindowClass{kClassName}; }

  // A visible child frame of `parent` at `at` (pixels); the window owns the object.
  static Frame* New(HWND parent, int id, const RECT& at, const std::wstring& caption = L"");

  // The frame's own state; the controls inside follow it.
  void SetEnabled(bool enabled) { SetControlEnabled(hwnd_, enabled); }
  bool Enabled() const { return ControlEnabled(hwnd_); }
  // Whether this frame and every frame around it are enabled.
  bool InsideEnabled() const;

 private:
  friend class Window<Frame>;
  friend void SetControlEnabled(HWND, bool);
  Frame() = default;
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
  void OnPaint(HDC dc);

  HFONT font_ = nullptr;
};

}  // namespace ui
