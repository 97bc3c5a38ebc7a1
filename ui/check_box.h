#pragma once
// The suite's check box (value 0 or 1, caption, own enabled state, tip through ui::ToolTips).
// Its parent hears every change of the value as WM_COMMAND/kValueChanged, also when the program
// sets it, and a user's click as BN_CLICKED.
#include <windows.h>

#include <memory>
#include <string>

#include "ui/toggle_window.h"

namespace ui {

class CheckBox : public ToggleWindow<CheckBox> {
 public:
  static constexpr const wchar_t* kClassName = L"SuiteCheckBox";
  static constexpr bool kRadio = false;
  static WindowClass Class() { return WindowClass{kClassName, CS_DBLCLKS}; }

  // A visible child of `parent` at `at` (pixels) with WS_TABSTOP; the window owns the object.
  static CheckBox* New(HWND parent, int id, const RECT& at, const std::wstring& caption = L"");

  void SetValue(bool checked) { StoreValue(checked); }
  void OnUserClick() { StoreValue(!Value()); }

 private:
  friend class Window<CheckBox>;
  CheckBox() = default;
};

}  // namespace ui
