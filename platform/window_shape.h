#pragma once
// Shapes a window to its drawing: every pixel of the transparent colour is cut away.
#include <windows.h>

namespace platform {

class TransparencyCM {
 public:
  // Reads the window's client drawing and makes the union of its pixels that differ from
  // transparentColour the window's region. Column 0 and row 0 never belong to it. False when
  // the drawing could not be read or the region not set.
  bool DoTransparency(HWND window, COLORREF transparentColour);
};

}  // namespace platform
