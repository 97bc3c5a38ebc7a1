#pragma once
// A themed control's frame (its edge, its scroll bars and the corner between them) drawn into a
// buffer of its own and put on the screen in one copy. Under Wine each themed part drawn straight
// onto a window's DC makes a bitmap compatible with the screen, a display query each: the bars of
// a list cost more than all its lines. Drawn into a memory surface they cost next to nothing.
#include <windows.h>
#include <uxtheme.h>

#include "ui/buffered_paint.h"

namespace ui {

class ThemedFrame {
 public:
  ThemedFrame() = default;
  ~ThemedFrame();
  ThemedFrame(const ThemedFrame&) = delete;
  ThemedFrame& operator=(const ThemedFrame&) = delete;

  // Draws hwnd's frame for WM_NCPAINT: true when drawn, false when the control has no theme,
  // no client edge or a see-through edge (the window's own painting then draws it).
  bool Paint(HWND hwnd);
  // The themes changed: the scroll bar theme is opened again, and the arrows drawn again, on
  // the next paint.
  void Forget();

 private:
  // Draws the bar `object` (OBJID_VSCROLL, OBJID_HSCROLL) where it lies in the window; gives
  // back that place, empty when the bar is not shown.
  RECT PaintBar(HDC dc, HWND hwnd, LONG object, const RECT& window);

  BackBuffer buffer_;
  HTHEME bars_ = nullptr;
};

}  // namespace ui
