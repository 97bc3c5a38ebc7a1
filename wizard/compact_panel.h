#pragma once
// The small panel the scan window shrinks to in the bottom-right corner of the screen: a title
// strip that drags the borderless window, picture buttons back to the full window and to
// minimise, the scan picture, copies of the current key and the status, and copies of the bars.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/ani_gif.h"
#include "controls/xp_progress_bar.h"
#include "wizard/scan_window_parts.h"

namespace wizard {

class CompactPanel {
 public:
  // The panel (Picture1), hidden, over the window's top-left corner; its two picture buttons
  // run full and minimise.
  void Create(HWND window, ScanWindowParts& parts, std::function<void()> full, std::function<void()> minimise);
  void SetTitle(const std::wstring& text);
  // The copies of the full window's current key and status.
  void Follow(const std::wstring& currentKey, const std::wstring& status);

  // The window becomes the panel, borderless and translucent, in the screen's bottom-right corner.
  void Shrink();
  // The window takes its bordered style again, centred at its outer size in twips; the panel goes
  // and the full window's controls that it hid come back.
  void Grow(int outerWidth, int outerHeight);
  bool Shown() const { return shown_; }
  // While the panel is up, a control of the full window shown or hidden by a page turn only
  // changes what comes back with the full window (true); otherwise false and nothing is done.
  bool KeepForFullWindow(HWND control, bool visible);

  controls::AniGif& Picture() { return picture_; }
  controls::XPProgressBar MainBar() const { return mainBar_; }  // XPProgressBar2
  controls::XPProgressBar SubBar() const { return subBar_; }    // XPProgressBar3

 private:
  void Paint(HWND panel, HDC dc) const;
  bool Drag(HWND panel, UINT msg, WPARAM wp, LPARAM lp);

  HWND window_ = nullptr, panel_ = nullptr, currentKey_ = nullptr, status_ = nullptr;
  std::wstring title_;
  // The full window's controls the panel hid (they would paint through it), to show again.
  std::vector<HWND> hidden_;
  ScanWindowParts* parts_ = nullptr;
  controls::AniGif picture_;
  controls::XPProgressBar mainBar_, subBar_;
  bool shown_ = false;
};

}  // namespace wizard
