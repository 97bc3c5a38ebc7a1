#pragma once
// The drawing steps the theme tables are made of, on one face surface.
#include <windows.h>

#include "controls/button_face.h"

namespace controls {

class FaceSurface {
 public:
  FaceSurface(HDC dc, int width, int height, int roundedValue, COLORREF* backColour)
      : dc_(dc), W(width), H(height), rounded_(roundedValue), backColour_(backColour) {}

  HDC Dc() const { return dc_; }

  // Vertical two-colour gradient: a along the top edge, b along the bottom one.
  void Band(int l, int t, int r, int b, COLORREF a, COLORREF bottom) const;
  // Horizontal: a at the left edge, b at the right one.
  void HBand(int l, int t, int r, int b, COLORREF a, COLORREF right) const;
  void Flat(int l, int t, int r, int b, COLORREF a) const { Band(l, t, r, b, a, a); }
  void Block(int x, int y, int w, int h, COLORREF tl, COLORREF tr, COLORREF bl, COLORREF br) const;
  // Rounded outline k: (k,k)-(W-1-k,H-1-k) with a RoundedValue corner ellipse.
  void Outline(int k, COLORREF c) const { RoundOutline(k, k, W - 1 - k, H - 1 - k, c); }
  void RoundOutline(int l, int t, int r, int b, COLORREF c) const;
  // The platform's line: the end point is not drawn.
  void Line(int x1, int y1, int x2, int y2, COLORREF c) const;
  void Pixel(int x, int y, COLORREF c) const;
  // Sets the background colour and fills the surface with it, as the next clear would.
  void Background(COLORREF c) const;

 private:
  HDC dc_;

 public:
  const int W, H;

 private:
  int rounded_;
  COLORREF* backColour_;
};

// Draws the layers of one theme (1..9) and state in drawing order; other themes draw nothing.
void DrawThemeLayers(const FaceSurface& s, int theme, FaceState state);

}  // namespace controls
