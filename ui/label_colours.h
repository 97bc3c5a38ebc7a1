#pragma once
// Label colours kept per control, and the one answer to WM_CTLCOLORSTATIC built from them:
// the label's text colour, transparent text, and its background (its own, its parent's, the
// table's default, or none at all). The table owns one brush per background colour.
#include <windows.h>

#include <map>

#include "ui/gdi.h"

namespace ui {

class LabelColours {
 public:
  LabelColours(COLORREF defaultText, COLORREF defaultBack) : text_(defaultText), back_(defaultBack) {}

  // The label's text colour; the label is drawn again.
  void SetText(HWND label, COLORREF colour);
  COLORREF Text(HWND label) const;
  // The label's own background; transparent: nothing drawn under its text.
  void SetBack(HWND label, COLORREF colour);
  void SetTransparent(HWND label);
  // The background of every label of `parent` without one of its own.
  void SetParentBack(HWND parent, COLORREF colour);

  // WM_CTLCOLORSTATIC (and WM_CTLCOLORBTN) for `label`, drawing into `dc`.
  HBRUSH Answer(HDC dc, HWND label);

 private:
  struct Back {
    bool transparent = false;
    COLORREF colour = 0;
  };
  HBRUSH BrushOf(COLORREF colour);

  COLORREF text_, back_;
  std::map<HWND, COLORREF> texts_;
  std::map<HWND, Back> backs_;
  std::map<HWND, COLORREF> parentBacks_;
  std::map<COLORREF, Brush> brushes_;
};

}  // namespace ui
