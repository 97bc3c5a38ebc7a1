#pragma once
// The suite's option button. The option buttons of one parent (a frame) exclude each other:
// choosing one, by the user or the program, clears the others, and each changed button tells its
// parent (WM_COMMAND/kValueChanged). Only the chosen button of a group is a Tab stop; the arrow
// keys move within the group.
#include <windows.h>

#include <memory>
#include <string>

#include "ui/toggle_window.h"

namespace ui {

class OptionButton : public ToggleWindow<OptionButton> {
 public:
  static constexpr const wchar_t* kClassName = L"SuiteOptionButton";
  static constexpr bool kRadio = true;
  static WindowClass Class() { return WindowClass{kClassName, CS_DBLCLKS}; }

  static OptionButton* New(HWND parent, int id, const RECT& at, const std::wstring& caption = L"");

  // True clears the other buttons of the group; False clears this one only.
  void SetValue(bool chosen);
  void OnUserClick() { SetValue(true); }

 private:
  friend class Window<OptionButton>;
  OptionButton() = default;
  void UpdateTabStops();
};

}  // namespace ui
