/*
 * Paints a button face from a FaceModel: PaintButton works out the face state, has DrawThemeLayers
 * draw the theme's layers, then draws the dotted focus rectangle, the icon picture and the caption
 * on top. PaintButtonBuffered clears an off-screen surface to the model's background colour, calls
 * PaintButton on it and lets the buffer put the result on the target. PaintButton writes back into
 * the model: it raises RoundedValue to 1, and theme 3 sets backColour through the FaceSurface
 * pointer, so the next buffered clear uses that colour. The helpers for regions, icon paths and
 * rounding are also used by callers that draw faces themselves.
 */
#include "controls/button_face.h"

#include <shlwapi.h>

#include <cmath>

#include "controls/button_surface.h"
#include "platform/program_folder.h"
#include "ui/buffered_paint.h"
#include "ui/gdi.h"
#include "ui/image32.h"

namespace controls {

// std::nearbyint follows the current rounding mode; in the default mode a half goes to the even
// neighbour, so N(2.5) is 2 and N(3.5) is 4. Every half-pixel position on the face goes through
// this.
int N(double x) { return static_cast<int>(std::nearbyint(x)); }

// Theme 1, enabled, black caption centred (alignment 5) with no effect (1), shadow offsets 2,2,
// icon on the left (1) with transparency value 100, and the system button-face colour as
// background.
FaceModel NewFaceModel() {
  FaceModel m;
  m.theme = 1;
  m.enabled = true;
  m.focusDottedRect = true;
  m.roundedValue = 5;
  m.foreColor = RGB(0, 0, 0);
  m.captionDisableColor = RGB(212, 212, 212);
  m.captionEffectColor = RGB(255, 255, 255);
  m.captionAlignment = 5;
  m.captionEffect = 1;
  m.shadowOffsetX = m.shadowOffsetY = 2;
  m.iconAlignment = 1;
  m.transparencyIco = 100;
  m.backColour = GetSysColor(COLOR_BTNFACE);
  return m;
}

// Theme 3 and themes 7 to 9 get their own grey; every other value, including values outside 1..9,
// gets the last one.
COLORREF ThemeDisabledCaptionColour(int theme) {
  if (theme == 3) return RGB(154, 182, 200);
  if (theme >= 7 && theme <= 9) return RGB(201, 199, 186);
  return RGB(183, 182, 186);
}

// The checks run in priority order, so a disabled button is never reported as pressed, and a
// hovered button that also has focus reports Hover, not Focused.
FaceState StateOf(const FaceModel& m) {
  if (!m.enabled) return FaceState::Disabled;
  if (m.buttonDown) return FaceState::Pressed;
  if (m.mouseInside) return FaceState::Hover;
  if (m.hasFocus) return FaceState::Focused;
  return FaceState::Normal;
}

std::wstring ResolveIconPath(const std::wstring& iconSource) {
  // An empty source and an absolute path come back unchanged; only a relative path is joined to
  // the program folder with a backslash.
  if (iconSource.empty() || !PathIsRelativeW(iconSource.c_str())) return iconSource;
  return platform::ProgramFolder() + L"\\" + iconSource;
}

ui::Region CreateButtonRegion(int width, int height, int roundedValue) {
  // A RoundedValue of 5 gives an ellipse of 4 by 4; any value below 1 counts as 1, so the corner
  // is 0 and the region is a plain rectangle.
  const int corner = (roundedValue < 1 ? 1 : roundedValue) - 1;
  return ui::Region(CreateRoundRectRgn(0, 0, width, height, corner, corner));
}

// Each side starts a few pixels in from the corners and steps by 2. With W=120 the top and bottom
// rows get pixels at x=3,5,...,115, and the side columns sit at x=2 and x=W-4.
void DrawFocusDots(HDC dc, int width, int height) {
  const COLORREF black = RGB(0, 0, 0);
  const int W = width, H = height;
  for (int x = 3; x <= N(W - 5.0); x += 2) SetPixelV(dc, x, 2, black);
  for (int y = 4; y <= N(H - 4.0); y += 2) SetPixelV(dc, 2, y, black);
  for (int x = 3; x <= N(W - 5.0); x += 2) SetPixelV(dc, x, H - 4, black);
  for (int y = 4; y <= N(H - 4.0); y += 2) SetPixelV(dc, W - 4, y, black);
}

namespace {

// DT_NOCLIP lets the text run past the measured rectangle, which the one-pixel effect copies need;
// DT_NOPREFIX shows an ampersand as written.
void PrintAt(HDC dc, const std::wstring& text, int x, int y, SIZE size, UINT align, COLORREF colour) {
  SetTextColor(dc, colour);
  RECT r{x, y, x + size.cx, y + size.cy};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, align | DT_NOPREFIX | DT_NOCLIP);
}

bool IsByte(int v) { return v >= 0 && v <= 255; }

// Prints the caption at one of nine places with one of five effects; colour is the surface's
// drawing colour (ForeColor or CaptionDisableColor).
void DrawCaptionText(HDC dc, int W, int H, const FaceModel& m, COLORREF colour) {
  const std::wstring& text = m.caption;
  RECT calc{0, 0, 0, 0};
  // An empty caption leaves calc at zero, so the position below is still worked out but nothing is
  // printed.
  if (!text.empty()) DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &calc, DT_CALCRECT | DT_NOPREFIX);
  const double TW = calc.right - calc.left, TH = calc.bottom - calc.top;
  const int code = m.captionAlignment;
  int X = 0, Y = 0;
  UINT align = DT_LEFT;
  // Alignment codes run down each column: 1-3 left, 4-6 centre, 7-9 right, each as top, middle,
  // bottom. Any other code keeps X=Y=0 with left alignment.
  if (code >= 1 && code <= 9) {
    // Offsets are 16-bit, but any value outside 0..255 cancels the whole caption, not only the
    // offset.
    if (!IsByte(m.captionOffsetX) || !IsByte(m.captionOffsetY)) return;
    const int offX = m.captionOffsetX, offY = m.captionOffsetY;
    const int column = (code - 1) / 3, row = (code - 1) % 3;
    // Code 5 with W=120, H=34 and a 40x16 caption gives X = N(60-20-1) = 39 and Y = N(17-8-1) = 8.
    if (column == 0) X = offX + 1;
    else if (column == 1) X = N(W / 2.0 - TW / 2 - 1 + offX), align = DT_CENTER;
    else X = N(W - TW - 3 + offX), align = DT_RIGHT;
    if (row == 0) Y = offY;
    else if (row == 1) Y = N(H / 2.0 - TH / 2 - 1 + offY);
    else Y = N(H - TH - 1 + offY);
  }
  if (text.empty()) return;
  const SIZE size{static_cast<LONG>(TW), static_cast<LONG>(TH)};
  SetBkMode(dc, TRANSPARENT);
  // A disabled face prints once in the colour passed in and ignores CaptionEffect.
  if (!m.enabled) {
    PrintAt(dc, text, X, Y, size, align, colour);
    return;
  }
  const COLORREF effect = m.captionEffectColor, grey = RGB(128, 128, 128);
  // The effect copies use captionEffectColor and a fixed grey, but the final copy of every effect
  // except 1 is printed in foreColor, not in the colour passed in.
  switch (m.captionEffect) {
    case 1:
      PrintAt(dc, text, X, Y, size, align, colour);
      break;
    case 2:  // embossed
      PrintAt(dc, text, X - 1, Y - 1, size, align, effect);
      PrintAt(dc, text, X + 1, Y + 1, size, align, grey);
      PrintAt(dc, text, X, Y, size, align, m.foreColor);
      break;
    case 3:  // engraved: the grey copy sits one pixel to the left on the same row
      PrintAt(dc, text, X + 1, Y + 1, size, align, effect);
      PrintAt(dc, text, X - 1, Y, size, align, grey);
      PrintAt(dc, text, X, Y, size, align, m.foreColor);
      break;
    case 4:  // outline
      PrintAt(dc, text, X + 1, Y, size, align, effect);
      PrintAt(dc, text, X - 1, Y, size, align, effect);
      PrintAt(dc, text, X, Y - 1, size, align, effect);
      PrintAt(dc, text, X, Y + 1, size, align, effect);
      PrintAt(dc, text, X, Y, size, align, m.foreColor);
      break;
    case 5:  // shadow
      // A shadow offset outside 0..255 skips both copies, so neither the shadow nor the caption
      // itself is drawn.
      if (!IsByte(m.shadowOffsetX) || !IsByte(m.shadowOffsetY)) return;
      PrintAt(dc, text, X + m.shadowOffsetX, Y + m.shadowOffsetY, size, align, effect);
      PrintAt(dc, text, X, Y, size, align, m.foreColor);
      break;
    // An enabled face with an effect code outside 1..5 prints no caption at all.
    default:
      break;
  }
}

