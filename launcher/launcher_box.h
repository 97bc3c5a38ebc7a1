#pragma once
// A box of the launcher window: a category page, the start page or one of its panels. It paints
// its background, an optional border and the hover frames of its rows that are shown, so the
// transparent labels and links over it show all of that beneath their text.
#include <windows.h>

#include <functional>
#include <map>

#include "ui/gdi.h"
#include "ui/label_colours.h"
#include "ui/window.h"

namespace launcher {

class LauncherBox : public ui::Window<LauncherBox> {
 public:
  static ui::WindowClass Class() { return ui::WindowClass{L"HubraneBox", 0, IDC_ARROW}; }
  explicit LauncherBox(COLORREF back) : back_(back), labels_(RGB(0, 0, 0), back) {}

  void SetBorder(COLORREF colour, int width) { borderColour_ = colour, borderWidth_ = width; }
  // A hover frame: a rounded rectangle in pixels of the box, hidden until shown.
  void AddFrame(int id, const RECT& rc) { frames_[id] = Frame{rc, false}; }
  void ShowFrame(int id, bool visible);
  bool FrameShown(int id) const;
  ui::LabelColours& Labels() { return labels_; }
  // A click on the box reaches the window beneath it (a line drawn over buttons).
  void SetClickThrough() { clickThrough_ = true; }

  std::function<void()> Click;

 private:
  friend class ui::Window<LauncherBox>;
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
  void OnPaint(HDC dc);

  struct Frame {
    RECT rc;
    bool visible;
  };
  COLORREF back_;
  COLORREF borderColour_ = 0;
  int borderWidth_ = 0;
  std::map<int, Frame> frames_;
  ui::LabelColours labels_;
  bool pressed_ = false;
  bool clickThrough_ = false;
};

}  // namespace launcher
