#pragma once
// The suite's option button. The option buttons of one parent (a frame) exclude each other:
// choosing one, by the user or the program, clears the others, and each changed button tells its
// parent (WM_COMMAND/kValueChanged). Only the chosen button of a group is a Tab stop. An arrow
// key chooses the next or previous option of the group as a click does; the button takes the
// arrows itself, since the system's dialog manager would only move the focus to it.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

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
  // Right and Down: the next option of the group that is enabled and shown, Left and Up: the
  // previous one, wrapping at the ends; it takes the focus and is chosen as by a click.
  void OnKey(WPARAM key);

 private:
  friend class Window<OptionButton>;
  OptionButton() = default;
  // The option buttons of the parent, in their Tab order.
  std::vector<OptionButton*> Group() const;
  void UpdateTabStops();
};

}  // namespace ui
