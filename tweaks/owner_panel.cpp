#include "tweaks/owner_panel.h"

#include "ui/gdi.h"
#include "ui/twips.h"

namespace tweaks {

LRESULT OwnerPanel::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_COMMAND:
    case WM_PARENTNOTIFY:
      // The tweaks window owns what these controls do.
      return SendMessageW(GetParent(hwnd_), msg, wp, lp);
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return reinterpret_cast<LRESULT>(colours_->Answer(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp)));
    default:
      return Default(msg, wp, lp);
  }
}

void OwnerPanel::OnPaint(HDC dc) {
  RECT r{};
  GetClientRect(hwnd_, &r);
  FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  // The rule between the owner and the notice part.
  const ui::Pen pen = ui::SolidPen(RGB(224, 224, 224));
  ui::SelectScope use(dc, pen);
  MoveToEx(dc, ui::TwipsToPixelsX(480), ui::TwipsToPixelsY(2400), nullptr);
  LineTo(dc, ui::TwipsToPixelsX(6600), ui::TwipsToPixelsY(2400));
}

}  // namespace tweaks
