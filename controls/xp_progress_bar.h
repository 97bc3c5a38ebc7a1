#pragma once
// The own progress bar: a child window of the class "XPProgressBar" that paints one of ten looks
// (see ProgressStyle) into a memory bitmap and puts it on the screen with one blit.
//
// The control object is a handle onto the window; the window owns its state and frees it when it
// is destroyed. WM_SETFONT / WM_GETFONT set the value text's font (not owned); WM_PRINTCLIENT
// paints into the given DC.
#include <windows.h>

#include <cstdint>

#include "controls/progress_paint.h"

namespace controls {

inline constexpr wchar_t kXPProgressBarClass[] = L"XPProgressBar";

// Registers the window class once per process; true when it is (or already was) registered.
bool RegisterXPProgressBar();

class XPProgressBar {
 public:
  XPProgressBar() = default;
  explicit XPProgressBar(HWND window) : hwnd_(window) {}

  // A visible child of `parent`; an empty handle when the window cannot be made.
  static XPProgressBar Create(HWND parent, int id, int x, int y, int width, int height,
                              DWORD style = WS_CHILD | WS_VISIBLE);

  HWND hWnd() const { return hwnd_; }
  explicit operator bool() const { return hwnd_ != nullptr; }

  // Paints the whole bar now (back buffer, then one blit onto the window).
  void DrawProgressBar() const;

  // Redraw at once.
  void SetValue(std::int32_t value) const;
  void SetColor(COLORREF color) const;  // a system colour (high bit set) is resolved here
  void SetScrolling(std::int32_t style) const;
  void SetOrientation(std::int32_t orientation) const;
  void SetShowText(bool show) const;
  void SetImage(HBITMAP image) const;  // copied; nullptr removes the picture

  // Take effect at the next draw.
  void SetMin(std::int32_t min) const;
  void SetMax(std::int32_t max) const;
  void SetBrushStyle(std::int32_t hatch) const;
  void SetFont(HFONT font) const;

  std::int32_t Value() const;
  std::int32_t Percentage() const;
  std::int32_t Min() const;
  std::int32_t Max() const;
  COLORREF Color() const;
  std::int32_t Scrolling() const;
  std::int32_t Orientation() const;
  bool ShowText() const;
  HBITMAP Image() const;
  HFONT Font() const;

 private:
  HWND hwnd_ = nullptr;
};

}  // namespace controls
