#pragma once
// The styled button's gradient primitives: two-colour bands through the platform's gradient fill
// and four-colour blocks built pixel by pixel.
#include <windows.h>

#include <cstdint>
#include <vector>

namespace controls {

// One pixel of a 24-bit bitmap row, in the order the row stores it.
struct ColourTriple {
  std::uint8_t Blue = 0, Green = 0, Red = 0;
  bool operator==(const ColourTriple&) const = default;
};

inline int RedOf(COLORREF c) { return static_cast<int>(c & 255); }
inline int GreenOf(COLORREF c) { return static_cast<int>((c & 65280) / 256); }
inline int BlueOf(COLORREF c) { return static_cast<int>((c & 16711680) / 65536); }

// The per-step increment of a ramp, in single precision; 0 for no difference or no steps.
float RampStep(int difference, int count);
// Count + 1 entries, linear from `from` to `to`, each part rounded half to even.
void MakeColourRamp(std::vector<ColourTriple>& ramp, int count, ColourTriple from, ColourTriple to);

enum class GradientMode { Horizontal = 0, Vertical = 1 };

// Fills the rectangle (left/top included, right/bottom excluded) from colourA at the left or top
// edge to colourB at the right or bottom edge. An empty rectangle draws nothing.
void FillGradientRect(HDC dc, const RECT& area, GradientMode mode, COLORREF colourA, COLORREF colourB);

// Fills width x height pixels at (left, top) between the four corner colours: pixel (j, i) takes
// entry j of the ramp between entry i of the left and the right edge ramps, so the bottom and
// right corner colours are approached but not reached. Width >= 1 and height 0 draws nothing;
// width < 1 or height < 0 draws nothing and gives false.
bool DrawGradientFourColour(HDC dc, int left, int top, int width, int height, COLORREF topLeft, COLORREF topRight,
                            COLORREF bottomLeft, COLORREF bottomRight);

}  // namespace controls