// The picture is read again on every paint, so a changed file shows at once.
void DrawIconPicture(HDC dc, int W, int H, const FaceModel& m) {
  if (!m.icon) return;
  ui::Image32 picture;
  // A path that cannot be loaded draws nothing and does not stop the caption from being painted.
  if (!picture.LoadFile(ResolveIconPath(m.iconSource), 256, 256)) return;
  const int w = picture.Width(), h = picture.Height();
  // IconAlignment 2 puts the picture 5 pixels from the right edge; every other value puts it 5
  // pixels from the left.
  const int X = m.iconAlignment == 2 ? N(W - w - 5.0) : 5;
  // The picture is centred vertically: H=34 and h=16 give Y=9.
  const int Y = N(H / 2.0 - h / 2.0);
  picture.Render(dc, X, Y, 0, 0, m.transparencyIco);
}

}  // namespace

void PaintButton(HDC dc, int width, int height, FaceModel& m) {
  // The model is clamped in place, so the caller's model keeps the corrected value.
  if (m.roundedValue < 1) m.roundedValue = 1;
  if (m.font) SelectObject(dc, m.font);
  const int W = width, H = height;
  // A theme outside 1..9 paints no face, icon or caption; only the dots appear, and only while the
  // mouse is inside.
  if (m.theme < 1 || m.theme > 9) {
    if (m.mouseInside && m.focusDottedRect) DrawFocusDots(dc, W, H);
    return;
  }
  // The surface gets the model's background colour by address, so a theme that sets its own
  // background writes it back into the model.
  FaceSurface surface(dc, W, H, m.roundedValue, &m.backColour);
  const FaceState state = StateOf(m);
  // Disabled layers replace the normal ones, unlike every other state, which is drawn on top of
  // Normal.
  if (state == FaceState::Disabled) {
    DrawThemeLayers(surface, m.theme, FaceState::Disabled);
    DrawIconPicture(dc, W, H, m);
    DrawCaptionText(dc, W, H, m, m.captionDisableColor);
    return;
  }
  DrawThemeLayers(surface, m.theme, FaceState::Normal);
  // Hover, Focused and Pressed layers go on top of the Normal layers already drawn.
  if (state != FaceState::Normal) DrawThemeLayers(surface, m.theme, state);
  // A pressed button shows the dots only if it also has focus; a hovered button never shows them
  // here, even with focus.
  if (m.focusDottedRect && ((state == FaceState::Focused) || (state == FaceState::Pressed && m.hasFocus)))
    DrawFocusDots(dc, W, H);
  // The icon goes down before the caption, so the caption text lies over the picture where they
  // meet.
  DrawIconPicture(dc, W, H, m);
  DrawCaptionText(dc, W, H, m, m.foreColor);
}

void PaintButtonBuffered(HDC target, int x, int y, int width, int height, FaceModel& m) {
  // A zero or negative size paints nothing and does not touch the target.
  if (width <= 0 || height <= 0) return;
  ui::BufferedPaint mem(target, x, y, width, height);
  if (!mem) return;
  // PaintButton selects the face's font and leaves it; the buffer's own comes back at the end.
  ui::SelectScope font(mem, GetCurrentObject(mem, OBJ_FONT));
  {
    // The brush scope ends before PaintButton, so the DC brush selection does not leak into the
    // theme drawing.
    ui::SelectScope brush(mem, GetStockObject(DC_BRUSH));
    SetDCBrushColor(mem, m.backColour);
    PatBlt(mem, 0, 0, width, height, PATCOPY);
  }
  // PaintButton does not clear the surface, so the fill above is the only clearing; the font scope
  // is declared after mem, so it is destroyed first and the buffer gets its font back before it is
  // released.
  PaintButton(mem, width, height, m);
}

}  // namespace controls
