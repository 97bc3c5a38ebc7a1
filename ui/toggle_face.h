#pragma once
// What the suite's check box and option button share: the drawing of box or circle and caption,
// and the background the parent asks for (WM_CTLCOLORSTATIC, as a label of it).
#include <windows.h>

#include <string>

namespace ui {

enum class ToggleKind { Check, Option };

struct ToggleLook {
  ToggleKind kind = ToggleKind::Check;
  bool checked = false;
  bool enabled = true;
  bool focused = false;
  bool pushed = false;
  HFONT font = nullptr;
  std::wstring caption;
};

// The brush the parent paints `child` on (its answer to WM_CTLCOLORSTATIC, which also sets the
// text colour into dc); the button face when the parent has none.
HBRUSH ParentBackground(HWND child, HDC dc);

// Paints the whole client rectangle `rc`.
void PaintToggle(HWND control, HDC dc, const RECT& rc, const ToggleLook& look);

}  // namespace ui
