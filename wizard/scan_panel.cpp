/*
 * Creates a child area that hands its painting and messages to the callbacks given at creation.
 */
#include "wizard/scan_panel.h"

#include <memory>

namespace wizard {

HWND ScanPanel::Create(const ui::Placement& at, Painter paint, Handler handle) {
  ScanPanel* panel =
      ui::Window<ScanPanel>::Create(std::unique_ptr<ScanPanel>(new ScanPanel(std::move(paint), std::move(handle))), at);
  return panel ? panel->hwnd() : nullptr;
}

LRESULT ScanPanel::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  LRESULT result = 0;
  // A handler that returns true supplies the result; otherwise, or with no handler, default
  // processing runs.
  if (handle_ && handle_(hwnd_, msg, wp, lp, &result)) return result;
  return Default(msg, wp, lp);
}

}  // namespace wizard
