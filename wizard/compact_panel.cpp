/*
 * Turns the scan window into a small draggable panel in the screen's corner and back again. Create
 * builds the panel as a child of the window, with two picture buttons, a busy picture, two labels
 * and two bars, each registered in the parts by its QCtl id. Shrink hides the visible children of
 * the full window, remembers them in hidden_, and makes the window borderless, translucent and
 * panel-sized. Grow undoes this and shows exactly the remembered children. While shown_ is set,
 * KeepForFullWindow edits hidden_ so that page turns take effect after Grow.
 */
#include "wizard/compact_panel.h"

#include <windowsx.h>

#include "platform/window_utils.h"
#include "ui/background_drag.h"
#include "ui/gdi.h"
#include "wizard/scan_window_paint.h"

namespace wizard {

namespace {
// Sizes in twips. Shrink gives both the panel and the window this size, so the window is exactly
// the panel.
constexpr int kPanelW = 7455, kPanelH = 3360;
constexpr int kTitleStripH = 450;  // Image13, the drag handle
}  // namespace

void CompactPanel::Create(HWND window, ScanWindowParts& parts, std::function<void()> full,
                          std::function<void()> minimise) {
  window_ = window;
  parts_ = &parts;
  panel_ = parts.MakePanel(
      window, QCtl::Picture1, 0, PX(kPanelW), PY(kPanelH), [this](HWND panel, HDC dc) { Paint(panel, dc); },
      [this](HWND panel, UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) {
        // Only the drag is handled; every other message goes to default handling.
        if (!Drag(panel, msg, wp, lp)) return false;
        *result = 0;
        return true;
      });
  // Minimise left of the way back, with the same picture as the header's button.
  parts.MakePictureButton(panel_, QCtl::AlphaImage1, PX(6600), PY(40), L"001_04.png", std::move(minimise));
  parts.MakePictureButton(panel_, QCtl::AlphaImage0, PX(6960), PY(40), L"001_07.png", std::move(full));
  // This picture and both bars are the panel's own controls, separate from the full window's;
  // Follow updates only the two labels.
  picture_ = controls::AniGif::Create(panel_, static_cast<int>(QCtl::AniGif3), PX(150), PY(600), PX(810), PY(810));
  parts.Put(QCtl::AniGif3, picture_.hWnd());
  currentKey_ = parts.MakeLabel(panel_, QCtl::Label3);
  MoveTwips(currentKey_, TwipRect{1100, 600, 6200, 700});
  status_ = parts.MakeLabel(panel_, QCtl::Label4);
  SendMessageW(status_, WM_SETFONT, reinterpret_cast<WPARAM>(parts.boldFont), FALSE);
  MoveTwips(status_, TwipRect{1100, 1350, 6200, 800});
  subBar_ = controls::XPProgressBar::Create(panel_, static_cast<int>(QCtl::XPProgressBar3), PX(150), PY(2350), PX(7150), PY(270));
  mainBar_ = controls::XPProgressBar::Create(panel_, static_cast<int>(QCtl::XPProgressBar2), PX(150), PY(2700), PX(7150), PY(270));
  parts.Put(QCtl::XPProgressBar3, subBar_.hWnd());
  parts.Put(QCtl::XPProgressBar2, mainBar_.hWnd());
}

void CompactPanel::Follow(const std::wstring& currentKey, const std::wstring& status) {
  SetWindowTextW(currentKey_, currentKey.c_str());
  SetWindowTextW(status_, status.c_str());
}

void CompactPanel::SetTitle(const std::wstring& text) {
  title_ = text;
  if (panel_) InvalidateRect(panel_, nullptr, FALSE);
}

void CompactPanel::Shrink() {
  // The full window's controls go while the panel is up: siblings that overlap it would paint
  // through it, and nothing of them is seen anyway.
  if (!shown_) {
    // Guarded by !shown_, because a repeated Shrink would find the full controls already hidden,
    // collect nothing and lose the list.
    hidden_.clear();
    // Only direct children that are visible now are collected, and the panel itself is left out.
    for (HWND child = GetWindow(window_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
      if (child != panel_ && IsWindowVisible(child)) hidden_.push_back(child);
    for (HWND child : hidden_) ShowWindow(child, SW_HIDE);
  }
  platform::SetFormStyle(window_, platform::kBorderNone, true, true, true, true, true, false);
  shown_ = true;
  const int w = PX(kPanelW), h = PY(kPanelH);
  // The panel goes to the top of its siblings at the client origin.
  SetWindowPos(panel_, HWND_TOP, 0, 0, w, h, SWP_NOACTIVATE);
  const RECT screen = platform::ScreenRect();
  // SWP_FRAMECHANGED makes the changed style take effect. The window's right and bottom edges meet
  // those of the screen rectangle.
  SetWindowPos(window_, nullptr, screen.right - w, screen.bottom - h, w, h, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  ShowWindow(panel_, SW_SHOWNA);
  // Alpha 240 of 255: nearly opaque.
  platform::SetFormAlpha(window_, 240);
}

void CompactPanel::Grow(int outerWidth, int outerHeight) {
  platform::SetFormStyle(window_, platform::kBorderFixedSingle, true, true, true, true, true, false);
  shown_ = false;
  const int w = PX(outerWidth), h = PY(outerHeight);
  // The outer size in twips goes through PX and PY, and the result is centred on the screen.
  const POINT at = platform::CentredOnScreen(w, h);
  SetWindowPos(window_, nullptr, at.x, at.y, w, h, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  ShowWindow(panel_, SW_HIDE);
  // SW_SHOWNA shows each control without activating it; the list is then emptied for the next
  // Shrink.
  for (HWND child : hidden_) ShowWindow(child, SW_SHOWNA);
  hidden_.clear();
}

bool CompactPanel::KeepForFullWindow(HWND control, bool visible) {
  // false for a null control, for the panel, for a control that is not a direct child, or when the
  // panel is down; in those cases the caller shows or hides the control itself.
  if (!shown_ || !control || control == panel_ || GetParent(control) != window_) return false;
  // Erasing first keeps each control in the list at most once. A control hidden by a page turn is
  // only removed, so Grow leaves it hidden.
  std::erase(hidden_, control);
  if (visible) hidden_.push_back(control);
  return true;
}

void CompactPanel::Paint(HWND panel, HDC dc) const {
  RECT rc;
  GetClientRect(panel, &rc);
  FillRect(dc, &rc, parts_->whiteBrush);
  // The strip is 450 twips high, the same height Drag tests.
  RECT strip{0, 0, rc.right, PY(kTitleStripH)};
  FillGradient(dc, strip, kBandTop, kBandBottom);
  // The title is drawn here, over the strip: a label would need the strip painted under it.
  {
    ui::SelectScope font(dc, parts_->boldFont);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    // The title ends at 6150 twips, before the picture buttons at 6600, and ends with an ellipsis
    // when it is too long.
    RECT title{PX(150), PY(110), PX(6150), PY(kTitleStripH)};
    DrawTextW(dc, title_.c_str(), -1, &title, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  ui::Pen pen(CreatePen(PS_SOLID, 1, kBoxBorder));
  // The pen together with the stock null brush makes Rectangle draw only the outline. SelectScope
  // restores the previous objects at the end of the scope.
  ui::SelectScope outline(dc, pen), hollow(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, 0, 0, rc.right, rc.bottom);
}

bool CompactPanel::Drag(HWND, UINT msg, WPARAM wp, LPARAM lp) {
  // The title strip drags the borderless window with exactly the left button.
  if (msg != WM_MOUSEMOVE || wp != MK_LBUTTON || GET_Y_LPARAM(lp) >= PY(kTitleStripH)) return false;
  ui::DragByBackground(window_);
  return true;
}

}  // namespace wizard
