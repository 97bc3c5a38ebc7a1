#pragma once
// The start window: made hidden at start, it points the caption reader at the caption-texts
// file, fills its texts and hands over to the tweaks window. It is never shown, so it has no
// buttons.
#include <windows.h>

#include "ui/window.h"

namespace tweaks {

class VisualWindow;

class HomeWindow : public ui::Window<HomeWindow> {
 public:
  static ui::WindowClass Class() { return {L"PimselHome", 0, IDC_ARROW, nullptr}; }

 private:
  friend class ui::Window<HomeWindow>;
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) { return Default(msg, wp, lp); }
};

// The start: the hidden start window loads and hands over; the tweaks window, or nullptr.
VisualWindow* StartTool();

}  // namespace tweaks
