#pragma once
// The scan window's left column: the command buttons of every page (one place each, a later
// page's over an earlier one's), the busy picture, the Auto Repair / Shutdown box, the status,
// the legend of the risk icons, the logo and the game button.
#include <windows.h>

#include <functional>
#include <map>

#include "controls/ani_gif.h"
#include "controls/styler_button.h"
#include "wizard/scan_window_parts.h"

namespace wizard {

struct ColumnCommands {
  std::function<void()> home, stop, restart, next, selectAll, fixErrors, finish, playGame;
};

class CommandColumn {
 public:
  // The column (Vertical_Frame) and its controls.
  void Create(HWND window, ScanWindowParts& parts, ColumnCommands commands);
  // The column's place and the logo's in it; the buttons at their rows.
  void Place(const TwipRect& column, const TwipRect& logo);

  // The styled button of an id; nullptr for any other control.
  controls::StylerButton* Button(QCtl id) const;
  controls::AniGif& Picture() { return picture_; }
  HWND hWnd() const { return column_; }

 private:
  controls::StylerButton* MakeButton(QCtl id, int theme);
  void MakeControls();
  bool Message(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result);
  void DrawItem(const DRAWITEMSTRUCT* item) const;

  HWND column_ = nullptr;
  ScanWindowParts* parts_ = nullptr;
  ColumnCommands commands_;
  std::map<QCtl, controls::StylerButton*> buttons_;  // owned by their windows
  controls::AniGif picture_;
  ui::Brush back_;
};

}  // namespace wizard
