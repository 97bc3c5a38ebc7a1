#pragma once
// A plain child area of the scan window (the left column, the status frames, the report, the
// compact panel): its owner paints it and answers the messages its controls send it.
#include <windows.h>

#include <functional>

#include "ui/window.h"

namespace wizard {

class ScanPanel : public ui::Window<ScanPanel> {
 public:
  using Painter = std::function<void(HWND panel, HDC dc)>;
  // Answers a message of the panel; false leaves it to the default.
  using Handler = std::function<bool(HWND panel, UINT msg, WPARAM wp, LPARAM lp, LRESULT* result)>;

  // The window owns the panel; its handle, or nullptr.
  static HWND Create(const ui::Placement& at, Painter paint, Handler handle);

 private:
  friend class ui::Window<ScanPanel>;
  ScanPanel(Painter paint, Handler handle) : paint_(std::move(paint)), handle_(std::move(handle)) {}
  static ui::WindowClass Class() { return ui::WindowClass{L"QScanPanel"}; }
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
  void OnPaint(HDC dc) {
    if (paint_) paint_(hwnd_, dc);
  }

  Painter paint_;
  Handler handle_;
};

}  // namespace wizard
