#pragma once
// The styled button's face: everything PaintButton reads, and the painting itself. Kept apart
// from the window so faces can be drawn off-screen (gallery, tests).
#include <windows.h>

#include <cstdint>
#include <string>

#include "ui/gdi.h"

namespace controls {

enum class FaceState { Disabled, Normal, Hover, Focused, Pressed };

struct FaceModel {
  int theme = 0;
  bool enabled = false;
  bool mouseInside = false;
  bool buttonDown = false;
  bool hasFocus = false;
  bool focusDottedRect = false;
  int roundedValue = 0;
  HFONT font = nullptr;  // not owned; nullptr keeps the surface's font
  COLORREF foreColor = 0;
  COLORREF captionDisableColor = 0;
  COLORREF captionEffectColor = 0;
  std::wstring caption;
  int captionAlignment = 0;
  int captionEffect = 0;
  std::int16_t captionOffsetX = 0, captionOffsetY = 0;
  std::int16_t shadowOffsetX = 0, shadowOffsetY = 0;
  bool icon = false;
  std::wstring iconSource;
  int iconAlignment = 0;
  int transparencyIco = 0;
  // The surface's background colour; the white-background theme changes it.
  COLORREF backColour = 0;
};

// The values a newly placed button starts with.
FaceModel NewFaceModel();

// The caption colour of a theme's disabled face (themes 1..9).
COLORREF ThemeDisabledCaptionColour(int theme);

// The state whose layers are drawn on top of the normal ones (Disabled replaces them).
FaceState StateOf(const FaceModel& m);

// Draws the whole face on a surface of width x height pixels. A RoundedValue below 1 becomes 1
// in the model. The caller clears the surface and sets the window region (never done here).
void PaintButton(HDC dc, int width, int height, FaceModel& m);

// Clears a memory surface to the background colour, paints the face into it and copies it to
// (x, y) of target in one blit, so the screen never shows a half-drawn face.
void PaintButtonBuffered(HDC target, int x, int y, int width, int height, FaceModel& m);

// The dotted focus rectangle: single black pixels on every second position of each side.
void DrawFocusDots(HDC dc, int width, int height);

// The picture file of IconSource: a relative path is taken against the program folder.
std::wstring ResolveIconPath(const std::wstring& iconSource);

// The window region of a button: rounded rectangle (0,0)-(w,h), corner (rounded-1) squared.
ui::Region CreateButtonRegion(int width, int height, int roundedValue);

// Nearest whole number, a half to the even neighbour.
int N(double x);

}  // namespace controls
