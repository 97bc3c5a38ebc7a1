#include "ui/label_colours.h"

#include <commctrl.h>

namespace ui {
namespace {

// A transparent label erases with what its parent paints under it, and a new text redraws it
// whole: the static control paints a new text at once over the old one, which a null brush
// never wipes, so both texts would stay on the screen.
LRESULT CALLBACK TransparentLabelProc(HWND label, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR id, DWORD_PTR) {
  switch (msg) {
    case WM_ERASEBKGND:
      PaintParentUnder(label, reinterpret_cast<HDC>(wp));
      return 1;
    case WM_SETTEXT: {
      const LRESULT result = DefSubclassProc(label, msg, wp, lp);
      if (IsWindowVisible(label)) RedrawWindow(label, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
      return result;
    }
    case WM_NCDESTROY:
      RemoveWindowSubclass(label, TransparentLabelProc, id);
      break;
    default:
      break;
  }
  return DefSubclassProc(label, msg, wp, lp);
}

}  // namespace

void LabelColours::SetText(HWND label, COLORREF colour) {
  if (!label) return;
  texts_[label] = colour;
  InvalidateRect(label, nullptr, TRUE);
}

COLORREF LabelColours::Text(HWND label) const {
  const auto it = texts_.find(label);
  return it == texts_.end() ? text_ : it->second;
}

void LabelColours::SetBack(HWND label, COLORREF colour) {
  if (label) backs_[label] = Back{false, colour};
}

void LabelColours::SetTransparent(HWND label) {
  if (!label) return;
  backs_[label] = Back{true, 0};
  SetWindowSubclass(label, TransparentLabelProc, 0, 0);
}

void LabelColours::SetParentBack(HWND parent, COLORREF colour) { parentBacks_[parent] = colour; }

HBRUSH LabelColours::BrushOf(COLORREF colour) {
  auto it = brushes_.find(colour);
  if (it == brushes_.end()) it = brushes_.emplace(colour, SolidBrush(colour)).first;
  return it->second;
}

HBRUSH LabelColours::Answer(HDC dc, HWND label) {
  SetTextColor(dc, Text(label));
  SetBkMode(dc, TRANSPARENT);
  COLORREF back = back_;
  if (const auto own = backs_.find(label); own != backs_.end()) {
    if (own->second.transparent) return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    back = own->second.colour;
  } else if (const auto parent = parentBacks_.find(GetParent(label)); parent != parentBacks_.end()) {
    back = parent->second;
  }
  SetBkColor(dc, back);
  return BrushOf(back);
}

}  // namespace ui
