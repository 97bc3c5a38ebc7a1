#pragma once
// The launcher window's controls made from the layout table: every box, label, link, button,
// animation and picture with its look, its place in the stack and its events. The window keeps
// what was made and answers the events.
#include <windows.h>

#include <functional>
#include <map>
#include <string>

#include "ui/fonts.h"

namespace launcher {

class LauncherBox;

// The category column's back colour; the chosen category's button gets another.
inline constexpr COLORREF kColumnBack = RGB(255, 255, 255);
// A start-page row's status picture, as it starts and when the row is stale.
inline constexpr const wchar_t* kCheckPicture = L"status_check.png";
inline constexpr const wchar_t* kCrossPicture = L"status_cross.png";

// A file of the program's Graphics folder.
std::wstring GraphicsFile(const wchar_t* file);

// What the controls raise, by control id.
struct ControlEvents {
  std::function<void(int id)> click;
  // A link's row frame to show or hide.
  std::function<void(int link, int frame, bool visible)> showFrame;
};

// The controls made, by id; the boxes also as themselves.
struct MadeControls {
  std::map<int, HWND> controls;
  std::map<int, LauncherBox*> boxes;

  HWND Control(int id) const;
  LauncherBox* Box(int id) const;
};

// Makes every control of the layout in `window` (containers first), then stacks them: a row's
// area link under its row, the please-wait panel and the cover over the start page's rows. A
// control that cannot be made is left out, with what it would hold.
void MakeControls(HWND window, ui::FontCache& fonts, const ControlEvents& events, MadeControls& made);

}  // namespace launcher
