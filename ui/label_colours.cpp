#include "ui/label_colours.h"

namespace ui {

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
  if (label) backs_[label] = Back{true, 0};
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
